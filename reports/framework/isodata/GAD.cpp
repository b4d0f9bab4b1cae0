/*
 * Holds one isotherm in two point tables and answers report queries by branch, pressure range and
 * exclusion bit. A fill resets it, sets the counts and properties, then calls CopyPoints and
 * BuildCycles; the order matters because branch limits are worked out from the two counts and the
 * size of Points. Most range queries share ForEachPointInRange, so their results line up point for
 * point, while GetValueAtPressure walks the rows itself to find or interpolate one value. Report
 * ranges come from the sample's options, and exclusion changes go to Points and, through
 * m_collected, to the source table.
 */
#include "reports/framework/isodata/GAD.h"

#include <algorithm>
#include <cmath>

#include "conditions/tables/TableReportList.h"
#include "core/text/Format.h"
#include "isotherm/gas/GasCompressibilityBase.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "isotherm/range/PointBounds.h"
#include "reports/framework/isodata/CollectedPoints.h"
#include "reports/framework/isodata/TurningPoints.h"
#include "reports/model/options/ReportOptionsBase.h"
#include "sample/base/SampleBase.h"
#include "sample/info/SampleInformationBase.h"
#include "storage/reflection/VXPoint.h"

namespace {

// The widest absolute range: plus and minus the largest absolute pressure (mmHg).
constexpr double kWidestPressure = 380000.0;
// Points carry exclusion bits 0 to 30.
constexpr int kLastExclusionBit = 30;
// The reports that read both branches: BJH desorption and 121.
constexpr ReportID kBjhDesorption = 107;
constexpr ReportID kBothBranchesReport = 121;
// The caption of an isotherm: file name, description.
constexpr unsigned kSampleCaptionFormat = 5059;
// The distance the search for the nearest point starts from (relative pressure).
constexpr double kFarDistance = 10.0;

}  // namespace

// The sample is kept as a plain pointer and not owned, so it must outlive the isotherm: ranges,
// file name and caption are fetched from it at each call. Null is allowed and makes those lookups
// come back empty.
GAD::GAD(CSampleBase* sample, const CTableReportList& reports)
    : PressureRange(-kWidestPressure, kWidestPressure, 0), Points(reports), AllPoints(reports), m_sample(sample)
{
    Reset();
}

GAD::~GAD() = default;

// PressureRange, the sample and the collected data pointer are not touched, so a refill keeps its
// links.
void GAD::Reset()
{
    AdsorptiveName = CStr(u"N2");
    DensityFactor = CrossSectionalArea = HardSphereDiameter = AnalysisTemperature = 0.0;
    AdsorptionCount = DesorptionCount = 0;
    HasCyclesFlag = 0;
    InstrumentCode = 0;
    Points.Reset();
    Points.SetSize(0);
    AllPoints.Reset();
    AllPoints.SetSize(0);
    TurningPoints.clear();
    CycleEnds.clear();
}

void GAD::CopyPoints(const CPressureTable& collected)
{
    Points.AssignAll(collected);
}

void GAD::BuildCycles(const CPressureTable& collected)
{
    AllPoints.AssignAll(collected);
    const std::size_t n = AllPoints.GetCount();
    if (n == 0)
        return;
    std::vector<double> relative(n);
    for (std::size_t i = 0; i < n; ++i)
        relative[i] = *AllPoints.GetRow(static_cast<std::uint16_t>(i)).GetColumn(NPressureData::relativePressure);

    TurningPoints.clear();
    CycleEnds.clear();
    // Worked example: 5 adsorption and 4 desorption points in a table of 8 rows share one row, so
    // firstCycle is 5 + 4 - 1 = 8. The first turning point is row 4, the first cycle ends at row
    // 7, and the search for further cycles starts at row 8.
    const int firstCycle = AdsorptionCount + DesorptionCount - GetSharedCount();
    TurningPoints.push_back(AdsorptionCount - 1);
    CycleEnds.push_back(firstCycle - 1);

    const auto last = static_cast<std::int32_t>(n - 1);
    // firstCycle is negative when both counts are 0 but the first-cycle table has rows (0 + 0 -
    // 1), and must not be turned into a huge unsigned index.
    std::size_t m = static_cast<std::size_t>(std::max(firstCycle, 0));
    for (int pass = 1; m < n && pass <= kMaxCyclePasses; ++pass) {
        STurningPoints run;
        FindIsothermTurningPoints(relative, m, true, run);
        const std::int32_t top = std::min(static_cast<std::int32_t>(run.top), last);
        // Both positions are held inside the table and the end is never before the turning point,
        // so the stored rows can be used as inclusive bounds.
        const std::int32_t end = std::min(std::max(static_cast<std::int32_t>(run.end), top), last);
        TurningPoints.push_back(top);
        CycleEnds.push_back(end);
        HasCyclesFlag = 1;
        // Reaching the last row in either position means no rows are left for another cycle.
        // Otherwise the next pass starts one row after this cycle's end.
        if (top == last || end == last)
            break;
        m = static_cast<std::size_t>(end) + 1;
    }
}

