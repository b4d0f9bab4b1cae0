// The graph of the BJH and Dollimore-Heal interactive editor: per data item the
// cumulative distribution on the left axis and its dlog(D) density on the right, of pore
// volume or of pore area, and for pore volume the imported distributions as well. The
// editor builds it once and refills it after every recalculation.
#include <utility>
#include <vector>

#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/framework/isodata/GADList.h"
#include "reports/model/graph/CurveDefaults.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/options/ImportedPoreDataSetList.h"
#include "reports/output/poredata/ImportedDataCurve.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/BJHUnitLabels.h"
#include "reports/poresize/PoreGraphLayout.h"

namespace {

constexpr unsigned int kVolumeGraphTitle = 3101;
constexpr unsigned int kAreaGraphTitle = 32900;  // in place of 3139
constexpr unsigned int kCumulativeCurve = 5271;
constexpr unsigned int kLogDensityCurve = 5272;

using NPoreGraphLayout::kXAxis;
using NPoreGraphLayout::kYAxis;
using NPoreGraphLayout::kSecondYAxis;
using NPoreGraphLayout::kGraphRect;

// The cumulative variant and the dlog(D) variant of the pair.
std::pair<int, int> Variants(bool volume)
{
    // The two numbers select what YAxisTitle and FillCurve produce: 0 and 2 for pore volume, 3 and
    // 5 for pore area. The first of the pair goes to the left axis, the second to the right.
    return volume ? std::pair{0, 2} : std::pair{3, 5};
}

void StartAtZero(CRSGraphAxisData& axis, std::uint32_t color)
{
    axis.reversed = 0;
    // The axis's own maximum is handed back unchanged, so the call gives a new value to the lower
    // end alone.
    axis.SetPresetRange(0.0, false, axis.maximum, true);
    axis.color = color;
    GetGraphGridDefaults().SetYAxisGrid(axis);
}

}  // namespace

// Builds axes, titles and empty curves; the points come later from UpdateInteractiveGraph. That
// method finds a curve by its position alone, so the order here is a contract: the cumulative
// curve and then the density curve of each data item, followed by the same pair for each imported
// set.
void CBJHBaseReportType::InitInteractiveGraph(bool volume, CReportModel& model, CReportGraphData& graph,
                                              const GADList& isotherms)
{
    const auto [first, second] = Variants(volume);
    graph.SetRect(kGraphRect, true);
    graph.SetTitle(CStr(volume ? kVolumeGraphTitle : kAreaGraphTitle));

    CRSGraphAxisData* x = graph.AddAxis(kAxisBottomX, kXAxis, CStr(u"X-Axis"));
    CRSGraphAxisData* y = graph.AddAxis(kAxisLeftY, kYAxis, CStr(u"Y-Axis"));
    CRSGraphAxisData* y2 = graph.AddAxis(kAxisRightY, kSecondYAxis, CStr(u"Y-Axis 2"));
    x->title = XAxisTitle();
    y->title = YAxisTitle(first);
    y2->title = YAxisTitle(second);
    x->SetPresetRange(0.0, true, x->maximum, true);
    x->linear = 0;
    GetGraphGridDefaults().SetXAxisGrid(*x);
    StartAtZero(*y, CurveColorFromIndex(0));
    StartAtZero(*y2, CurveColorFromIndex(1));

    const CStr cumulative = CStr(u" : ") + CStr(kCumulativeCurve);
    // The density caption has a placeholder for the pore label in its second form, while the
    // cumulative caption is used as it stands.
    const CStr density = CStr(u" : ") + NBJHUnits::Filled(kLogDensityCurve, NBJHUnits::PoreLabel(true));
    const auto addPair = [&](const CStr& name, int curveNumber) {
        // Both curves of a pair carry the same number and differ in the axis and in the last
        // argument, 0 for the cumulative curve and 1 for the density.
        const auto number = static_cast<std::uint16_t>(curveNumber);
        AddGraphCurve(graph, model, name + cumulative, kXAxis, kYAxis, number, 0, false, 0);
        AddGraphCurve(graph, model, name + density, kXAxis, kSecondYAxis, number, 0, false, 1);
    };
    const int count = GetDataItemCount(isotherms);
    for (int i = 0; i < count; ++i)
        addPair(ItemCaption(isotherms, i), i);

    const CImportedPoreDataSetList* imported = ImportedDistributions(isotherms);
    // Imported sets hold no area curves here, so they join the volume graph alone.
    // UpdateInteractiveGraph repeats this condition; change both together, or it will look for
    // curves that were not added.
    if (!volume || !IsInteractive() || !GetShowImportedData() || imported == nullptr)
        return;
    // Numbering goes on after the data items: with three items the first imported set gets number
    // 3, and its curves stand at positions 6 and 7.
    for (int j = 0; j < imported->GetCount(); ++j)
        addPair(imported->GetAt(j).name, count + j);
}

// Refills the graph in place. The variant must be the one InitInteractiveGraph was called with,
// since the curves keep the captions and axes they got there.
void CBJHBaseReportType::UpdateInteractiveGraph(bool volume, CReportGraphData& graph, const GADList& isotherms) const
{
    const auto [first, second] = Variants(volume);
    CRSGraphAxisData* x = graph.FindAxis(kXAxis);
    CRSGraphAxisData* y = graph.FindAxis(kYAxis);
    CRSGraphAxisData* y2 = graph.FindAxis(kSecondYAxis);
    // A graph without its right axis is not the editor's pair graph: its titles stay.
    if (x != nullptr && y != nullptr && y2 != nullptr) {
        x->title = XAxisTitle();
        y->title = YAxisTitle(first);
        y2->title = YAxisTitle(second);
    }

    std::vector<CRSGraphCurveData*> curves;
    // The curve list is flattened into pointers so that it can be addressed by index. The objects
    // still belong to the graph.
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    // Curves the graph lacks (its lists changed since it was built) are skipped.
    const auto curve = [&curves](int index) {
        // A null result goes straight into FillCurve for the data items, so FillCurve has to
        // accept it; the imported loop tests for it itself.
        return index >= 0 && static_cast<std::size_t>(index) < curves.size() ? curves[index] : nullptr;
    };

    const int count = GetDataItemCount(isotherms);
    for (int j = 0; j < count; ++j) {
        // Item j owns positions 2j and 2j + 1, so item 2 fills curves 4 and 5.
        FillCurve(curve(2 * j), first, j, j);
        FillCurve(curve(2 * j + 1), second, j, j);
    }

    const CImportedPoreDataSetList* imported = ImportedDistributions(isotherms);
    if (!volume || !IsInteractive() || !GetShowImportedData() || imported == nullptr)
        return;
    const CUnitsTypeList sizeUnits(SmallLength_T::Instance());
    const bool smooth = m_smoothDerivative != 0;
    for (int j = 0; j < imported->GetCount(); ++j) {
        // One distribution object serves both curves of the set and is made anew on each refill.
        const CImportedPoreDistribution distribution = MakeImportedDistribution(imported->GetAt(j));
        if (CRSGraphCurveData* cumulative = curve(2 * (count + j)))
            distribution.FillColumns(*cumulative, CImportedPoreDistribution::CumulativeCurve, sizeUnits, smooth,
                                     ImportedSumDirection());
        // A density does not depend on the end from which volumes are summed, so no direction is
        // passed here, unlike for the cumulative curve.
        if (CRSGraphCurveData* density = curve(2 * (count + j) + 1))
            distribution.FillColumns(*density, CImportedPoreDistribution::LogDensityCurve, sizeUnits, smooth);
    }
}
