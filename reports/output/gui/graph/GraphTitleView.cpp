/*
 * Measures and draws a title line with centred subtitle lines below it, and runs the dialog that
 * edits the title. Measure stores the sizes that Draw positions the block with, so it has to run
 * first, and again after a text or font changes; Draw also needs the rectangle from SetRect.
 */
#include "reports/output/gui/graph/GraphTitleView.h"

#include <QPainter>
#include <QStringList>
#include <algorithm>

#include "core/gui/QtText.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/output/gui/graph/GraphDialogRun.h"
#include "reports/output/gui/graph/GraphPens.h"
#include "reports/output/gui/graph/GraphTitleDlg.h"

namespace {

QString ItemText(const CReportTextData* item) { return item ? ToQString(item->GetText()) : QString(); }

// An empty subtitle has no lines: the block is the title line alone.
QStringList SubtitleLines(const CReportTextData* subtitle)
{
    const QString text = ItemText(subtitle);
    // Without the test, split would return one empty string for an empty text, and Measure would
    // add a line's height for it.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

}  // namespace

CRSGraphTitleView::CRSGraphTitleView(CReportTextData* title, CReportTextData* subtitle)
    : m_title(title), m_subtitle(subtitle)
{
}

void CRSGraphTitleView::Measure(QPainter& dc, bool& heightChanged, bool& widthChanged)
{
    // Both sizes start at 0, so the first measure reports a change for a block of any size.
    const std::int32_t oldHeight = m_blockHeight;
    const std::int32_t oldWidth = m_blockWidth;

    m_titleWidth = 0;
    std::int32_t h = 0;
    if (m_title) {
        SReportFont font = m_title->GetFont();
        font.Select(dc);
        m_titleWidth = dc.fontMetrics().horizontalAdvance(ItemText(m_title));
        // A title with empty text still takes this height; a null title leaves h at 0. A height of
        // 20 gives a title line of 25 + 5 = 30, and 18 gives 22 + 4 = 26, as each division rounds
        // down.
        h = dc.fontMetrics().height();
        font.Unselect(dc);
    }
    // A little room above and below the title's own height.
    m_titleLineHeight = h * 5 / 4 + h / 4;

    m_subtitleWidth = 0;
    std::int32_t subtitleHeight = 0;
    const QStringList lines = SubtitleLines(m_subtitle);
    if (!lines.isEmpty()) {
        // There are lines only when m_subtitle is not null, so it needs no check of its own.
        SReportFont font = m_subtitle->GetFont();
        font.Select(dc);
        for (const QString& line : lines) {
            subtitleHeight += dc.fontMetrics().height();
            m_subtitleWidth = std::max(m_subtitleWidth, dc.fontMetrics().horizontalAdvance(line));
        }
        font.Unselect(dc);
    }

    m_blockHeight = subtitleHeight + m_titleLineHeight;
    m_blockWidth = std::max(m_titleWidth, m_subtitleWidth);
    heightChanged = m_blockHeight != oldHeight;
    widthChanged = m_blockWidth != oldWidth;
}

void CRSGraphTitleView::SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_rect = {left, top, right, bottom};
}

void CRSGraphTitleView::Draw(QPainter& dc, std::int32_t lift)
{
    // With the bottom at 200, a block height of 70 and a lift of 10, the title starts at 120. The
    // rectangle's top plays no part, so a tall block can rise above it.
    const std::int32_t y0 = m_rect.bottom - m_blockHeight - lift;
    if (m_title) {
        SReportFont font = m_title->GetFont();
        font.Select(dc);
        // Centres with the width from Measure: edges 100 and 500 and a width of 200 put the text
        // at x 200.
        DrawTextAt(dc, (m_rect.left + m_rect.right - m_titleWidth) / 2, y0, ItemText(m_title));
        font.Unselect(dc);
    }
    const QStringList lines = SubtitleLines(m_subtitle);
    if (lines.isEmpty())
        return;
    SReportFont font = m_subtitle->GetFont();
    font.Select(dc);
    std::int32_t y = y0 + m_titleLineHeight;
    for (const QString& line : lines) {
        // The line is measured again here because m_subtitleWidth holds just the widest line.
        DrawTextAt(dc, (m_rect.left + m_rect.right - dc.fontMetrics().horizontalAdvance(line)) / 2, y, line);
        y += dc.fontMetrics().height();
    }
    font.Unselect(dc);
}

int CRSGraphTitleView::EditTitle(CModalDlgManager& manager)
{
    if (!m_title)
        return 0;
    // Store changes the text item but not the sizes kept here, so Measure has to run again before
    // the next Draw.
    return RunDialogAndStore(manager, new CRSGraphTitleDlg(*m_title, manager.GetDialogOwner()), *m_title);
}