// Compares the counts with the rows really stored: 5 and 4 in 8 rows share one, 5 and 4 in 9 rows
// share none. Any mismatch, whatever its size, counts as 1, which is why the branch limits are
// clamped afterwards.
std::uint16_t GAD::GetSharedCount() const
{
    return AdsorptionCount + DesorptionCount != Points.GetCount() ? 1 : 0;
}

std::uint16_t GAD::GetBranchStart(bool adsorption) const
{
    if (adsorption)
        return 0;
    // Counts that do not fit the table must not send a query past it.
    const int start = AdsorptionCount - GetSharedCount();
    return static_cast<std::uint16_t>(std::clamp<int>(start, 0, Points.GetCount()));
}

// With 5 and 4 points in 8 rows, adsorption is rows 0 to 4 and desorption rows 4 to 7, so the
// turning point at row 4 belongs to both branches.
std::uint16_t GAD::GetBranchEnd(bool adsorption) const
{
    const int end = adsorption ? AdsorptionCount : AdsorptionCount + DesorptionCount - GetSharedCount();
    return static_cast<std::uint16_t>(std::clamp<int>(end, 0, Points.GetCount()));
}

// The bit is the report's position in the table's own report list, so the same report can have
// different bits in two tables and must be looked up in each. Positions above 30 have no bit to
// store and are treated like a report that is not listed.
int GAD::ExclusionBit(const CPressureTable& table, ReportID report)
{
    const int bit = table.GetReportList().IndexOfId(report);
    return bit <= kLastExclusionBit ? bit : -1;
}

bool GAD::IsExcluded(std::uint16_t row, ReportID report) const
{
    const int bit = ExclusionBit(Points, report);
    if (bit < 0 || row >= Points.GetCount())
        return false;
    return Points.GetRow(row).IsExcluded(static_cast<std::uint16_t>(bit));
}

// Flags are numbered from the start of the branch, not of the table. A shared turning point
// therefore appears twice: as the last adsorption flag and as the first desorption flag.
void GAD::GetPointExclusions(bool adsorption, ReportID report, std::vector<std::uint16_t>& flags) const
{
    const std::uint16_t start = GetBranchStart(adsorption);
    const std::uint16_t end = GetBranchEnd(adsorption);
    flags.assign(end > start ? end - start : 0, 0);
    for (std::uint16_t row = start; row < end; ++row)
        flags[row - start] = IsExcluded(row, report) ? 1 : 0;
}

// A shared turning point is a single row, so setting it through one branch changes it for the
// other as well. Fewer flags than points leave the remaining rows as they were.
void GAD::SetPointExclusions(bool adsorption, ReportID report, const std::vector<std::uint16_t>& flags)
{
    const int bit = ExclusionBit(Points, report);
    if (bit < 0)
        return;
    // The tables answer a writable default row past their end, which new points copy
    // and the file stores: only the branch's own rows and rows that exist are written.
    CPressureTable* collected = m_collected != nullptr ? &m_collected->GetCollectedTable() : nullptr;
    const int collectedBit = collected != nullptr ? ExclusionBit(*collected, report) : -1;
    const std::uint16_t start = GetBranchStart(adsorption);
    const std::uint16_t end = GetBranchEnd(adsorption);
    for (std::size_t i = 0; i < flags.size() && start + i < end; ++i) {
        const auto row = static_cast<std::uint16_t>(start + i);
        const bool excluded = flags[i] != 0;
        Points.GetRow(row).SetExcluded(static_cast<std::uint16_t>(bit), excluded);
        if (collectedBit >= 0 && row < collected->GetCount())
            collected->GetRow(row).SetExcluded(static_cast<std::uint16_t>(collectedBit), excluded);
    }
}

