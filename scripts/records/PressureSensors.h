#pragma once
// The analyser's pressure sensors that wait records 2 and 3 name by number.
// Their names are fixed texts: the analyser's own sensor names, not translated.

#include <cstdint>
#include <string_view>

// The sensor's name; empty for a number the analyser does not have (the
// number is still sent as it stands).
std::u16string_view PressureSensorName(std::uint16_t sensor);

// The unit shown with a pressure rate of the sensor; empty as the name is.
std::u16string_view PressureSensorRateUnit(std::uint16_t sensor);
