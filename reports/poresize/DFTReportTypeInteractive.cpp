// What the interactive DFT editor's graphs take from the report type: the dual sample's
// isotherm with its mask, the combined result graph with the imported distributions, and
// the smoothing graph over the candidates.
#include <algorithm>
#include <vector>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/range/PointBounds.h"
#include "reports/fits/FitPageParts.h"
#include "reports/framework/isodata/GAD.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/output/poredata/ImportedDataCurve.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "reports/poresize/PoreGraphLayout.h"
#include "sample/base/SampleBase.h"

namespace {

// The third page of every DFT type is its cumulative result graph.
constexpr std::uint16_t kCombinedGraphPage = 2;
using NPoreGraphLayout::kXAxis;
using NPoreGraphLayout::kYAxis;
using NPoreGraphLayout::kSecondYAxis;
// Endings for the names of an imported set's two curves: the set's name, a colon and one of these
// texts.
constexpr unsigned int kCumulativeName = 7568;
constexpr unsigned int kDerivativeName = 7577;

// Null when the list has fewer than three pages or when the third is no result graph, so callers
// have to test the pointer before using it.
CDFTResultGraph* CombinedGraph(const CBaseReportList& pages)
{
    return pages.GetCount() > kCombinedGraphPage ? dynamic_cast<CDFTResultGraph*>(pages.GetAt(kCombinedGraphPage))
                                                 : nullptr;
}

// The imported distributions of the sample's report options; null without them.
const CImportedPoreDataSetList* ImportedSets(const GADList& isotherms)
{
    // The first isotherm in the list stands for the sample itself. Each step passes a null on, so
    // an empty list, an isotherm without a sample or options of another class all end in null.
    const GAD* sample = isotherms.GetCount() > 0 ? isotherms.GetAt(0) : nullptr;
    const CSampleBase* owner = sample != nullptr ? sample->GetSample() : nullptr;
    const auto* options =
        owner != nullptr ? dynamic_cast<const CReportOptionsSubset*>(owner->GetReportOptions()) : nullptr;
    // The address points into the sample's own options, so it is valid only as long as those live
    // and must not be kept beyond the call.
    return options != nullptr ? &options->GetImportedPoreDataSets() : nullptr;
}

}  // namespace

void CDFTReportType::FillDualIsothermCurve(CRSGraphCurveData& curve, CReportModel& model) const
{
    // Cleared before the test for points, so that coordinates from an earlier fill do not stay in
    // the graph when there is no dual sample any more.
    for (std::size_t slot : {kSlotX, kSlotY})
        if (CDataSetColumn* column = curve.GetColumn(slot))
            column->Clear();
    if (m_dualPoints.empty())
        return;
    std::vector<double> x;
    std::vector<double> y;
    // Only the plotted values are converted to display units. The mask further down tests the
    // stored pressure, because it is compared with the range's own limits.
    for (const auto& [pressure, quantity] : m_dualPoints) {
        x.push_back(NFitPages::Quantity<DPressureRel>(pressure).GetDisplayValue());
        y.push_back(NFitPages::Quantity<DVolumeAds>(quantity).GetDisplayValue());
    }
    if (CDataSetColumn* column = curve.GetColumn(kSlotX))
        column->AppendValues(x.data(), x.size());
    if (CDataSetColumn* column = curve.GetColumn(kSlotY))
        column->AppendValues(y.data(), y.size());
    if (x.empty())
        return;
    CDataSetColumn* mask = curve.GetColumn(kSlotSelection);
    // The first fill creates the mask column in the model and attaches it to the curve on the x
    // column's axis; later fills find it there and reuse it.
    if (mask == nullptr) {
        mask = model.NewDataSetColumn()->GetObject();
        curve.SetColumn(kSlotSelection, mask, curve.GetAxisId(kSlotX));
    }
    mask->Clear();
    // One exclusion flag per kept dual point (LoadDualSample), so flag i is point i's.
    std::vector<double> flags;
    // Every point gets a flag, also those outside the range, so that row i of the mask belongs to
    // row i of x and y. With a range of 0.05 to 0.3, points at 0.01, 0.1 and 0.2 and exclusions 0,
    // 0, 1, the mask becomes 0, 1, 0.
    for (std::size_t i = 0; i < m_dualPoints.size(); ++i) {
        const double pressure = m_dualPoints[i].first;
        const bool inside =
            IsWithinAtStoredPrecision(pressure, m_dualRelativePressure.GetMin(), m_dualRelativePressure.GetMax());
        // A point without an entry in the exclusion list counts as not excluded.
        const bool excluded = i < m_dualExclusions.size() && m_dualExclusions[i] != 0;
        flags.push_back(inside && !excluded ? 1.0 : 0.0);
    }
    mask->AppendValues(flags.data(), flags.size());
}

