/*
 * Adds a graph item to a DFT report page, gives it its rectangle and links it to the item before
 * it, if there is one.
 */
#include "reports/poresize/DFTGraphPlacement.h"

#include "reports/fits/FitPageParts.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/poresize/PoreGraphLayout.h"

namespace NDFTGraphs {

namespace {

using NPoreGraphLayout::kGraphRect;
constexpr std::int32_t kLinkedGraphBottom = 630;

}  // namespace

CReportGraphData* AddPlacedGraph(CReportTypeData* page, CReportDataItemBase* after)
{
    if (page == nullptr)
        return nullptr;
    CReportGraphData* graph = page->AddGraphItem();
    // A copy, so that the lower bottom edge of a linked graph does not alter the layout shared
    // with other pages.
    SReportRect rect = kGraphRect;
    if (after != nullptr)
        rect.bottom = kLinkedGraphBottom;
    graph->SetRect(rect, true);
    NFitPages::LinkBelowOrAlone(*graph, after);
    return graph;
}

}  // namespace NDFTGraphs
