#pragma once
// GAD: one sample's isotherm as the report types see it - a copy of the collected
// points with the adsorptive's properties and the analysis temperature, split into an
// adsorption and a desorption branch (which share the turning point when their counts
// overlap by one), with the per-report exclusion of points and the further cycles of
// samples measured more than once. The collected data fills it (Reset, the numbers,
// CopyPoints, BuildCycles); report types read their points through it.
//
// Not here yet, since they need the sample document: the report type of a number, the
// sample caption and file, and writing exclusions back into the sample's table.

#include <cstdint>
#include <vector>

#include "conditions/tables/PressureTable.h"
#include "core/data/DynamicTable.h"
#include "core/text/Str.h"
#include "isotherm/range/PressureRange.h"

class CGasAdsSample;
class CTableReportList;
class CVXPoint;

class GAD {
public:
    // Which points a query takes.
    enum EBranch : int { Adsorption = 0, Desorption = 1, Both = 2 };
    // The passes BuildCycles makes at most over further cycles.
    static constexpr int kMaxCyclePasses = 9999;

    // The point tables take their exclusion bits from the sample's report list.
    GAD(CGasAdsSample* sample, const CTableReportList& reports);
    GAD(const GAD&) = delete;
    GAD& operator=(const GAD&) = delete;
    ~GAD();

    // Name "N2", every number 0, both point tables and the cycle lists empty.
    void Reset();
    // The first-cycle table becomes a copy of the collected table.
    void CopyPoints(const CPressureTable& collected);
    // The all-points table becomes a copy of the collected table, and the turning point
    // and end of every cycle are found (the first from the branch counts, so the
    // first-cycle table must already hold only the first cycle's rows).
    void BuildCycles(const CPressureTable& collected);

    // 1 when the branch counts overlap in the turning point.
    std::uint16_t GetSharedCount() const;
    std::uint16_t GetBranchStart(bool adsorption) const;
    // Exclusive; never past the first-cycle table.
    std::uint16_t GetBranchEnd(bool adsorption) const;

    // Clears the table, then appends (x column, quantity adsorbed) of every point of the
    // branch inside the range and not excluded from the report; with skipNegative,
    // points with a negative quantity are left out too.
    void GetPointsInRange(TDynamicTableBase<CVXPoint, 0>& table, std::uint16_t xColumn, ReportID report,
                          const CPressureRange& range, int branch, bool skipNegative) const;
    // The same points (negative quantities left out) appended to the two vectors.
    void GetReportData(std::vector<double>& x, std::vector<double>& y, std::uint16_t xColumn, ReportID report,
                       const CPressureRange& range, int branch) const;
    // Whether the point at the row is excluded from the report; a report without an
    // exclusion bit has no excluded points.
    bool IsExcluded(std::uint16_t row, ReportID report) const;

    int GetCycleCount() const;
    bool HasCycles() const { return HasCyclesFlag != 0; }
    // The points of further cycle c (from 1) into both tables, bounds included: part 0
    // from the end of cycle c - 1 through c's turning point, part 1 from the turning point
    // through c's end, part 2 the whole cycle (other parts as 0). A cycle that was not
    // found leaves both tables empty.
    void GetCyclePoints(TDynamicTableBase<CVXPoint, 0>& relative, TDynamicTableBase<CVXPoint, 0>& absolute,
                        int cycle, int part) const;
    // Every collected point as (relative pressure, quantity) and (absolute, quantity).
    void GetAllPoints(TDynamicTableBase<CVXPoint, 0>& relative, TDynamicTableBase<CVXPoint, 0>& absolute) const;

    CGasAdsSample* GetSample() const { return m_sample; }

    // What the collected data fills in.
    double DensityFactor = 0.0;  // liquid molar volume / 22414 (cm3 liquid per cm3 STP)
    double CrossSectionalArea = 0.0;
    double HardSphereDiameter = 0.0;
    double AnalysisTemperature = 0.0;  // K
    std::uint16_t AdsorptionCount = 0;
    std::uint16_t DesorptionCount = 0;  // counts the turning point when it is shared
    CStr AdsorptiveName;
    CPressureRange PressureRange;
    std::vector<std::int32_t> TurningPoints;  // per cycle, its last adsorption point
    std::vector<std::int32_t> CycleEnds;      // per cycle, its last desorption point
    CPressureTable Points;                    // first cycle: adsorption, then desorption
    CPressureTable AllPoints;                 // every collected point, all cycles
    std::uint8_t HasCyclesFlag = 0;
    std::uint8_t InstrumentCode = 0;

private:
    // Appends the all-points rows first to last (inclusive) to both tables.
    void AppendAllPoints(TDynamicTableBase<CVXPoint, 0>& relative, TDynamicTableBase<CVXPoint, 0>& absolute,
                         std::int32_t first, std::int32_t last) const;
    template <class Append>
    void ForEachPointInRange(ReportID report, const CPressureRange& range, int branch, bool skipNegative,
                             Append append) const;

    CGasAdsSample* m_sample;
};
