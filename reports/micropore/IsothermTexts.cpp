// Display texts of the isotherm report's choices: "A, B" joins two texts, "A (B)" adds
// a note.
#include "core/text/Str.h"
#include "reports/micropore/IsothermEnums.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/IsothermTextIds.h"
#include "reports/model/plot/BJHPlotTexts.h"

namespace {

using namespace NIsothermTextIds;
using NBJHPlotTexts::Join;
using NBJHPlotTexts::Paren;

}  // namespace

CStr GetIsothermText(const EIsothermEnum& value)
{
    switch (value) {
    case Adsorption: return CStr(kAdsorption);
    case Desorption: return CStr(kDesorption);
    default: return CStr(kNone);
    }
}

CStr GetIsothermReportText(const EIsothermReportEnum& value)
{
    switch (value) {
    case Tabular: return CStr(kTabular);
    case LinearPlot: return CStr(kLinearPlot);
    case LogPlot: return CStr(kLogPlot);
    case LinearAbsolutePlot: return Join(kLinearPlot, kAbsolute);
    case LogAbsolutePlot: return Join(kLogPlot, kAbsolute);
    case WeightPercentPlot: return CStr(kWeightPercentPlot);
    default: return CStr(kNone);
    }
}

CStr GetIsothermTabularText(const EIsothermTabularOptions& value)
{
    switch (value) {
    case ElapsedTime: return Join(kElapsedTime, kTotal);
    case TimeIncrement: return Join(kElapsedTime, kIncrement);
    case WeightPercent: return CStr(kWeightPercent);
    default: return CStr(kNone);
    }
}

CStr GetIsothermVolAdsText(const EIsothermVolAdsEnum& value)
{
    switch (value) {
    case PerGram: return CStr(kPerGram);
    case PerBetArea: return Paren(kSurfaceArea, CStr(kBET));
    case PerEnteredArea: return Paren(kSurfaceArea, CStr(kEntered));
    default: return CStr(kNone);
    }
}

CStr GetInterPlotTypeText(const CIsothermReportType::EInterPlotType& value)
{
    switch (value) {
    case CIsothermReportType::RelativePressure: return Join(kPressure, kRelative);
    case CIsothermReportType::AbsolutePressure: return Join(kPressure, kAbsolute);
    case CIsothermReportType::WeightPercent: return CStr(kWeightPercent);
    default: return CStr(kNone);
    }
}