void GAD::WriteBackExclusions(ReportID report)
{
    if (m_collected == nullptr)
        return;
    CPressureTable& collected = m_collected->GetCollectedTable();
    const int collectedBit = ExclusionBit(collected, report);
    // The second test matters: without a bit in Points, IsExcluded answers false for each row, and
    // the loop would wipe the exclusions held in the collected table.
    if (collectedBit < 0 || ExclusionBit(Points, report) < 0)
        return;
    const std::uint16_t rows = std::min(Points.GetCount(), collected.GetCount());
    for (std::uint16_t row = 0; row < rows; ++row)
        collected.GetRow(row).SetExcluded(static_cast<std::uint16_t>(collectedBit), IsExcluded(row, report));
}

std::uint16_t GAD::GetQueryStart(int branch) const
{
    return branch == Desorption ? GetBranchStart(false) : 0;
}

// Both covers row 0 up to the desorption end, so a shared turning point is visited once and not
// twice.
std::uint16_t GAD::GetQueryEnd(int branch) const
{
    return branch == Adsorption ? GetBranchEnd(true) : GetBranchEnd(false);
}

double GAD::GetCompressibilityAtTop(double* temperatureOffset) const
{
    if (temperatureOffset != nullptr)
        *temperatureOffset = 0.0;
    // The branch end never passes the table, so a damaged count reads no default row.
    const std::uint16_t end = GetBranchEnd(true);
    if (end == 0 || m_collected == nullptr)
        return 0.0;
    const double pressure = *Points.GetRow(static_cast<std::uint16_t>(end - 1)).GetColumn(NPressureData::correctedPressure);
    // Preset to the analysis temperature, so the offset is 0 if the model leaves it alone. A model
    // that answers for 77.0 when asked for 77.5 gives an offset of -0.5.
    double usedTemperature = AnalysisTemperature;
    const double z =
        m_collected->GetActiveCompressibilityTable().CompressibilityAt(pressure, AnalysisTemperature, &usedTemperature);
    if (temperatureOffset != nullptr)
        *temperatureOffset = usedTemperature - AnalysisTemperature;
    return z;
}

// Both tables have to be short: when only Points is smaller, the missing rows are further cycles
// that AllPoints still holds.
bool GAD::IsTrimmed() const
{
    if (m_collected == nullptr)
        return false;
    const std::uint16_t collectedRows = m_collected->GetPointCount();
    return Points.GetCount() < collectedRows && AllPoints.GetCount() < collectedRows;
}

CFileSpec GAD::GetFileSpec() const
{
    return m_sample != nullptr ? m_sample->GetFileSpec() : CFileSpec();
}

CStr GAD::GetSampleCaption() const
{
    if (m_sample == nullptr)
        return CStr();
    const CSampleInformationBase* information = m_sample->GetSampleInformation();
    const CStr description = information != nullptr ? information->GetDescription(1) : CStr();
    return CStr(LoadFormat(kSampleCaptionFormat) % GetFileSpec().GetFileName().ToWide() % description.ToWide());
}

CReportTypeBase* GAD::GetReportType(ReportID report) const
{
    const CReportOptionsBase* options = m_sample != nullptr ? m_sample->GetReportOptions() : nullptr;
    return options != nullptr ? options->GetReportList().GetById(report) : nullptr;
}

// A missing sample, missing options or an unknown number all arrive here as a null type, which the
// cast passes on as null.
const CPressureRange* GAD::GetReportRange(ReportID report) const
{
    // Every report type of the sample's list is also what the point tables ask for.
    const auto* type = dynamic_cast<const CPointReportType*>(GetReportType(report));
    return type != nullptr ? type->GetPressureRange() : nullptr;
}

// Only the number is taken from the type passed in; the range is that of the sample's own report
// type with this number, so the two may be different objects.
void GAD::GetReportPoints(TDynamicTableBase<CVXPoint, 0>& table, std::uint16_t xColumn,
                          const CPointReportType& type) const
{
    table.Clear();
    const ReportID report = type.GetReportNumber();
    const CPressureRange* range = GetReportRange(report);
    if (range == nullptr)
        return;
    const int branch = report == kBjhDesorption || report == kBothBranchesReport ? Both : Adsorption;
    GetPointsInRange(table, xColumn, report, *range, branch, true);
}

