// The tabular page of the BJH and Dollimore-Heal reports and the column values that it
// and the graph pages show: the calculation's own intervals, or its results re-binned
// to the user's fixed pore sizes by a spline over log10 of the pore size.
#include <algorithm>
#include <cmath>
#include <limits>

#include "calc/thickness/Equation.h"
#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/numeric/InterpolationTable.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/tables/PageTableBounds.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/PoreReportTextIds.h"

namespace {

using NBJHUnits::Filled;
using NBJHUnits::LengthLabel;
using NBJHUnits::PoreLabel;

using NPoreReportTexts::kVolumeUnit;
using NPoreReportTexts::kAreaUnit;
// Text ids indexed by m_correction; CorrectionName falls back to the first entry for a value past
// the end.
constexpr unsigned int kCorrectionNames[] = {5480, 5481, 5482};
// Indexed by m_thicknessEquation, so the order must follow the enumerators of CThicknessFunction.
// If TypeCount grows without a new entry here, the added place is silently zero rather than a
// compile error.
constexpr unsigned int kCurveNames[CThicknessFunction::TypeCount] = {5041, 5040, 5047, 5048, 5049, 5050};
constexpr unsigned int kPoreRangeRow = 5444;
constexpr int kPropertyFactorRow = 5447;
constexpr int kDensityRow = 5450;
constexpr int kOpenFractionRow = 5446;

using NPageTable::kTableLeft;
using NPageTable::kTableRight;
// Stands in for zero and negative arguments in SafeLog, which then yields log10(1e-9) = -9 instead
// of minus infinity or NaN.
constexpr double kSmallestLogArgument = 1e-9;
// Tested against the number of groups in range, both before the table page is written and in
// CheckColumns.
constexpr int kMinIntervals = 2;

// Both messages take the method name for %s, so one pair of texts serves every report derived from
// the base class.
const wchar_t* const kTooFewIntervals =
    L"1028-  INTERNAL: Cannot make %s tabular report columns: less than 2 report intervals.";
const wchar_t* const kColumnsFailed = L"1029-  INTERNAL: one or more %s tabular columns failed.";

// Positive values go through unchanged, even those below 1e-9; just zero, negative and NaN
// arguments are replaced. Fixed pore sizes and calculated diameters both pass through here, so the
// spline is built and evaluated on the same scale.
double SafeLog(double value)
{
    return std::log10(value > 0.0 ? value : kSmallestLogArgument);
}

// Takes the logarithms of count values starting at index first. There is no bounds check here: the
// caller must make sure that first + count does not exceed the size of values, as ComputeColumn
// does by clamping count.
CNumVector<double> Logs(const CNumVector<double>& values, unsigned int first, unsigned int count)
{
    CNumVector<double> logs(count);
    for (unsigned int i = 0; i < count; ++i)
        logs[i] = SafeLog(values[first + i]);
    return logs;
}

// Tells which values hold at an interval's boundary rather than across it. ComputeColumn uses the
// answer twice, for the diameters the spline is built on and for the points where it is evaluated,
// and the two must agree. The incremental columns belong here because with fixed pore sizes they
// start out as cumulative totals.
bool IsBoundaryValue(int value)
{
    return value == BJHIncrementalVolume || value == BJHCumulativeVolumeColumn || value == BJHIncrementalArea ||
           value == BJHCumulativeAreaColumn || value == BJHRelativePressure;
}

// The number of table rows a column allows: a range needs the boundary after its row.
std::size_t RowBound(int value, std::size_t size)
{
    // Row r prints boundaries r and r + 1, so 11 boundaries allow 10 rows. The test for zero keeps
    // the unsigned subtraction from wrapping.
    if (value == BJHDiameterRange)
        return size > 0 ? size - 1 : 0;
    return size;
}

}  // namespace