// The combined graph's own curves are built first and the imported ones follow in pairs,
// cumulative before derivative. FillResultGraph finds them by that order, counting from the end,
// so a change to the order or to the number per set has to be made in both.
void CDFTReportType::AddImportedPoreCurves(CReportModel& model, CReportGraphData& graph, const GADList& isotherms)
{
    if (CDFTResultGraph* combined = CombinedGraph(*m_subReports))
        combined->BuildInteractiveGraph(model, graph, *this, isotherms);
    const CImportedPoreDataSetList* sets = ImportedSets(isotherms);
    if (!IsPoreWidthType() || !IsInteractive() || !GetShowImportedData() || sets == nullptr)
        return;
    // Both curves of a set share one number, which continues after the combined graph's curves.
    // With 4 curves present and 2 sets, the sets get the numbers 4 and 5, while their curves take
    // positions 4 to 7.
    const auto before = static_cast<int>(graph.GetCurves().GetCount());
    for (int i = 0; i < sets->GetCount(); ++i) {
        const CStr& name = sets->GetAt(i).name;
        const auto number = static_cast<std::uint16_t>(before + i);
        // The cumulative curve uses the first y axis and the derivative the second, since the two
        // are different quantities.
        AddGraphCurve(graph, model, name + CStr(u" : ") + CStr(kCumulativeName), kXAxis, kYAxis, number, 0, false, 0);
        AddGraphCurve(graph, model, name + CStr(u" : ") + CStr(kDerivativeName), kXAxis, kSecondYAxis, number, 0,
                      false, 1);
    }
}

bool CDFTReportType::FillResultGraph(CReportGraphData& graph, const GADList& isotherms) const
{
    const CDFTResultGraph* combined = CombinedGraph(*m_subReports);
    if (combined == nullptr)
        return false;
    // Filled before the test for completeness, so results that already exist are drawn while the
    // calculation is still going on.
    combined->FillInteractiveCurves(*this, graph, m_results);
    const CImportedPoreDataSetList* sets = ImportedSets(isotherms);
    // Apart from completeness these are the conditions under which AddImportedPoreCurves adds its
    // curves. They have to stay the same, or the last curves of the graph would be taken for
    // imported ones. Leaving here still returns true, because the result curves were filled.
    if (!IsPoreWidthType() || !IsInteractive() || !GetShowImportedData() || sets == nullptr ||
        !IsCalculationComplete(isotherms))
        return true;
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    const int c = static_cast<int>(curves.size());
    const int n = sets->GetCount();
    // A position outside the graph's curves (the list changed since the graph was built)
    // is skipped.
    const auto curve = [&curves, c](int index) { return index >= 0 && index < c ? curves[index] : nullptr; };
    const CUnitsTypeList sizeUnits(SmallLength_T::Instance());
    // The imported pairs are the last 2n curves. With c = 8 and n = 2, set 0 has positions 4 and
    // 5, and set 1 has 6 and 7.
    for (int i = 0; i < n; ++i) {
        const CImportedPoreDistribution distribution = MakeImportedDistribution(sets->GetAt(i));
        if (CRSGraphCurveData* cumulative = curve(c - 2 * n + 2 * i))
            distribution.FillColumns(*cumulative, CImportedPoreDistribution::CumulativeCurve, sizeUnits, false,
                                     CImportedPoreDistribution::SumFromSmallest);
        if (CRSGraphCurveData* density = curve(c - 2 * n + 2 * i + 1))
            distribution.FillColumns(*density, CImportedPoreDistribution::DensityCurve, sizeUnits, false);
    }
    return true;
}

// Sets up the graph only; the values come from FillSmoothingGraph, which needs the curves built
// here.
void CDFTReportType::AddSmoothingGraph(CReportModel& model, CReportGraphData& graph) const
{
    if (m_smoothingGraph)
        m_smoothingGraph->BuildGraph(model, graph);
}

void CDFTReportType::FillSmoothingGraph(CReportGraphData& graph) const
{
    // Passes on whatever candidates are computed so far, so it can be called again after each
    // interactive fit to bring the graph up to date.
    if (m_smoothingGraph)
        m_smoothingGraph->Update(graph, m_candidates);
}
