// The MP pages: the error page first when a data set failed, then the table and the
// graphs whose items are on, their titles, and what each holds.
#include <algorithm>
#include <limits>
#include <vector>

#include "calc/poresize/ImportedPoreDistribution.h"
#include "calc/thickness/Equation.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/MPTextIds.h"
#include "reports/micropore/MPUnits.h"
#include "reports/micropore/MicroporeGraphParts.h"
#include "reports/micropore/MicroporePageConstants.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "sample/base/SampleBase.h"

namespace {

using namespace NMPTextIds;
using NFitPages::LinkBelowOrAlone;
using NMPUnits::LengthToDisplay;
using NMPUnits::LengthUnits;
using NMPUnits::PerLengthToDisplay;
using NMicroporeGraphs::CurveDrawMode;
using NMicroporeGraphs::kGraphRect;
using NMicroporeGraphs::kLegendPlacement;
using NMicroporeGraphs::kSecondYAxis;
using NMicroporeGraphs::kXAxis;
using NMicroporeGraphs::kYAxis;
using NMicroporePages::kAreaUnit;
using NMicroporePages::kTableLeft;
using NMicroporePages::kTableRight;
using NMicroporePages::kVolumeUnit;

// Limits how many imported distributions a graph draws; sets past this count are left out without
// a message.
constexpr int kMaxImportedSets = 25;

// Page titles: the report name and the kind's text.
constexpr unsigned int kKindTexts[] = {5960, 5961, 5962, 5963, 5964, 3070};
constexpr int kFirstSlopeRow = 6002;
constexpr int kMPDensityRow = 6001;
constexpr unsigned int kCurveTitle = 5954;
constexpr unsigned int kXAxisTitle = 6016;
constexpr unsigned int kVolumeAxisTitle = 6017;
constexpr unsigned int kAreaAxisTitle = 6020;
constexpr const char16_t* kMPColumnsFailed = u"1080-  Internal: Cannot generate one or more columns for M-P.";

// The label of a unit type's active unit in its second form.
CStr Label(const CUnitsType& type)
{
    return GetBaseUnits().GetLabel(CUnitsTypeList(type), true);
}

// The format behind the id has to take one argument, the unit text that goes into the title.
CStr Filled(unsigned int formatId, const CStr& text)
{
    return CStr(LoadFormat(formatId) % text.ToWide());
}

// The title kind of a plot kind: 3 to 5 give 2 to 4, the others (2 and 6) 1.
int TitleKindOfPlot(std::int32_t plotKind)
{
    // Subtracting 1 from the result gives the index YAxisTitle takes: plot kind 3 has title kind 2
    // and index 1, the volume distribution's axis.
    return plotKind >= MPVolumeDistribution && plotKind <= MPAreaDistribution ? plotKind - 1 : 1;
}

// The y-axis title of graph index 0 to 3 (cumulative volume, its distribution,
// cumulative area, its distribution).
CStr YAxisTitle(int graphIndex)
{
    // Cumulative axes carry fixed unit texts, so their values are plotted as stored. The
    // distribution axes name the active unit, so their values and bounds must be converted before
    // they reach the graph. The default branch serves index 3.
    switch (graphIndex) {
    case 0: return Filled(kVolumeAxisTitle, CStr(kVolumeUnit));
    case 1: return Filled(kVolumeAxisTitle, Label(DifferentialVolume_T::Instance()));
    case 2: return Filled(kAreaAxisTitle, CStr(kAreaUnit));
    default: return Filled(kAreaAxisTitle, Label(DifferentialArea_T::Instance()));
    }
}

CStr ColumnTitle(int column)
{
    // A title has to match what FillColumns puts into the column: the four incremental and
    // cumulative columns keep their stored unit, while the others are converted to the active unit
    // named here. A choice without a case gets an empty title.
    switch (column) {
    case MPIncrementalVolumeColumn: return Filled(6004, CStr(kVolumeUnit));
    case MPCumulativeVolumeColumn: return Filled(6005, CStr(kVolumeUnit));
    case MPVolumeDistributionColumn: return Filled(6010, Label(SmallLength_T::Instance()));
    case MPIncrementalAreaColumn: return Filled(6011, CStr(kAreaUnit));
    case MPCumulativeAreaColumn: return Filled(6012, CStr(kAreaUnit));
    case MPAreaDistributionColumn: return Filled(6013, Label(SmallLength_T::Instance()));
    case MPBoundariesColumn: return Filled(6014, Label(SmallLength_T::Instance()));
    case MPHydraulicRadiusColumn: return Filled(6015, Label(SmallLength_T::Instance()));
    default: return CStr();
    }
}

CStr KindTitle(int kind)
{
    // A kind outside 0 to 5 takes the last text, so the array is not read past its end.
    const unsigned int text = kind >= 0 && kind <= 5 ? kKindTexts[kind] : kKindTexts[5];
    return CStr(boost::wformat(L"%s %s") % CStr(kReportName).ToWide() % CStr(text).ToWide());
}

}  // namespace

