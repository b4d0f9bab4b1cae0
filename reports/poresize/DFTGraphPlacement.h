#pragma once
// Where a DFT graph page puts its graph: across the page (75 to 775), 650 high when it
// opens the page, 630 below another item, to which it is linked.

class CReportDataItemBase;
class CReportGraphData;
class CReportTypeData;

namespace NDFTGraphs {

// A new graph item of the page, placed and linked; null without a page.
CReportGraphData* AddPlacedGraph(CReportTypeData* page, CReportDataItemBase* after);

}  // namespace NDFTGraphs