// Fetches one column from the calculation of an item, re-bins it when fixed pore sizes are chosen,
// and converts it to display units last. False means that the item is not computed or the column
// number is out of range. The table and the graphs both go through here, so a change shows in
// both.
bool CBJHBaseReportType::ComputeColumn(CNumVector<double>& out, int value, int item) const
{
    const CBJHCalc& calculation = GetCalculation(item);
    if (calculation.GetStatus() != CBJHCalc::Computed)
        return false;
    // An unused column counts as success with no values. The test stands ahead of the range check
    // so that CheckColumns does not report an empty slot as a failure.
    if (value == BJHNoColumn) {
        out.SetSize(0);
        return true;
    }
    if (value < 0 || value >= BJHColumnCount)
        return false;

    // Affects just the two cumulative columns; the incremental ones have to come out the same for
    // either summing direction.
    const bool fromLarge = m_cumulativeFromSmall == CumulativeFromLargest;
    const bool smooth = m_smoothDerivative != 0;
    const bool calculated = m_tabularIntervals != BJHFixedIntervals;
    switch (value) {
    case BJHAverageDiameter: calculation.GetMeanDiameters(out); break;
    // With fixed pore sizes the running total is fetched instead of the increments, because a
    // total can be interpolated at a new boundary while an increment belongs to its old interval.
    // The total is turned back into increments after the spline. The direction is fixed at true,
    // whatever the user chose for the cumulative column.
    case BJHIncrementalVolume:
        if (calculated)
            calculation.GetIncrementalVolume(out);
        else
            calculation.GetCumulativeVolume(out, true);
        break;
    case BJHCumulativeVolumeColumn: calculation.GetCumulativeVolume(out, fromLarge); break;
    case BJHDifferentialVolumeColumn: calculation.GetVolumeDensity(out, smooth); break;
    case BJHLogDifferentialVolumeColumn: calculation.GetVolumeLogDensity(out, smooth); break;
    case BJHIncrementalArea:
        if (calculated)
            calculation.GetIncrementalArea(out);
        else
            calculation.GetCumulativeArea(out, true);
        break;
    case BJHCumulativeAreaColumn: calculation.GetCumulativeArea(out, fromLarge); break;
    case BJHDifferentialAreaColumn: calculation.GetAreaDensity(out, smooth); break;
    case BJHLogDifferentialAreaColumn: calculation.GetAreaLogDensity(out, smooth); break;
    case BJHRelativePressure: calculation.GetBoundaryPressures(out); break;
    // The diameter range lands here and receives the boundaries, one more than there are
    // intervals.
    default: calculation.GetBoundaryDiameters(out); break;
    }

    // From here on the m fixed sizes are the boundaries of m - 1 intervals, and what was fetched
    // above serves as spline input or is overwritten.
    if (!calculated) {
        const CFixedPoreTable& fixed = m_fixedPoreTable;
        const unsigned int m = fixed.GetCount();
        auto boundary = [&](unsigned int k) { return fixed.GetAt(static_cast<std::uint16_t>(k)).value; };
        if (value == BJHDiameterRange) {
            out.SetSize(m);
            for (unsigned int k = 0; k < m; ++k)
                out[k] = boundary(k);
        } else if (value == BJHAverageDiameter) {
            // Midpoints need no spline: boundaries 100, 80 and 60 give 90 and 70. An empty table
            // must be caught before m - 1, which would wrap to a huge unsigned size.
            out.SetSize(m > 0 ? m - 1 : 0);
            for (unsigned int k = 0; k + 1 < m; ++k)
                out[k] = (boundary(k) + boundary(k + 1)) * 0.5;
        } else {
            CNumVector<double> abscissa;
            bool atBoundaries = IsBoundaryValue(value);
            if (atBoundaries) {
                calculation.GetBoundaryDiameters(abscissa);
                // The pressures belong to all n + 1 boundaries; the other values close
                // intervals 1 to n.
                const unsigned int first = value == BJHRelativePressure ? 0 : 1;
                // Pairs each value with its boundary and drops any surplus. With 11 boundaries and
                // 10 cumulative volumes, first is 1 and count is 10, so volume 0 goes with
                // boundary 1; 11 pressures start at boundary 0 and use all 11. The comparison
                // comes first because the subtraction is unsigned.
                const unsigned int count = abscissa.GetCount() > first
                                               ? std::min(abscissa.GetCount() - first, out.GetCount())
                                               : 0;
                abscissa = Logs(abscissa, first, count);
            } else {
                // Densities describe a whole interval, so they are placed at its mean diameter,
                // with no offset between the two arrays.
                calculation.GetMeanDiameters(abscissa);
                abscissa = Logs(abscissa, 0, std::min(abscissa.GetCount(), out.GetCount()));
            }
            // The abscissa is log10 of the diameter in the calculation's own unit, which is why
            // the fixed sizes are not converted for display until the loop at the end.
            const CInterpolationTable spline(abscissa, out, CInterpolationTable::Spline);
            out.SetSize(m > 0 ? m - 1 : 0);
            for (unsigned int k = 1; k < m; ++k) {
                // Entry k - 1 describes the interval between fixed sizes k - 1 and k. A boundary
                // value is read at size k, which closes the interval, and a density at the
                // midpoint: for sizes 100 and 80, at 80 or at 90.
                const double at = atBoundaries ? boundary(k) : (boundary(k - 1) + boundary(k)) * 0.5;
                out[k - 1] = spline.Evaluate(SafeLog(at));
            }
            if (value == BJHIncrementalVolume || value == BJHIncrementalArea) {
                // Runs from the end so that each subtraction still finds the undifferenced total
                // in front of it: 0.1, 0.3, 0.6 becomes 0.1, 0.2, 0.3. Going forward would
                // subtract increments already made. The first entry has no predecessor and keeps
                // its total, and the loop does nothing for zero or one entry.
                for (unsigned int k = out.GetCount(); k-- > 1;)
                    out[k] -= out[k - 1];
            }
        }
    }

    // Diameters scale with the length unit and densities per diameter scale inversely. The
    // log-differential columns stay as they are, since changing the length unit merely shifts the
    // logarithm.
    for (unsigned int i = 0; i < out.GetCount(); ++i) {
        if (value == BJHAverageDiameter || value == BJHDiameterRange)
            out[i] = NBJHUnits::PoreToDisplay(out[i]);
        else if (value == BJHDifferentialVolumeColumn || value == BJHDifferentialAreaColumn)
            out[i] = NBJHUnits::PerPoreToDisplay(out[i]);
    }
    return true;
}