// The error page comes on top of the items that are on: with the error flag set, the table and two
// graphs on, the count is 4. The range and the test must stay the same as in GetPageItem, or page
// numbers and items drift apart.
int CMPMethodReportType::GetPageCount() const
{
    int count = m_errorFlag != 0 ? 1 : 0;
    for (int item = MPTable; item < MPSummaryItem; ++item)
        count += m_reportItems[static_cast<std::size_t>(item)] != 0 ? 1 : 0;
    return count;
}

// Turns a page number into an item by counting down over the items that are on. With no error, the
// table on, the first graph off and the second on, page 1 passes the table, skips the first graph
// and returns the second. A page outside the report gives kErrorItem.
int CMPMethodReportType::GetPageItem(int page) const
{
    // The error page takes number 0 and moves the other pages up by one, which the decrement
    // undoes before the search.
    if (m_errorFlag != 0) {
        if (page == 0)
            return kErrorItem;
        --page;
    }
    if (page < 0)
        return kErrorItem;
    for (int item = MPTable; item < MPSummaryItem; ++item) {
        // The count drops only for an item that is on, because the right side of && is not
        // evaluated for one that is off. Swapping the two tests would count skipped items as
        // pages.
        if (m_reportItems[static_cast<std::size_t>(item)] != 0 && page-- == 0)
            return item;
    }
    return kErrorItem;
}

// The table and the error page have kinds of their own; a graph's kind comes from what its plot
// shows, not from its position. Two graphs set to the same quantity therefore share a kind, which
// GetPageTitle has to tell apart.
int CMPMethodReportType::GetTitleKind(int page) const
{
    const int item = GetPageItem(page);
    if (item == MPTable)
        return 0;
    if (item == kErrorItem)
        return kErrorKind;
    return TitleKindOfPlot(m_plots[static_cast<std::size_t>(item - MPFirstGraph)].graphKind);
}

// Pages of the same kind are told apart by the number of such pages before them: three graphs of
// one kind get the plain title, then the title with 1, then with 2. The number depends on the
// items that are on, so switching one off can renumber later titles.
CStr CMPMethodReportType::GetPageTitle(int page) const
{
    const int kind = GetTitleKind(page);
    unsigned int earlier = 0;
    for (int before = 0; before < page; ++before)
        earlier += GetTitleKind(before) == kind ? 1 : 0;
    const CStr title = KindTitle(kind);
    if (earlier == 0)
        return title;
    return CStr(boost::wformat(L"%s %u") % title.ToWide() % earlier);
}

// Needs the state that DoInitReport leaves behind, since the error flag decides which item a page
// number means.
CReportDataItemBase* CMPMethodReportType::WritePage(int page, CReportModel& model, CReportTypeData* report,
                                                    GADList& isotherms, CReportDataItemBase* after)
{
    if (report == nullptr)
        return after;
    const int item = GetPageItem(page);
    // Tested before the isotherm count, so the error page can still be written when the list is
    // empty.
    if (item == kErrorItem)
        return DoError(report, model, after);
    if (isotherms.GetCount() == 0) {
        ErrorNoSampleData();
        return after;
    }
    if (item == MPTable)
        return WriteTablePage(model, report, after);
    return WriteGraphPage(item - MPFirstGraph, page, model, report, isotherms, after);
}

