#pragma once
// The choices of the isotherm report's options and their display texts (any value
// outside an enumeration shows the "none" text).

#include <cstdint>

class CStr;

enum EIsothermEnum : std::int32_t { Adsorption = 0, Desorption = 1, IsothermBranchCount = 2 };

enum EIsothermReportEnum : std::int32_t {
    Tabular = 0,
    LinearPlot = 1,
    LogPlot = 2,
    LinearAbsolutePlot = 3,
    LogAbsolutePlot = 4,
    WeightPercentPlot = 5,
    IsothermReportCount = 6
};

enum EIsothermTabularOptions : std::int32_t {
    ElapsedTime = 0,
    TimeIncrement = 1,
    WeightPercent = 2,
    IsothermTabularCount = 3
};

enum EIsothermVolAdsEnum : std::uint16_t { PerGram = 0, PerBetArea = 1, PerEnteredArea = 2 };

CStr GetIsothermText(const EIsothermEnum& value);
CStr GetIsothermReportText(const EIsothermReportEnum& value);
CStr GetIsothermTabularText(const EIsothermTabularOptions& value);
CStr GetIsothermVolAdsText(const EIsothermVolAdsEnum& value);