// The headings name the units that ComputeColumn delivers, so the two switches must stay in step.
// Smoothing selects a different text for the four differential columns, and an unused column gets
// an empty heading.
CStr CBJHBaseReportType::ColumnHeading(int value) const
{
    const bool smooth = m_smoothDerivative != 0;
    const CStr volume(kVolumeUnit);
    const CStr area(kAreaUnit);
    switch (value) {
    case BJHAverageDiameter: return Filled(5452, PoreLabel(false), LengthLabel(true));
    case BJHIncrementalVolume: return Filled(5453, volume);
    case BJHCumulativeVolumeColumn: return Filled(5454, volume);
    case BJHDifferentialVolumeColumn:
        return Filled(smooth ? 5456 : 5455, PoreLabel(true),
                      NBJHUnits::UnitLabel(DifferentialVolume_T::Instance(), true));
    case BJHLogDifferentialVolumeColumn: return Filled(smooth ? 5460 : 5457, PoreLabel(true), volume);
    case BJHIncrementalArea: return Filled(5461, area);
    case BJHCumulativeAreaColumn: return Filled(5462, area);
    case BJHDifferentialAreaColumn:
        return Filled(smooth ? 5464 : 5463, PoreLabel(true), NBJHUnits::UnitLabel(DifferentialArea_T::Instance(), true));
    case BJHLogDifferentialAreaColumn: return Filled(smooth ? 5466 : 5465, PoreLabel(true), area);
    case BJHRelativePressure: return Filled(5467, NBJHUnits::UnitLabel(GasRelativePressure_T::Instance(), true));
    case BJHDiameterRange: return Filled(5470, PoreLabel(false), LengthLabel(true));
    default: return CStr();
    }
}

// Computes each slot for the sample, item 0, and keeps the results in m_columnValues. It must
// succeed before WriteTablePage reads them. The first column that fails ends the loop, and the
// slots after it keep what an earlier call left there.
bool CBJHBaseReportType::CheckColumns()
{
    const std::wstring name = CStr(GetMethodName()).ToWide();
    if (GetCalculation(0).GetGroupsInRange() < kMinIntervals) {
        AddError(CStr(boost::wformat(kTooFewIntervals) % name));
        return false;
    }
    for (int slot = 0; slot < CColumnArray::kColumnCount; ++slot) {
        CNumVector<double> values;
        std::vector<double>& kept = m_columnValues[static_cast<std::size_t>(slot)];
        // Emptied before the computation so that a failing slot does not keep the values of an
        // earlier run.
        kept.clear();
        if (!ComputeColumn(values, m_columns.GetColumn(slot), 0)) {
            AddError(CStr(boost::wformat(kColumnsFailed) % name));
            return false;
        }
        kept.assign(values.GetData(), values.GetData() + values.GetCount());
    }
    return true;
}

CStr CBJHBaseReportType::CorrectionName() const
{
    // A negative value becomes a very large unsigned one, so the single comparison catches both
    // ends of the range.
    const auto correction = static_cast<std::size_t>(m_correction);
    return CStr(correction < std::size(kCorrectionNames) ? kCorrectionNames[correction] : kCorrectionNames[0]);
}

CStr CBJHBaseReportType::CurveName() const
{
    // The name table is indexed only when an equation is selected; otherwise the name is empty.
    return GetSelectedEquation() != nullptr ? CStr(kCurveNames[m_thicknessEquation]) : CStr();
}

const std::vector<double>& CBJHBaseReportType::GetColumnValues(int slot) const
{
    // A slot out of range gets a reference to this shared empty vector. For a valid slot the
    // reference is to the stored values, which the next CheckColumns call replaces.
    static const std::vector<double> none;
    return slot >= 0 && slot < CColumnArray::kColumnCount ? m_columnValues[static_cast<std::size_t>(slot)] : none;
}