// Empties and refills each slot's values from data set 0, the sample, according to the slot's
// choice. An unused slot stays empty and does not count as a failure.
bool CMPMethodReportType::FillColumns()
{
    bool filled = true;
    for (int slot = 0; slot < CColumnArray::kColumnCount; ++slot) {
        CNumVector<double>& out = m_columns.values[static_cast<std::size_t>(slot)];
        out.SetSize(0);
        switch (m_columns.GetSelection()[static_cast<std::size_t>(slot)]) {
        // The getter stands to the left of && so that it runs even after an earlier slot has
        // failed. With the operands swapped, one failure would leave the later columns empty.
        case MPIncrementalVolumeColumn: filled = GetIncrementalPoreVolume(0, out) && filled; break;
        case MPCumulativeVolumeColumn: filled = GetCumulativePoreVolume(0, out) && filled; break;
        case MPVolumeDistributionColumn: filled = GetPoreVolumeDistribution(0, out) && filled; break;
        case MPIncrementalAreaColumn: filled = GetIncrementalSurfaceArea(0, out) && filled; break;
        case MPCumulativeAreaColumn: filled = GetCumulativeSurfaceArea(0, out) && filled; break;
        case MPAreaDistributionColumn: filled = GetSurfaceAreaDistribution(0, out) && filled; break;
        case MPBoundariesColumn: filled = GetBoundaries(0, out) && filled; break;
        case MPHydraulicRadiusColumn: filled = GetHydraulicRadius(0, out) && filled; break;
        default: break;
        }
    }
    return filled;
}

