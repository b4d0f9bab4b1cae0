// The table pages of the DFT reports: the pore result table, the isotherm table and the
// surface-energy result table. Each reads the sample's own fit afresh.
#include <algorithm>
#include <vector>

#include "calc/dft/DFTCalc.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/reporttypes/ColumnNumberFormat.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSeries.h"
#include "reports/poresize/DFTSubReports.h"

namespace {

using NBJHUnits::Filled;
using NDFTSeries::QuantityDisplay;
using NDFTSeries::SLinearDisplay;

constexpr std::int32_t kLeft = 75;
constexpr std::int32_t kRight = 775;
constexpr unsigned int kTableVolumeUnit = 1063;
constexpr unsigned int kTableAreaUnit = 1069;

constexpr unsigned int kIsothermTitle = 7420;
constexpr unsigned int kPressureHeading = 7421;
constexpr unsigned int kMeasuredHeading = 7422;
constexpr unsigned int kFittedHeading = 7423;
constexpr unsigned int kDifferenceHeading = 7424;
constexpr unsigned int kRelativeErrorHeading = 7425;
constexpr unsigned int kEnergyHeading = 7432;
constexpr unsigned int kCumulativeAreaHeading = 7434;
constexpr unsigned int kIncrementalAreaHeading = 7435;

CStr Suffix(const CStr& unit)
{
    return CStr(u" (") + unit + u")";
}

// A column of a data table: titled, right-aligned numbers in the quantity's format.
void SetUpColumn(CReportColumnTable& table, std::uint16_t column, const CStr& title, const TFormatter<double>* format)
{
    table.SetColumnTitle(column, title);
    STableColumnInfo* info = table.GetColumnInfo(column);
    // The title is set before this test, so a column without an info record loses only its
    // alignment and number format.
    if (info == nullptr)
        return;
    info->SetAlignment(kColumnAlignRight);
    // A null format leaves the column's number format alone, as for the unknown choices in
    // WriteColumns.
    if (format != nullptr)
        SetColumnNumberFormat(*info, format->GetSecondFormat());
}

// The sample's own fit; a failed empty one when the run has none.
std::shared_ptr<CDFTCalc> SampleResult(const CDFTReportType& type, const CDFTResults& results)
{
    // The emptiness test must come first, because front() may not be called on an empty container.
    // Returning a shared pointer by value keeps the result alive while the page's tables are
    // filled.
    return !results.empty() && results.front() ? results.front() : type.GetCalculation(0);
}

// The untitled table of the model rows, first on every table page; the item to follow.
CReportDataItemBase* AddModelTable(const CDFTReportType& type, const CDFTCalc& result, CReportTypeData* page,
                                   CReportModel& model, CReportDataItemBase* after)
{
    // The table receives the address of this local and can move it on to the item it adds. The
    // return value is read while the table still exists, so nothing its destructor might do to the
    // local would reach the caller.
    CReportDataItemBase* last = after;
    CReportParamTable rows(page, &last, CStr(), kLeft, kRight, model);
    type.AddModelRows(rows, result);
    return last;
}

}  // namespace

CReportDataItemBase* CDFTSubReport::Generate(const CDFTReportType&, const GADList&, const CDFTResults&,
                                             CReportTypeData*, CReportModel&, CReportDataItemBase* after)
{
    // A page without content of its own adds nothing and hands the incoming item on, which keeps
    // the chain of items whole.
    return after;
}

CReportDataItemBase* CDFTPoreResultTable::Generate(const CDFTReportType& type, const GADList&,
                                                   const CDFTResults& results, CReportTypeData* page,
                                                   CReportModel& model, CReportDataItemBase* after)
{
    const std::shared_ptr<CDFTCalc> result = SampleResult(type, results);
    // All tables of the page share this one variable through its address, so each is placed after
    // what the one before it left there. The order of construction is the order on the page.
    CReportDataItemBase* last = AddModelTable(type, *result, page, model, after);
    {
        // The braces end the summary table's life before the distribution table is built on the
        // same position variable.
        CReportColumnTable summary(page, &last, CStr(), 5, kLeft, kRight, model);
        type.AddPoreSummaryRows(summary, *result);
    }
    // The table's width is fixed here from CountColumns, while WriteColumns numbers the columns
    // itself; the two must agree on which choices take up a column.
    CReportColumnTable distribution(page, &last, CStr(kNameId), CountColumns(), kLeft, kRight, model);
    WriteColumns(distribution, *result);
    return last;
}

