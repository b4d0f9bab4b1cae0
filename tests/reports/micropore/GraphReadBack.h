#pragma once
// Reads back the graphs the report types put on a page: the curves in order and an
// axis by its id.

#include <cstdint>
#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/model/graph/ReportGraphData.h"

namespace graph_read_back {

inline std::vector<CRSGraphCurveData*> Curves(CReportGraphData& graph)
{
    std::vector<CRSGraphCurveData*> curves;
    for (auto& node : graph.GetCurves())
        curves.push_back(node.GetObject());
    return curves;
}

// Null when the graph has no axis of the id.
inline CRSGraphAxisData* Axis(CReportGraphData& graph, std::uint32_t id)
{
    for (auto& node : graph.GetAxes())
        if (node.GetObject()->id == id)
            return node.GetObject();
    return nullptr;
}

}  // namespace graph_read_back