// Writes the equation, then the summary values, then the columns. Without a usable result, or when
// a column cannot be filled, the page ends after the equation with a message in place of the
// figures.
CReportDataItemBase* CMPMethodReportType::WriteTablePage(CReportModel& model, CReportTypeData* report,
                                                         CReportDataItemBase* after)
{
    CReportDataItemBase* last = after;
    {
        CReportParamTable equation(report, &last, CStr(kKindTexts[0]), kTableLeft, kTableRight, model);
        CStr formula;
        // Both types are tested here, so a third one would leave the formula text empty instead of
        // showing the wrong equation.
        if (m_thicknessType == CThicknessFunction::Halsey)
            formula = ThicknessFormulaText(m_halsey);
        else if (m_thicknessType == CThicknessFunction::HarkinsJura)
            formula = ThicknessFormulaText(m_harkins);
        equation.AddRow(CStr(), formula);
        const SMPResult* result = GetResult(0);
        // A single interval reaches from the origin to the first envelope thickness and has no
        // interval before it to compare with, so its increments are zero and there is nothing to
        // list.
        if (result == nullptr || result->valid == 0 || result->intervalCount <= 1) {
            equation.AddRow(CStr(), CStr(kNoResult));
            return last;
        }
        if (!FillColumns()) {
            equation.AddRow(CStr(), CStr(kMPColumnsFailed));
            return last;
        }
    }
    {
        CReportParamTable values(report, &last, CStr(), kTableLeft, kTableRight, model);
        const CStr areaUnit(kAreaUnit);
        // The result was checked in the block above, so it is read here without another test. The
        // input is tested on its own, and a missing one shows a factor of 0.
        values.AddNumberRow(kFirstSlopeRow, 4, GetResult(0)->firstSlopeArea, &areaUnit);
        values.AddNumberRow(kMPDensityRow, 7, GetInput(0) != nullptr ? GetInput(0)->densityConversion : 0.0);
    }

    // One table column per chosen quantity; no row reads past a column's values (a
    // boundaries column needs the boundary after its row).
    std::vector<int> used;
    // Starts at the largest value so that the first chosen column sets the row count and later
    // ones can only lower it.
    std::size_t rows = std::numeric_limits<std::size_t>::max();
    for (int slot = 0; slot < CColumnArray::kColumnCount; ++slot) {
        const int choice = m_columns.GetSelection()[static_cast<std::size_t>(slot)];
        if (choice == MPNoColumn)
            continue;
        used.push_back(slot);
        const std::size_t size = m_columns.values[static_cast<std::size_t>(slot)].GetCount();
        // Boundaries hold one value more than there are intervals: 5 boundaries make 4 rows, the
        // same as the 4 values of the other columns. The test for an empty column keeps the
        // unsigned subtraction from wrapping.
        rows = std::min(rows, choice == MPBoundariesColumn ? (size > 0 ? size - 1 : 0) : size);
    }
    // With no column chosen nothing has lowered the count, and it would still be the largest
    // value.
    if (used.empty())
        rows = 0;
    CReportColumnTable table(report, &last, CStr(), static_cast<std::uint16_t>(used.size()), kTableLeft, kTableRight,
                             model);
    // Table columns are numbered without gaps, while used[n] leads back to the slot: with slots 0
    // and 3 chosen, table column 1 reads slot 3.
    for (std::size_t n = 0; n < used.size(); ++n) {
        const auto column = static_cast<std::uint16_t>(n);
        const int choice = m_columns.GetSelection()[static_cast<std::size_t>(used[n])];
        table.SetColumnTitle(column, ColumnTitle(choice));
        if (STableColumnInfo* info = table.GetColumnInfo(column)) {
            info->SetAlignment(kColumnAlignRight);
            // Boundaries are written as ready text, so the fixed format with four decimals is set
            // for the other columns alone.
            if (choice != MPBoundariesColumn) {
                info->numberKind = kNumberFixed;
                info->decimals = 4;
            }
        }
        const CNumVector<double>& values = m_columns.values[static_cast<std::size_t>(used[n])];
        for (std::size_t r = 0; r < rows; ++r) {
            // Row r shows the interval from boundary r to r + 1. Row 0 begins at the origin, so
            // boundaries 0 and 3.5 give "0.000 -   3.500".
            if (choice == MPBoundariesColumn)
                table.AddText(column, CStr(boost::wformat(L"%0.3f - %7.3f") % values[r] % values[r + 1]));
            else
                table.AddNumber(column, values[r]);
        }
    }
    return table.GetTable();
}