void CDFTPoreResultTable::WriteColumns(CReportColumnTable& table, const CDFTCalc& result) const
{
    using namespace NPoreCols;
    // The width suffix and the two per-width suffixes follow the current units, while those for
    // plain volumes and areas are fixed texts.
    const CStr widthSuffix = Suffix(DPoreWidth().GetUnitText());
    const CStr volumeSuffix = Suffix(CStr(kTableVolumeUnit));
    const CStr areaSuffix = Suffix(CStr(kTableAreaUnit));
    const CStr perWidthVolumeSuffix =
        Suffix(GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialVolume_T::Instance()), true));
    const CStr perWidthAreaSuffix =
        Suffix(GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialArea_T::Instance()), true));
    // The names are indexed by the column choice and not by the position in the table. An unknown
    // choice leaves the loop body before the lookup, so it cannot index past the names.
    std::vector<CStr> names;
    m_columns->GetColumnNames(0, names);

    CNumVector<double> widths;
    result.GetPoreSizes(widths);
    const unsigned bins = widths.GetCount();
    // Counts table columns, while j counts the slots of the choice. Empty slots take no column:
    // pore width, none, cumulative volume fill table columns 0 and 1.
    std::uint16_t k = 0;
    for (int j = 0; j < CColumnArray::kColumnCount; ++j) {
        const std::uint16_t v = m_columns->GetColumn(j);
        if (v == None)
            continue;
        CNumVector<double> values;
        SLinearDisplay display;
        // Format and suffix start out as those of a volume, so the volume cases need not set them
        // and the others replace what differs.
        const TFormatter<double>* format = &DDFTPoreVolume::StaticFormatter();
        CStr suffix = volumeSuffix;
        switch (v) {
        case PoreWidth:
            values = widths;
            display = QuantityDisplay(DPoreWidth::StaticFormatter());
            format = &DPoreWidth::StaticFormatter();
            suffix = widthSuffix;
            break;
        case IncrementalVolume:
        case CumulativeVolume:
        case LogDifferentialVolume:
            // Column choices and graph quantities are separate enumerations, so the choice is
            // translated by name and not cast. GetSeries fills both the values and the matching
            // conversion to display units.
            NDFTSeries::GetSeries(result,
                                  v == IncrementalVolume  ? CDFTResultGraph::IncrementalVolume
                                  : v == CumulativeVolume ? CDFTResultGraph::CumulativeVolume
                                                          : CDFTResultGraph::LogDifferentialVolume,
                                  values, display);
            break;
        case DifferentialVolume:
            // The derivative over the width is read from the result directly and needs the
            // per-length conversion, since its unit contains the width's unit as well. The number
            // format stays the one set before the switch.
            result.GetVolumeDistribution(values);
            display = NDFTSeries::PerLengthDisplay();
            suffix = perWidthVolumeSuffix;
            break;
        case IncrementalArea:
        case CumulativeArea:
        case LogDifferentialArea:
            NDFTSeries::GetSeries(result,
                                  v == IncrementalArea  ? CDFTResultGraph::IncrementalArea
                                  : v == CumulativeArea ? CDFTResultGraph::CumulativeArea
                                                        : CDFTResultGraph::LogDifferentialArea,
                                  values, display);
            format = &DDFTSurfaceArea::StaticFormatter();
            suffix = areaSuffix;
            break;
        case DifferentialArea:
            result.GetAreaDistribution(values);
            display = NDFTSeries::PerLengthDisplay();
            suffix = perWidthAreaSuffix;
            break;
        default:
            // A choice past the ten: an untitled, empty column.
            SetUpColumn(table, k++, CStr(), nullptr);
            continue;
        }
        SetUpColumn(table, k, names[v] + suffix, format);
        // The derivatives have no values below two bins: no series is read past its end.
        const unsigned rows = std::min(bins, values.GetCount());
        // A series of 9 values beside 10 pore widths fills 9 rows, and its column ends one row
        // above the width column.
        for (unsigned i = 0; i < rows; ++i)
            table.AddNumber(k, display(values[i]));
        ++k;
    }
}

