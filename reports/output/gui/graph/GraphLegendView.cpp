/*
 * Lays out and draws one legend entry per distinct curve title and style, and runs the legend's
 * dialog. Measure has to run before Draw: it makes the curve views store their entry sizes and
 * keeps the laid-out block in m_block, and Draw places the entries from both. Both methods pick
 * their entries through CountedEntries, so they agree as long as the curves do not change in
 * between.
 */
#include "reports/output/gui/graph/GraphLegendView.h"

#include <QPainter>

#include "reports/model/graph/GraphLegend.h"
#include "reports/output/gui/graph/GraphCurveView.h"
#include "reports/output/gui/graph/GraphDialogRun.h"
#include "reports/output/gui/graph/GraphLegendDlg.h"

CRSGraphLegendView::CRSGraphLegendView(SGraphLegend* legend, std::vector<std::shared_ptr<CRSGraphCurveView>> views)
    : m_legend(legend), m_views(std::move(views))
{
}

CRSGraphLegendView::~CRSGraphLegendView() = default;

std::vector<CRSGraphCurveView*> CRSGraphLegendView::CountedEntries() const
{
    std::vector<CRSGraphCurveView*> counted;
    for (std::size_t i = 0; i < m_views.size(); ++i) {
        CRSGraphCurveView* view = m_views[i].get();
        if (!view || view->IsUntitled() || view->GetPointCount() == 0)
            continue;
        bool first = true;
        // Compares with the views before i alone, so of curves 0, 1 and 2 with the same title and
        // style just curve 0 can get the entry.
        for (std::size_t k = 0; k < i && first; ++k)
            first = !(m_views[k] && !m_views[k]->IsUntitled() && m_views[k]->SameAs(*view));
        if (first)
            counted.push_back(view);
    }
    return counted;
}

std::vector<SLegendEntrySize> CRSGraphLegendView::EntrySizes(const std::vector<CRSGraphCurveView*>& entries) const
{
    std::vector<SLegendEntrySize> sizes;
    sizes.reserve(entries.size());
    // These are the sizes each view stored when it was last measured. The total width is taken
    // because linked entries are drawn to the right of a curve's own.
    for (const CRSGraphCurveView* view : entries)
        sizes.push_back({view->GetLegendTotalWidth(), view->GetLegendHeight()});
    return sizes;
}

void CRSGraphLegendView::Measure(QPainter& dc, std::int32_t availableWidth, std::int32_t& height,
                                 std::int32_t& width)
{
    m_block = {};
    height = width = 0;
    // A null legend is read as mode 0, and the font access below relies on that mode not being
    // shown.
    const std::uint8_t mode = m_legend ? m_legend->placement : 0;
    if (!LegendPlacement(mode).shown)
        return;
    const std::vector<CRSGraphCurveView*> entries = CountedEntries();
    SReportFont font = m_legend->font;
    font.Select(dc);
    for (CRSGraphCurveView* view : entries) {
        // The two flags are not used here; the call is made for the sizes the view stores.
        bool shown = false;
        bool linkedShown = false;
        view->Measure(dc, shown, linkedShown);
    }
    font.Unselect(dc);
    m_block = MeasureLegend(mode, EntrySizes(entries), availableWidth);
    height = m_block.height;
    width = m_block.width;
}

void CRSGraphLegendView::Draw(QPainter& dc, std::int32_t x, std::int32_t y)
{
    const std::uint8_t mode = m_legend ? m_legend->placement : 0;
    if (!LegendPlacement(mode).shown)
        return;
    const std::vector<CRSGraphCurveView*> entries = CountedEntries();
    const std::vector<SPixelPoint> places = PlaceLegendEntries(mode, m_block, EntrySizes(entries), x, y);
    SReportFont font = m_legend->font;
    font.Select(dc);
    // Stops at the shorter list, so an entry without a place is not drawn.
    for (std::size_t k = 0; k < entries.size() && k < places.size(); ++k)
        entries[k]->Draw(dc, places[k].x, places[k].y);
    font.Unselect(dc);
}

int CRSGraphLegendView::EditLegend(CModalDlgManager& manager)
{
    // 0 equals QDialog::Rejected, so to the caller a missing legend looks like a cancelled dialog.
    if (!m_legend)
        return 0;
    return RunDialogAndStore(manager, new CRSGraphLegendDlg(*m_legend, manager.GetDialogOwner()), *m_legend);
}
