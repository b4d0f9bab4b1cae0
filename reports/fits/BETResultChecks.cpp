/*
 * Compares the figures of one BET calculation with fixed bounds and turns each verdict into a
 * table row. Each check picks its texts and leaves the row to AddResultCheckRow, whose return
 * value becomes the check's answer. The table pointer is handed on as it comes. The checks share
 * no state and do not change the calculation, so their order matters only for the order of the
 * rows.
 */
#include "reports/fits/BETResultChecks.h"

#include "calc/BETCalculation.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "reports/fits/BETLangmuirRunParts.h"
#include "reports/fits/ResultCheckRow.h"
#include "reports/model/tables/ReportParamTable.h"

namespace {

using NBETLangmuirRun::kAreaName;
using NBETLangmuirRun::kCorrelationName;
using NBETLangmuirRun::kLowCorrelationFormat;
using NBETLangmuirRun::kLowCorrelationRemark;
using NBETLangmuirRun::kLowestCorrelation;
using NBETLangmuirRun::kNegativeArea;
using NBETLangmuirRun::kNegativeAreaRemark;

constexpr unsigned int kBETConstantName = 8003;
constexpr unsigned int kBETNegativeConstant = 8004;
constexpr unsigned int kBETNegativeConstantRemark = 8005;
constexpr unsigned int kLargeConstant = 8006;
constexpr unsigned int kReportShortName = 6065;  // fills the low-correlation text
constexpr unsigned int kFitRangeName = 8013;
constexpr unsigned int kFitRangeOutside = 8014;
constexpr unsigned int kFitRangeRemark = 8015;

// The bounds of a sound fit; each bound itself passes.
constexpr double kLargestConstant = 300.0;
constexpr double kLowestFitPressure = 0.05;
constexpr double kHighestFitPressure = 0.3;

}  // namespace

namespace NBETChecks {

bool ConstantFails(const CNumBETCalculation& calculation, CReportParamTable* table)
{
    const double c = calculation.constantC;
    // The two failures carry different texts, and only the negative one has a remark. Exactly 300
    // passes, 300.5 does not.
    if (c < 0.0)
        return AddResultCheckRow(table, kBETConstantName, true, CStr(kBETNegativeConstant),
                                 CStr(kBETNegativeConstantRemark));
    if (c > kLargestConstant)
        return AddResultCheckRow(table, kBETConstantName, true, CStr(kLargeConstant), CStr());
    return AddResultCheckRow(table, kBETConstantName, false, CStr(), CStr());
}

bool CorrelationFails(const CNumBETCalculation& calculation, CReportParamTable* table)
{
    const bool failed = calculation.correlation < kLowestCorrelation;
    // The text is loaded and filled in only on failure; a pass hands over an empty string.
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
    // Leaves before count - 1 below, which would wrap round to a huge index for an unsigned zero.
    if (count == 0)
        return false;
    // Only the first and last pressures are compared, so they must be in ascending order to stand
    // for the whole span. Points from 0.05 to 0.3 pass; 0.06 to 0.32 fail at the upper end.
    const bool failed = calculation.fitPressures[0] < kLowestFitPressure ||
                        calculation.fitPressures[count - 1] > kHighestFitPressure;
    return AddResultCheckRow(table, kFitRangeName, failed, CStr(kFitRangeOutside), CStr(kFitRangeRemark));
}

}  // namespace NBETChecks
