/*
 * Paints a script's status strip straight from the status model, keeping only the two colours,
 * which are read once on construction. Draw lays out a text line and a progress bar in units of
 * the dialog font, so the strip scales with it. Here only a change of the service mode option asks
 * for a repaint.
 */
#include "service/gui/ScrStatusView.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/gui/QtText.h"
#include "instrument/config/InstConfigBase.h"
#include "service/gui/ScrWndStatus.h"
#include "ui/frames/DialogFonts.h"

namespace {

int LineHeight()
{
    // A negative external leading counts as 0, so a line is never lower than the font's height.
    const SDialogTextMetrics& metrics = GetDialogTextMetrics();
    return metrics.height + std::max(metrics.externalLeading, 0);
}

// Without a configuration the text is black and the background white.
COLORREF ForeColour(const CScrWndStatus& model) { return model.GetConfig() ? model.GetConfig()->GetForeColor() : 0; }
COLORREF BackColour(const CScrWndStatus& model)
{
    return model.GetConfig() ? model.GetConfig()->GetBackColor() : RGB(255, 255, 255);
}

}  // namespace

// QRect's right and bottom are the last pixels inside, hence the 1 added: a placement from 0 with
// width 100 has right 99 and passes 100.
CScrStatusView::CScrStatusView(CVXViewFrame* frame, const QRect& placement, CScrWndStatus& model)
    : CVXDrawView(frame, placement.left(), placement.top(), placement.right() + 1, placement.bottom() + 1,
                  BackColour(model)),
      m_textColour(ForeColour(model)),
      m_backColour(BackColour(model)),
      m_model(model)
{
}

QSize CScrStatusView::GetPreferredSize()
{
    const SDialogTextMetrics& metrics = GetDialogTextMetrics();
    // The bar in Draw ends at four line heights, which leaves 0.8 of a line below it.
    return QSize(86 * metrics.averageCharWidth, static_cast<int>(std::lround(LineHeight() * 6 * 0.8)));
}

COLORREF CScrStatusView::GetBarColour() const { return m_model.IsHeld() ? kHeldBarColour : kBarColour; }

void CScrStatusView::OnOptionChanged(int index, bool)
{
    if (index == kServiceModeOption)
        update();
}

void CScrStatusView::Draw(QPainter& painter)
{
    const int cw = GetDialogTextMetrics().averageCharWidth;
    const int lh = LineHeight();
    const int clientWidth = width();
    // A tenth of the width between margins of two characters: 680 pixels with characters of 8 give
    // (680 - 32) / 10 = 64.
    const int d = (clientWidth - 4 * cw) / 10;
    const int x0 = 2 * cw;

    painter.fillRect(rect(), ToQColor(m_backColour));
    painter.setPen(ToQColor(m_textColour));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(GetDialogFont());

    // One line of four cells: the two labels and their values. A label wider than its
    // half cell widens it, so that no text of ours is cut; each cell clips its text.
    const int top = lh / 2;
    const int bottom = lh + lh / 2;
    // Outside service mode the label is empty but keeps its half cell of d / 2, so the gap before
    // the step remains.
    const CStr stepLabel = IsOptionSet(kServiceModeOption) ? m_model.GetLabel(1) : CStr();
    const QFontMetrics metrics(GetDialogFont());
    const auto labelWidth = [&](const CStr& text) {
        return text.IsEmpty() ? d / 2 : std::max(d / 2, metrics.horizontalAdvance(ToQString(text)) + cw / 2);
    };
    const struct {
        int width;
        // The last cell asks for 10 * d, more than is left, so that the limit in the loop ends it
        // at the right margin.
        CStr text;
    } cells[] = {{labelWidth(m_model.GetLabel(0)), m_model.GetLabel(0)}, {4 * d, m_model.GetValue(0)},
                 {labelWidth(stepLabel), stepLabel}, {10 * d, m_model.GetValue(1)}};
    int x = x0;
    for (const auto& cell : cells) {
        const int right = std::min(x + cell.width, clientWidth - x0);
        painter.save();
        // In a very narrow window right can lie left of x; the width is then held at 0 instead of
        // going negative.
        painter.setClipRect(QRect(x, top, std::max(right - x, 0), bottom - top));
        painter.drawText(QRect(x, top, std::max(right - x, 0), bottom - top), Qt::AlignLeft | Qt::AlignVCenter,
                         ToQString(cell.text));
        painter.restore();
        x = right;
    }

    // The corner points are both inside the rectangle, hence the 1 taken off: with a line height
    // of 20 the bar covers rows 40 to 79, two lines.
    const QRect bar(QPoint(x0, 2 * lh), QPoint(clientWidth - x0 - 1, 4 * lh - 1));
    DrawProgressBar(painter, bar, GetBarColour(), m_model.GetPercentText(), m_model.GetPercent());
}