bool GAD::GetValueAtPressure(double& pressure, double& quantity, ReportID report, const CPressureRange& range,
                             int branch, bool interpolate, const CPressureRange* within) const
{
    const CPressureRange* used = &range;
    // Catches equal as well as reversed limits. If the sample has no such report type, the
    // caller's empty range stays in use.
    if (!(range.GetMin() < range.GetMax()))
        if (const CPressureRange* own = GetReportRange(report))
            used = own;
    // A range of absolute pressures (a report's range may be stored either way) is
    // compared with the point's absolute pressure, never with its relative one.
    const auto inside = [](const CPressureRange& bounds, const CPressureData& point) {
        const int column = bounds.IsRelative() != 0 ? NPressureData::relativePressure
                                                    : NPressureData::correctedPressure;
        const double value = *point.GetColumn(static_cast<std::uint16_t>(column));
        return IsWithinAtStoredPrecision(value, bounds.GetMin(), bounds.GetMax());
    };
    // The pressure is overwritten with each nearer point during the search, so the value asked for
    // is kept apart for the comparisons.
    const double asked = pressure;

    std::vector<double> relative;
    std::vector<double> quantities;
    // The comparison below is strict, so the earlier row wins a tie: asked for 0.5 with rows at
    // 0.25 and 0.75, the result is the row at 0.25.
    double nearest = kFarDistance;
    bool exact = false;
    for (std::uint16_t row = GetQueryStart(branch); row < GetQueryEnd(branch); ++row) {
        const CPressureData& point = Points.GetRow(row);
        const double r = *point.GetColumn(NPressureData::relativePressure);
        const double q = *point.GetColumn(NPressureData::volumeAdsorbed);
        if (!inside(*used, point) || (within != nullptr && !inside(*within, point)) || IsExcluded(row, report))
            continue;
        // An exact hit outranks whatever was gathered before and ends the search, so the first
        // matching row decides when both branches hold the same pressure.
        if (r == asked) {
            // A nearer point seen before may have replaced the pressure.
            pressure = asked;
            quantity = q;
            exact = true;
            break;
        }
        // With interpolation the points are only collected here; pressure and quantity stay
        // untouched until the loop has ended without an exact hit.
        if (interpolate) {
            relative.push_back(r);
            quantities.push_back(q);
        } else if (std::fabs(r - asked) < nearest) {
            nearest = std::fabs(r - asked);
            pressure = r;
            quantity = q;
        }
    }
    if (interpolate && !exact && relative.size() >= 2) {
        const double first = relative.front();
        const double last = relative.back();
        // The smaller and larger end are sorted out first because desorption pressures run
        // downwards. Inside the span only the quantity changes, as the pressure asked for is still
        // valid.
        if (std::min(first, last) <= asked && asked <= std::max(first, last)) {
            CInterpolationTable spline(CInterpolationTable::Spline);
            spline.SetData(static_cast<int>(relative.size()), relative.data(), quantities.data());
            quantity = spline.Evaluate(asked);
        } else {
            // Outside the span nothing is extrapolated. Asked for 0.95 with ends 0.1 and 0.9, the
            // distances are 0.85 and 0.05, so the last point supplies both pressure and quantity.
            const bool firstNearer = std::fabs(last - asked) > std::fabs(first - asked);
            pressure = firstNearer ? first : last;
            quantity = firstNearer ? quantities.front() : quantities.back();
        }
    }
    // When no point was usable this tests the quantity the caller passed in, so a caller that
    // relies on the result should start it at 0.
    return quantity > 0.0;
}

// The one filter behind the range queries: branch rows in table order, inside the range and not
// excluded. A report without an exclusion bit drops no point on that account. The callback gets
// the row and its quantity, and must not keep the reference beyond the life of the table.
template <class Append>
void GAD::ForEachPointInRange(ReportID report, const CPressureRange& range, int branch, bool skipNegative,
                              Append append) const
{
    const std::uint16_t start = GetQueryStart(branch);
    const std::uint16_t end = GetQueryEnd(branch);
    const double low = range.GetMin();
    const double high = range.GetMax();
    const int rangeColumn = range.IsRelative() != 0 ? NPressureData::relativePressure
                                                    : NPressureData::correctedPressure;
    // The report's exclusion bit is looked up once, not for every row.
    const int bit = ExclusionBit(Points, report);
    for (std::uint16_t row = start; row < end; ++row) {
        const CPressureData& point = Points.GetRow(row);
        const double quantity = *point.GetColumn(NPressureData::volumeAdsorbed);
        const double pressure = *point.GetColumn(static_cast<std::uint16_t>(rangeColumn));
        // A quantity of exactly 0 is kept; only values below 0 are skipped, and only on request.
        if ((skipNegative && quantity < 0.0) || !IsWithinAtStoredPrecision(pressure, low, high) ||
            (bit >= 0 && point.IsExcluded(static_cast<std::uint16_t>(bit))))
            continue;
        append(point, quantity);
    }
}

