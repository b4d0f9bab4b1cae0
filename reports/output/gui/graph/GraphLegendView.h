#pragma once
// CRSGraphLegendView: a graph's legend: one entry per distinct titled curve that has
// points, measured and drawn in the legend font and laid out by the legend's placement mode
// (stacked, one row or a grid); and the legend dialog.
//
// Every layout measures its entries in the legend font, the grid too: a grid laid out with
// sizes measured elsewhere (or never) would put its entries over each other.

#include <cstdint>
#include <memory>
#include <vector>

#include "reports/output/graph/LegendLayout.h"

class CModalDlgManager;
class CRSGraphCurveView;
struct SGraphLegend;
class QPainter;

class CRSGraphLegendView {
public:
    CRSGraphLegendView(SGraphLegend* legend, std::vector<std::shared_ptr<CRSGraphCurveView>> views);
    ~CRSGraphLegendView();

    // The legend's size when it may take availableWidth (a grid fills it with columns).
    void Measure(QPainter& dc, std::int32_t availableWidth, std::int32_t& height, std::int32_t& width);
    // The legend at (x, y), moved left or up by its size where the mode anchors it so.
    void Draw(QPainter& dc, std::int32_t x, std::int32_t y);

    // Runs the legend dialog; on OK the placement and font go into the legend record.
    int EditLegend(CModalDlgManager& manager);

    // The curve views that get an entry: titled, the first of their title and style, and
    // with points.
    std::vector<CRSGraphCurveView*> CountedEntries() const;
    const SLegendBlock& GetBlock() const { return m_block; }

private:
    std::vector<SLegendEntrySize> EntrySizes(const std::vector<CRSGraphCurveView*>& entries) const;

    SGraphLegend* m_legend;
    std::vector<std::shared_ptr<CRSGraphCurveView>> m_views;
    SLegendBlock m_block;
};