// Writes the settings, then the options, then the columns. With too few intervals or a failed
// column the page ends after the settings table, and the item returned is last as it stands then.
CReportDataItemBase* CBJHBaseReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                        const GADList& isotherms, CReportDataItemBase* after)
{
    // Each table below is given the address of this variable, and the blocks end one table before
    // the next is constructed.
    CReportDataItemBase* last = after;
    {
        CReportParamTable settings(report, &last, PageKindTitle(0), kTableLeft, kTableRight, model);
        settings.narrowNames = true;
        settings.decimalAlignedValues = true;
        if (IsBJH())
            settings.AddRow(CStr(), CorrectionName());
        const Equation* equation = GetSelectedEquation();
        settings.AddRow(CStr(), CurveName());
        settings.AddRow(CStr(), equation != nullptr ? ThicknessFormulaText(*equation) : CStr());
    }
    // The interval count is tested here ahead of CheckColumns, which would add an error message
    // for the same condition; this way a short data set just leaves the page without columns.
    if (GetCalculation(0).GetGroupsInRange() < kMinIntervals || !CheckColumns())
        return last;

    // Without an isotherm the property factor and the density factor below are shown as 0.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    {
        CReportParamTable options(report, &last, CStr(), kTableLeft, kTableRight, model);
        FormatRangeText(options, Filled(kPoreRangeRow, PoreLabel(false)), GetPoreDiameterMin(), GetPoreDiameterMax());
        const CStr lengthUnit = LengthLabel(true);
        const double factor = sample != nullptr ? GetAdsorbatePropertyFactor(sample->AdsorptiveName) : 0.0;
        options.AddNumberRow(kPropertyFactorRow, 5, NBJHUnits::LengthToDisplay(factor), &lengthUnit);
        options.AddNumberRow(kDensityRow, 7, sample != nullptr ? sample->DensityFactor : 0.0);
        if (IsBJH())
            options.AddNumberRow(kOpenFractionRow, 2, GetPoreFraction());
    }

    std::vector<int> used;
    // Starts at the largest value so that the first used column sets it, and ends at the shortest
    // column. With 10 intervals the range column allows 10 rows, the pressures 11 and the volumes
    // 10, so the table has 10.
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    for (int slot = 0; slot < CColumnArray::kColumnCount; ++slot) {
        const int value = m_columns.GetColumn(slot);
        if (value == BJHNoColumn)
            continue;
        used.push_back(slot);
        rows = std::min(rows, RowBound(value, m_columnValues[static_cast<std::size_t>(slot)].size()));
    }
    // With no column in use the loop never lowered rows from its starting maximum.
    if (used.empty())
        rows = 0;
    CReportColumnTable table(report, &last, CStr(), static_cast<std::uint16_t>(used.size()), kTableLeft, kTableRight,
                             model);
    // c counts the printed columns and used[c] is the slot behind it; they differ as soon as an
    // unused slot comes earlier.
    for (std::size_t c = 0; c < used.size(); ++c) {
        const auto column = static_cast<std::uint16_t>(c);
        const int value = m_columns.GetColumn(used[c]);
        table.SetColumnTitle(column, ColumnHeading(value));
        if (STableColumnInfo* info = table.GetColumnInfo(column)) {
            info->SetAlignment(kColumnAlignRight);
            switch (value) {
            case BJHAverageDiameter: info->numberKind = kNumberFixed; info->decimals = 1; break;
            case BJHIncrementalVolume:
            case BJHCumulativeVolumeColumn: info->numberKind = kNumberFixed; info->decimals = 6; break;
            case BJHIncrementalArea:
            case BJHCumulativeAreaColumn: info->numberKind = kNumberFixed; info->decimals = 3; break;
            case BJHRelativePressure: info->numberKind = kNumberFixed; info->decimals = 9; break;
            // This column is added as text, so it needs no number format.
            case BJHDiameterRange: break;
            default: info->numberKind = kNumberExponential; info->decimals = 4; break;
            }
        }
        const std::vector<double>& values = m_columnValues[static_cast<std::size_t>(used[c])];
        for (std::size_t r = 0; r < rows; ++r) {
            // Reading values[r + 1] stays in bounds because RowBound left out the last boundary.
            // Boundaries 120.04 and 98.31 print as "120.0 - 98.3".
            if (value == BJHDiameterRange)
                table.AddText(column, CStr(boost::wformat(L"%0.1f - %4.1f") % values[r] % values[r + 1]));
            else
                table.AddNumber(column, values[r]);
        }
    }
    return table.GetTable();
}