// Draws the sample's curve on the left axis, then what the overlay choice adds: the other samples,
// the imported distributions, or a second quantity of the same sample on a right axis.
CReportDataItemBase* CMPMethodReportType::WriteGraphPage(int graphIndex, int page, CReportModel& model,
                                                         CReportTypeData* report, GADList& isotherms,
                                                         CReportDataItemBase* after)
{
    const MPPlotData& options = m_plots[static_cast<std::size_t>(graphIndex)];
    const int kind = GetTitleKind(page);
    // WritePage has already turned away the table and the error page, so the kind is 1 to 4 and
    // this index 0 to 3.
    const int axisGraph = kind - 1;
    CReportGraphData* graph = report->AddGraphItem();
    graph->SetRect(kGraphRect, true);
    LinkBelowOrAlone(*graph, after);
    graph->SetTitle(KindTitle(kind));

    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, kXAxis, Filled(kXAxisTitle, Label(SmallLength_T::Instance())));
    if (!options.IsXAutomatic()) {
        // Bounds are kept in the internal length unit and must be converted to the unit the axis
        // title names.
        const double low = LengthToDisplay(options.GetMinimum().X());
        const double high = LengthToDisplay(options.GetMaximum().X());
        // The range is handed over with the smaller bound first, and the direction goes into the
        // reversed mark: a minimum of 20 and a maximum of 5 give the range 5 to 20, drawn
        // reversed.
        if (high > low) {
            x->SetPresetRange(low, false, high, false);
            x->reversed = 0;
        } else {
            x->SetPresetRange(high, false, low, false);
            x->reversed = 1;
        }
    }
    GetGraphGridDefaults().SetXAxisGrid(*x);

    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, kYAxis, YAxisTitle(axisGraph));
    if (!options.IsYAutomatic()) {
        // The two distributions are quantities per length, so their bounds take the same
        // conversion that AddResultCurve applies to the values. Bounds and values must change
        // together, or the curve leaves the chosen range.
        const bool perLength = axisGraph == 1 || axisGraph == 3;
        const double low = options.GetMinimum().Y();
        const double high = options.GetMaximum().Y();
        y->SetPresetRange(perLength ? PerLengthToDisplay(low) : low, false, perLength ? PerLengthToDisplay(high) : high,
                          false);
        y->reversed = 0;
    }
    GetGraphGridDefaults().SetYAxisGrid(*y);
    graph->GetLegend().placement = kLegendPlacement;

    // The inputs, results and failure marks are kept for at most kMaxDataSets data sets, so
    // further isotherms get no curve.
    const int count = std::min(static_cast<int>(isotherms.GetCount()), static_cast<int>(kMaxDataSets));
    const GAD* sample = isotherms.GetAt(0);
    CRSGraphCurveData* sampleCurve = AddResultCurve(model, *graph, options, 0, 0, kXAxis, kYAxis);
    sampleCurve->SetTitle(sample != nullptr ? sample->GetSampleCaption() : CStr());

    const std::int32_t overlay = options.overlaySelection;
    if (overlay == MPOverlaySamples) {
        // Starts at 1 because the sample's curve is already there. The index serves as both colour
        // and data set, which gives each overlay a colour index of its own.
        for (int index = 1; index < count; ++index) {
            CRSGraphCurveData* curve = AddResultCurve(model, *graph, options, index, index, kXAxis, kYAxis);
            const GAD* isotherm = isotherms.GetAt(static_cast<std::uint16_t>(index));
            const CStr caption = isotherm != nullptr ? isotherm->GetSampleCaption() : CStr();
            // AddResultCurve leaves a failed overlay's curve without points; the mark before the
            // caption tells the reader why.
            curve->SetTitle(IsDataSetFailed(index) ? CStr(kFailedMark) + caption : caption);
        }
    } else if (overlay == MPImportedData && (axisGraph == 0 || axisGraph == 1)) {
        // The imported curves carry their own names, so the sample's curve is renamed after the
        // quantity it shows.
        sampleCurve->SetTitle(KindTitle(kind));
        const CSampleBase* owner = sample != nullptr ? sample->GetSample() : nullptr;
        // The cast gives null when the sample's report options are of another type; the graph then
        // keeps the sample's curve alone.
        const auto* reportOptions =
            owner != nullptr ? dynamic_cast<const CReportOptionsSubset*>(owner->GetReportOptions()) : nullptr;
        if (reportOptions != nullptr) {
            const CImportedPoreDataSetList& sets = reportOptions->GetImportedPoreDataSets();
            const int setCount = std::min(sets.GetCount(), kMaxImportedSets);
            for (int j = 0; j < setCount; ++j) {
                const CImportedPoreDataSet& set = sets.GetAt(j);
                CNumVector<double> sizes(static_cast<unsigned>(set.sizes.size()));
                CNumVector<double> increments(static_cast<unsigned>(set.increments.size()));
                std::copy(set.sizes.begin(), set.sizes.end(), sizes.GetData());
                std::copy(set.increments.begin(), set.increments.end(), increments.GetData());
                const CImportedPoreDistribution distribution(sizes, increments, set.startVolume, set.endVolume);
                // The numbering starts at 1 because the sample's curve has taken 0.
                CRSGraphCurveData* curve = AddGraphCurve(*graph, model, set.name, kXAxis, kYAxis,
                                                         static_cast<std::uint16_t>(j + 1), 0, false, 0);
                // The same length unit as the x axis is passed on, and the form follows the page:
                // cumulative on graph index 0, density on index 1.
                distribution.FillColumns(*curve,
                                         axisGraph == 0 ? CImportedPoreDistribution::CumulativeCurve
                                                        : CImportedPoreDistribution::DensityCurve,
                                         LengthUnits(), false, CImportedPoreDistribution::SumFromSmallest);
            }
        }
    } else if (overlay >= MPCumulativeVolume && overlay <= MPAreaDistribution) {
        // The overlay value is itself a plot kind, so it goes through the same mapping as the
        // page: overlay 5 gives title kind 4 and axis index 3, the area distribution.
        const int overlayKind = TitleKindOfPlot(overlay);
        CRSGraphAxisData* second = graph->AddAxis(kAxisRightY, kSecondYAxis, YAxisTitle(overlayKind - 1));
        second->reversed = 0;
        GetGraphGridDefaults().SetYAxisGrid(*second);
        // The second curve belongs to no stored plot, so a default one is made and given the
        // quantity. Its lines and points therefore follow the defaults, not this page's options.
        MPPlotData secondPlot;
        secondPlot.SetDefaults();
        secondPlot.graphKind = overlay;
        // Colour 1 with data set 0: the same sample again, told apart from its first curve by
        // colour and symbol.
        CRSGraphCurveData* curve = AddResultCurve(model, *graph, secondPlot, 1, 0, kXAxis, kSecondYAxis);
        curve->SetTitle(KindTitle(overlayKind));
    }
    return graph;
}