CReportDataItemBase* CDFTIsothermTable::Generate(const CDFTReportType& type, const GADList&,
                                                 const CDFTResults& results, CReportTypeData* page,
                                                 CReportModel& model, CReportDataItemBase* after)
{
    // The fit is shown for the sample alone; results of overlaid samples further back in the list
    // are not used here.
    const std::shared_ptr<CDFTCalc> result = SampleResult(type, results);
    CReportDataItemBase* last = AddModelTable(type, *result, page, model, after);
    CReportColumnTable table(page, &last, CStr(kIsothermTitle), 5, kLeft, kRight, model);
    const CStr quantityUnit = DVolumeAds().GetUnitText();
    // The headings of the first four columns have the current unit filled in; the relative error
    // has a fixed heading.
    SetUpColumn(table, 0, Filled(kPressureHeading, DPressureRel().GetUnitText()), &DPressureRel::StaticFormatter());
    SetUpColumn(table, 1, Filled(kMeasuredHeading, quantityUnit), &DVolumeAds::StaticFormatter());
    SetUpColumn(table, 2, Filled(kFittedHeading, quantityUnit), &DVolumeAds::StaticFormatter());
    SetUpColumn(table, 3, Filled(kDifferenceHeading, quantityUnit), &DVolumeAds::StaticFormatter());
    SetUpColumn(table, 4, CStr(kRelativeErrorHeading), &DDFTVolRelError::StaticFormatter());

    const CNumVector<double>& pressures = result->GetFitPressures();
    const CNumVector<double>& measured = result->GetFitMeasured();
    const CNumVector<double>& fitted = result->GetFitValues();
    // The three series are read side by side, so the shortest sets the row count. The cap must
    // precede the cast: 65536 points would become 0 in 16 bits and give an empty table, while
    // 65535 still fits and lets the 16-bit loop counter reach its end.
    const auto n = static_cast<std::uint16_t>(
        std::min({pressures.GetCount(), measured.GetCount(), fitted.GetCount(), 65535u}));
    // Each conversion is fetched once, before the loop, and then applied to every point. Measured,
    // fitted and difference share one because they are the same quantity.
    const SLinearDisplay pressure = QuantityDisplay(DPressureRel::StaticFormatter());
    const SLinearDisplay quantity = QuantityDisplay(DVolumeAds::StaticFormatter());
    const SLinearDisplay relative = QuantityDisplay(DDFTVolRelError::StaticFormatter());
    for (std::uint16_t i = 0; i < n; ++i) {
        table.AddNumber(0, pressure(pressures[i]));
        table.AddNumber(1, quantity(measured[i]));
        table.AddNumber(2, quantity(fitted[i]));
        // The result supplies both residuals by point index, so they are not recomputed from the
        // rounded numbers of the neighboring columns.
        table.AddNumber(3, quantity(result->GetResidual(i)));
        table.AddNumber(4, relative(result->GetRelativeResidual(i)));
    }
    return last;
}

CReportDataItemBase* CDFTSurfaceEnergyResultTable::Generate(const CDFTReportType& type, const GADList&,
                                                            const CDFTResults& results, CReportTypeData* page,
                                                            CReportModel& model, CReportDataItemBase* after)
{
    const std::shared_ptr<CDFTCalc> result = SampleResult(type, results);
    CReportDataItemBase* last = AddModelTable(type, *result, page, model, after);
    {
        // The surface area stands in its own small table between the model rows and the
        // distribution, and is closed before the next table takes over the position.
        CReportParamTable area(page, &last, CStr(), kLeft, kRight, model);
        type.AddSurfaceAreaRow(area, *result);
    }
    CReportColumnTable table(page, &last, CStr(kNameId), 3, kLeft, kRight, model);
    SetUpColumn(table, 0, CStr(kEnergyHeading), &DSurfaceEnergy::StaticFormatter());
    SetUpColumn(table, 1, CStr(kCumulativeAreaHeading), &DDFTSurfaceArea::StaticFormatter());
    SetUpColumn(table, 2, CStr(kIncrementalAreaHeading), &DDFTSurfaceArea::StaticFormatter());
    CNumVector<double> energies;
    CNumVector<double> cumulative;
    CNumVector<double> incremental;
    // For this report the result's pore-size axis holds adsorption energies, hence the energy
    // format and conversion for what GetPoreSizes returns.
    result->GetPoreSizes(energies);
    result->GetCumulativeArea(cumulative);
    result->GetIncrementalArea(incremental);
    const SLinearDisplay energy = QuantityDisplay(DSurfaceEnergy::StaticFormatter());
    const SLinearDisplay area = QuantityDisplay(DDFTSurfaceArea::StaticFormatter());
    // Rows stop at the shortest series, so each row has all three values; a result with an empty
    // series leaves only the headings.
    const unsigned rows = std::min({energies.GetCount(), cumulative.GetCount(), incremental.GetCount()});
    for (unsigned i = 0; i < rows; ++i) {
        table.AddNumber(0, energy(energies[i]));
        table.AddNumber(1, area(cumulative[i]));
        table.AddNumber(2, area(incremental[i]));
    }
    return last;
}