void GAD::GetPointsInRange(TDynamicTableBase<CVXPoint, 0>& table, std::uint16_t xColumn, ReportID report,
                           const CPressureRange& range, int branch, bool skipNegative) const
{
    table.Clear();
    ForEachPointInRange(report, range, branch, skipNegative, [&](const CPressureData& point, double quantity) {
        table.Append(CVXPoint(*point.GetColumn(xColumn), quantity));
    });
}

// Two reports are involved: the first decides which points are listed, flagsOf which bit is read.
// Called with the same arguments as GetPointsInRange, it gives flags that match that table index
// by index. If flagsOf has no bit, the flags are all 0.
void GAD::GetExclusionsInRange(ReportID report, const CPressureRange& range, int branch, bool skipNegative,
                               ReportID flagsOf, std::vector<std::uint16_t>& flags) const
{
    flags.clear();
    const int bit = ExclusionBit(Points, flagsOf);
    ForEachPointInRange(report, range, branch, skipNegative, [&](const CPressureData& point, double) {
        flags.push_back(bit >= 0 && point.IsExcluded(static_cast<std::uint16_t>(bit)) ? 1 : 0);
    });
}

// The vectors are not cleared, so several calls can gather points into one pair; start with empty
// vectors to get a single isotherm.
void GAD::GetReportData(std::vector<double>& x, std::vector<double>& y, std::uint16_t xColumn, ReportID report,
                        const CPressureRange& range, int branch) const
{
    ForEachPointInRange(report, range, branch, true, [&](const CPressureData& point, double quantity) {
        x.push_back(*point.GetColumn(xColumn));
        y.push_back(quantity);
    });
}

// The list includes the first cycle, so two further cycles give 3.
int GAD::GetCycleCount() const
{
    return HasCycles() ? static_cast<int>(TurningPoints.size()) : 1;
}

void GAD::AppendAllPoints(TDynamicTableBase<CVXPoint, 0>& relative, TDynamicTableBase<CVXPoint, 0>& absolute,
                          std::int32_t first, std::int32_t last) const
{
    first = std::max(first, 0);
    // An empty table makes the last row -1, and the loop does not run. A negative first row, as
    // stored for an isotherm without adsorption points, has been raised to 0 above.
    last = std::min<std::int32_t>(last, AllPoints.GetCount() - 1);
    for (std::int32_t row = first; row <= last; ++row) {
        const CPressureData& point = AllPoints.GetRow(static_cast<std::uint16_t>(row));
        const double quantity = *point.GetColumn(NPressureData::volumeAdsorbed);
        relative.Append(CVXPoint(*point.GetColumn(NPressureData::relativePressure), quantity));
        absolute.Append(CVXPoint(*point.GetColumn(NPressureData::correctedPressure), quantity));
    }
}

void GAD::GetAllPoints(TDynamicTableBase<CVXPoint, 0>& relative, TDynamicTableBase<CVXPoint, 0>& absolute) const
{
    relative.Clear();
    absolute.Clear();
    AppendAllPoints(relative, absolute, 0, AllPoints.GetCount() - 1);
}

void GAD::GetCyclePoints(TDynamicTableBase<CVXPoint, 0>& relative, TDynamicTableBase<CVXPoint, 0>& absolute,
                         int cycle, int part) const
{
    relative.Clear();
    absolute.Clear();
    // Index 0 is the first cycle, which cannot be asked for here; the smaller list size keeps both
    // lookups valid.
    const auto count = static_cast<int>(std::min(TurningPoints.size(), CycleEnds.size()));
    if (cycle < 1 || cycle >= count)
        return;
    const auto index = static_cast<std::size_t>(cycle);
    // Worked example: turning points 4 and 11 with cycle ends 7 and 15 give, for cycle 1, rows 7
    // to 11 as part 0, rows 11 to 15 as part 1 and rows 7 to 15 as part 2. Starting at the
    // previous end makes neighbouring curves join.
    const std::int32_t previousEnd = CycleEnds[index - 1];
    if (part == 1)
        AppendAllPoints(relative, absolute, TurningPoints[index], CycleEnds[index]);
    else if (part == 2)
        AppendAllPoints(relative, absolute, previousEnd, CycleEnds[index]);
    else
        AppendAllPoints(relative, absolute, previousEnd, TurningPoints[index]);
}
