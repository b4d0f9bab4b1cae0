#pragma once
// The four result checks of a BET fit, each over one calculation. Each answers true when
// the check fails; given a table it adds its two-line row: the check's name with the
// result text, then the remark (a passing check shows the "passed" text and no remark).
// The report type runs them on its sample's calculation; they stand apart so that any
// calculation, also one made up in a test, can be checked.

class CNumBETCalculation;
class CReportParamTable;

namespace NBETChecks {

// The BET constant is negative, or above 300.
bool ConstantFails(const CNumBETCalculation& calculation, CReportParamTable* table);
// The correlation coefficient is below 0.9975.
bool CorrelationFails(const CNumBETCalculation& calculation, CReportParamTable* table);
// The surface area is negative.
bool SurfaceAreaFails(const CNumBETCalculation& calculation, CReportParamTable* table);
// The fitted points start below 0.05 or end above 0.3; no row and no failure without
// fitted points.
bool FitRangeFails(const CNumBETCalculation& calculation, CReportParamTable* table);

}  // namespace NBETChecks
