#pragma once
// The rows of one Dubinin analysis's results, shared by the tabular pages and the
// interactive pages' results: the line's statistics, the four micropore values and the
// three values of the Astakhov distribution.

struct SDubininResult;
class CReportParamTable;

namespace NDubininRows {

// The values of one analysis's line.
struct SLineValues {
    double slope, slopeError, intercept, interceptError, correlation;
    double energy, capacity, volume, volumeError, area;
};
SLineValues LineValues(const SDubininResult& result, bool astakhov);

// Slope, intercept (each with its error) and correlation.
void AddLineRows(CReportParamTable& table, const SLineValues& line);
// Characteristic energy, micropore capacity, micropore volume with its error, surface area.
void AddMicroporeRows(CReportParamTable& table, const SLineValues& line);
// Mean width, peak dV/dw and mode width of the distribution in the user's units.
void AddDistributionRows(CReportParamTable& table, const SDubininResult& result);

}  // namespace NDubininRows