// Returns a curve even when there is no result to draw, with both columns empty, so the callers
// can set its title without a test. The plot kind in options picks the quantity, and the two axis
// ids decide which scale it is drawn against.
CRSGraphCurveData* CMPMethodReportType::AddResultCurve(CReportModel& model, CReportGraphData& graph,
                                                       const MPPlotData& options, int colour, int dataSet,
                                                       std::uint32_t xAxis, std::uint32_t yAxis)
{
    CDataSetColumn* xs = model.NewDataSetColumn()->GetObject();
    CDataSetColumn* ys = model.NewDataSetColumn()->GetObject();
    const SMPResult* result = GetResult(dataSet);
    // An overlay's failure mark alone is enough to leave its curve empty; for the sample, the
    // result decides.
    if ((dataSet == 0 || !IsDataSetFailed(dataSet)) && result != nullptr && result->valid != 0) {
        const std::vector<double>* values = &result->cumulativeVolume;
        bool perLength = false;
        switch (options.graphKind) {
        case MPVolumeDistribution: values = &result->volumeDistribution; perLength = true; break;
        case MPCumulativeArea: values = &result->cumulativeArea; break;
        case MPAreaDistribution: values = &result->areaDistribution; perLength = true; break;
        default: break;
        }
        // The result's vectors are longer than the number of intervals, so the copy is sized by
        // intervalCount. Plotting whole vectors would add zero points at the end.
        std::vector<double> xValues(result->intervalCount);
        std::vector<double> yValues(result->intervalCount);
        for (std::size_t j = 0; j < xValues.size(); ++j) {
            // Each value is plotted at the upper boundary of its interval, not at the middle.
            xValues[j] = LengthToDisplay(result->upperBoundary[j]);
            yValues[j] = perLength ? PerLengthToDisplay((*values)[j]) : (*values)[j];
        }
        xs->AppendValues(xValues.data(), xValues.size());
        ys->AppendValues(yValues.data(), yValues.size());
    }
    // The title made here holds the colour number and is a placeholder that the callers replace.
    CRSGraphCurveData* curve = graph.AddCurve(CStr(LoadFormat(kCurveTitle) % colour), xs, xAxis, ys, yAxis);
    curve->SetPointFlag(1);
    curve->Show();
    const bool lines = options.GetFlag(kPlotFirstCurves);
    const bool points = options.GetFlag(kPlotSecondCurves);
    // With neither lines nor points chosen the curve is hidden but stays in the graph.
    if (lines || points)
        curve->SetDrawMode(CurveDrawMode(options));
    else
        curve->Hide();
    curve->SetColor(CurveColorFromIndex(static_cast<std::uint32_t>(colour)));
    curve->SetLineStyle(0);
    curve->SetSymbol(CurveSymbolFromIndex(static_cast<std::uint16_t>(colour)));
    return curve;
}
