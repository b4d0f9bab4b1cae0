#pragma once
// The Po option and the temperature option of an analysis, shared by the analysis
// conditions and the collected data, with their display, report and label texts.

#include <cstdint>

class CStr;

enum class PoEnum : std::uint16_t {
    Enter = 0,
    MeasureInterval = 1,
    CalculateFromPsat = 2,
    MeasurePort3 = 3,
    MeasureSample = 4,
    MeasureEach = 5,
    MeasureAndAdjust = 6,
    CalculateFromTemperature = 7,
    MeasureOverSource = 8,
};

enum class TempEnum : std::uint16_t {
    Entered = 0,
    CalculatedFromPo = 1,
};

// String id of the option's name in value trees (3433 for a value without a name).
unsigned int PoTypeDisplayTextId(int poType);
unsigned int TempTypeDisplayTextId(int temperatureType);
// Options report text of the Po option; empty above 8. The measure-interval option
// reads differently when the document flag 1032 is set.
CStr PoTypeReportText(int poType, bool flag1032);
// Options report text of the temperature option (the calculated one names the Po unit).
CStr TempTypeReportText(int temperatureType);

// The combined choice (0 to 10) of the Po and temperature editors.
int GetPoTempMode(int temperatureType, int poType);
// The editor label of a Po option, each of its four arguments the Po unit label; the
// port-3 option has a second wording on request.
CStr FormatPoTypeLabel(int poType, bool port3Wording);
// Label of the user's active unit of the gas Po unit type.
CStr PoUnitLabel();
