#pragma once
// GAD: one sample's isotherm as the report types see it - a copy of the collected
// points with the adsorptive's properties and the analysis temperature, split into an
// adsorption and a desorption branch (which share the turning point when their counts
// overlap by one), with the per-report exclusion of points and the further cycles of
// samples measured more than once. The collected data fills it (Reset, the numbers,
// CopyPoints, BuildCycles); report types read their points through it.
//
// A report's range is that of the sample's own report type with the report's number,
// as the user set it in the sample's report options (reached through the sample base).

#include <cstdint>
#include <vector>

#include "conditions/tables/PressureTable.h"
#include "core/files/FileSpec.h"
#include "core/data/DynamicTable.h"
#include "core/text/Str.h"
#include "isotherm/range/PressureRange.h"

class CPointReportType;
class ICollectedPoints;
class CReportTypeBase;
class CSampleBase;
class CTableReportList;
class CVXPoint;

class GAD {
public:
    // Which points a query takes.
    enum EBranch : int { Adsorption = 0, Desorption = 1, Both = 2 };
    // The passes BuildCycles makes at most over further cycles.
    static constexpr int kMaxCyclePasses = 9999;

    // The point tables take their exclusion bits from the sample's report list.
    GAD(CSampleBase* sample, const CTableReportList& reports);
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
    // The report type's points in the range of the sample's report type with its number,
    // negative quantities left out: both branches for BJH desorption (107) and 121, the
    // adsorption branch for every other report. Empty when the sample has no such type.
    void GetReportPoints(TDynamicTableBase<CVXPoint, 0>& table, std::uint16_t xColumn,
                         const CPointReportType& type) const;
    // The quantity adsorbed at the relative pressure, from the branch's points inside the
    // range and not excluded from the report; an empty range (lower >= upper) stands for
    // the range of the sample's report type. A range holds relative or absolute pressures
    // as its own flag says, and a point is tested against the pressure of that kind; a
    // point must lie inside `within` too when one is given. A point at exactly the
    // pressure gives its quantity. Otherwise, without interpolation, the nearest point
    // gives both pressure and quantity; with it, the spline through the points inside
    // their span, else the nearer end point. Nothing counted (or one point when
    // interpolating) leaves both as they were. True when the quantity is above 0.
    bool GetValueAtPressure(double& pressure, double& quantity, ReportID report, const CPressureRange& range,
                            int branch, bool interpolate, const CPressureRange* within = nullptr) const;
    // The sample's report type with the number, from its report options; null when
    // there is none (or no sample).
    CReportTypeBase* GetReportType(ReportID report) const;

    // The collected data the isotherm was filled from (the fill hands it over); the
    // exclusions are written back into its table.
    void SetCollectedPoints(ICollectedPoints* collected) { m_collected = collected; }
    // One flag per point of the branch: 1 when the point is excluded from the report.
    void GetPointExclusions(bool adsorption, ReportID report, std::vector<std::uint16_t>& flags) const;
    // One flag per point GetPointsInRange gives for (report, range, branch, skipNegative):
    // 1 when that point is excluded from flagsOf.
    void GetExclusionsInRange(ReportID report, const CPressureRange& range, int branch, bool skipNegative,
                              ReportID flagsOf, std::vector<std::uint16_t>& flags) const;
    // Sets the report's exclusion bit of the branch's points from the flags (non-zero
    // excludes), from the start of the branch, in the isotherm and in the collected
    // table. Flags past the branch and rows the collected table lacks are left alone;
    // a report without an exclusion bit changes nothing.
    void SetPointExclusions(bool adsorption, ReportID report, const std::vector<std::uint16_t>& flags);
    // Copies the report's exclusion bit of every first-cycle point into the same row of
    // the collected table (only the rows it has).
    void WriteBackExclusions(ReportID report);

    // The gas compressibility factor at the absolute pressure of the last adsorption
    // point and the analysis temperature, from the collected data's active model (which
    // may answer for a nearby temperature); 0 without adsorption points or collected
    // data. The offset (when given) receives the temperature used minus the analysis
    // temperature.
    double GetCompressibilityAtTop(double* temperatureOffset = nullptr) const;
    // Both the first-cycle and the all-points table have fewer rows than the collected
    // table; false without collected data.
    bool IsTrimmed() const;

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

    CSampleBase* GetSample() const { return m_sample; }
    // The file that holds the sample; empty without a sample.
    CFileSpec GetFileSpec() const;
    // The sample's file name (with its extension) and its description (line 1 of the
    // sample information) in the caption format; empty without a sample.
    CStr GetSampleCaption() const;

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
    // The rows [first, end) of the branch selector.
    std::uint16_t GetQueryStart(int branch) const;
    std::uint16_t GetQueryEnd(int branch) const;
    // The range of the sample's report type with the number; null when there is none.
    const CPressureRange* GetReportRange(ReportID report) const;
    // The report's exclusion bit in the table; -1 when it has none.
    static int ExclusionBit(const CPressureTable& table, ReportID report);
    template <class Append>
    void ForEachPointInRange(ReportID report, const CPressureRange& range, int branch, bool skipNegative,
                             Append append) const;

    CSampleBase* m_sample;
    ICollectedPoints* m_collected = nullptr;
};
