/*
 * Looks up the name and the rate unit of a pressure sensor in one fixed table. The returned views
 * point at string literals, so they stay valid.
 */
#include "scripts/records/PressureSensors.h"

namespace {

struct SSensorTexts {
    std::u16string_view name;
    std::u16string_view rateUnit;
};

// The position is the sensor number, so entries must not be reordered. Numbers 0 to 5 exist; 6
// already yields an empty text.
constexpr SSensorTexts kSensors[] = {
    {u"1000 mmHg Transducer (Analyzer)", u"mmHg/min"},
    {u"10 mmHg Transducer (Analyzer)", u"mmHg/min"},
    {u"Vacuum Gauge (Analyzer)", u"\u00B5mHg/min"},
    {u"1000 mmHg Transducer (Degas)", u"mmHg/min"},
    {u"Vacuum Gauge (Degas)", u"\u00B5mHg/min"},
    {u"1 mmHg Transducer (Analyzer)", u"mmHg/min"},
};

}  // namespace

std::u16string_view PressureSensorName(std::uint16_t sensor)
{
    return sensor < std::size(kSensors) ? kSensors[sensor].name : std::u16string_view{};
}

std::u16string_view PressureSensorRateUnit(std::uint16_t sensor)
{
    return sensor < std::size(kSensors) ? kSensors[sensor].rateUnit : std::u16string_view{};
}
