#include "reports/fits/BETResultChecks.h"

#include "calc/BETCalculation.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/fits/ResultCheckRow.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

constexpr unsigned int kConstantName = 8003;
constexpr unsigned int kNegativeConstant = 8004;
constexpr unsigned int kNegativeConstantRemark = 8005;
constexpr unsigned int kLargeConstant = 8006;
constexpr unsigned int kCorrelationName = 5180;
constexpr unsigned int kLowCorrelationFormat = 8007;  // filled with the report's short name
constexpr unsigned int kReportShortName = 6065;
constexpr unsigned int kLowCorrelationRemark = 8009;
constexpr unsigned int kAreaName = 8010;
constexpr unsigned int kNegativeArea = 8011;
constexpr unsigned int kNegativeAreaRemark = 8012;
constexpr unsigned int kFitRangeName = 8013;
constexpr unsigned int kFitRangeOutside = 8014;
constexpr unsigned int kFitRangeRemark = 8015;

// The bounds of a sound fit; each bound itself passes.
constexpr double kLargestConstant = 300.0;
constexpr double kLowestCorrelation = 0.9975;
constexpr double kLowestFitPressure = 0.05;
constexpr double kHighestFitPressure = 0.3;

}  // namespace

namespace NBETChecks {

bool ConstantFails(const CNumBETCalculation& calculation, CReportParamTable* table)
{
    const double c = calculation.constantC;
    if (c < 0.0)
        return AddResultCheckRow(table, kConstantName, true, CStr(kNegativeConstant), CStr(kNegativeConstantRemark));
    if (c > kLargestConstant)
        return AddResultCheckRow(table, kConstantName, true, CStr(kLargeConstant), CStr());
    return AddResultCheckRow(table, kConstantName, false, CStr(), CStr());
}

bool CorrelationFails(const CNumBETCalculation& calculation, CReportParamTable* table)
{
    const bool failed = calculation.correlation < kLowestCorrelation;
    const CStr result = failed ? CStr(LoadFormat(kLowCorrelationFormat) % CStr(kReportShortName).ToWide()) : CStr();
    return AddResultCheckRow(table, kCorrelationName, failed, result, CStr(kLowCorrelationRemark));
}

bool SurfaceAreaFails(const CNumBETCalculation& calculation, CReportParamTable* table)
{
    const bool failed = calculation.surfaceArea < 0.0;
    return AddResultCheckRow(table, kAreaName, failed, CStr(kNegativeArea), CStr(kNegativeAreaRemark));
}

bool FitRangeFails(const CNumBETCalculation& calculation, CReportParamTable* table)
{
    const unsigned count = calculation.fitPressures.GetCount();
    if (count == 0)
        return false;
    const bool failed = calculation.fitPressures[0] < kLowestFitPressure ||
                        calculation.fitPressures[count - 1] > kHighestFitPressure;
    return AddResultCheckRow(table, kFitRangeName, failed, CStr(kFitRangeOutside), CStr(kFitRangeRemark));
}

}  // namespace NBETChecks
