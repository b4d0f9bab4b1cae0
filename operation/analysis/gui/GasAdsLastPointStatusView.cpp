#include "operation/analysis/gui/GasAdsLastPointStatusView.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/gui/QtText.h"
#include "core/text/Format.h"
#include "operation/analysis/gui/StatusSampleText.h"
#include "operation/analysis/gui/StatusViewDrawing.h"

namespace {

constexpr int kCentred = Qt::AlignCenter | Qt::TextSingleLine;
constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;

// The cells from the second column to the row's right edge, merged.
QRect MergedCell(const QRect& firstCell, const QRect& row) {
    return RectFromEdges(firstCell.left() + firstCell.width(), row.top(), row.left() + row.width(),
                         row.top() + row.height());
}

}  // namespace

CGasAdsLastPointStatusView::CGasAdsLastPointStatusView(CVXViewFrame* parent, int portCount,
                                                       const std::vector<std::uint8_t>& ports, COLORREF textColour,
                                                       COLORREF backgroundColour)
    : CGasAdsStatusView(parent, portCount, ports, textColour, backgroundColour) {}

int CGasAdsLastPointStatusView::TopMargin(int lineHeight) const { return lineHeight / 8; }

void CGasAdsLastPointStatusView::DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) {
    const QRect cell(block.left(), block.top(), 2 * CharWidth(), 2 * LineHeight());
    // The first port's number stands beside its data row, below the header.
    const int vertical = IsFirstShownPort(data) ? Qt::AlignBottom : Qt::AlignTop;
    DrawText(painter, cell, MakeFormat(CStr(u"%d")) % (data.port + 1), Qt::AlignHCenter | vertical | Qt::TextSingleLine);
}

void CGasAdsLastPointStatusView::DrawLastPointHeader(QPainter& painter, const QRect& row) {
    DrawText(painter, RectFromEdges(CharWidth(), row.top(), row.left(), row.top() + row.height()),
             GetLabel(kPortHeader), kCentred);
    const QRect first = Cell(row, 0);
    DrawText(painter, first, GetLabel(kSampleHeader), kCentred);
    if (!AnyPortStarted()) {
        DrawText(painter, MergedCell(first, row), GetLabel(kIdleHeader), kLeft);
        return;
    }
    static constexpr int kHeaders[6] = {kPointHeader,    kPressureHeader, kRelativePressureHeader,
                                        kQuantityHeader, kPoHeader,       kTimeHeader};
    for (int k = 1; k < 7; ++k) DrawText(painter, Cell(row, k), GetLabel(kHeaders[k - 1]), kCentred);
}

void CGasAdsLastPointStatusView::DrawDataRow(QPainter& painter, const QRect& row, const SPortData& data) {
    const QRect first = Cell(row, 0);
    DrawText(painter, first, FittedSamplePath(QFontMetrics(painter.font()), first.width(), data.sampleText), kCentred);
    if (!AnyPortStarted()) {
        DrawText(painter, MergedCell(first, row), data.message, kLeft);
        return;
    }
    const CStr* texts[6] = {&data.pointText,    &data.pressureText, &data.relativePressureText,
                            &data.quantityText, &data.poText,       &data.timeText};
    for (int k = 1; k < 7; ++k) DrawText(painter, Cell(row, k), *texts[k - 1], kCentred);
}

int CGasAdsLastPointStatusView::DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) {
    painter.save();
    const int lineHeight = LineHeight();
    const int left = block.left() + 3 * CharWidth();
    const int right = block.left() + block.width();
    DrawTitle(painter, block, data);
    int top = block.top();
    if (IsFirstShownPort(data)) {
        DrawLastPointHeader(painter, RectFromEdges(left, top, right, top + lineHeight));
        top += lineHeight;
    }
    DrawDataRow(painter, RectFromEdges(left, top, right, top + lineHeight), data);
    painter.restore();
    return top + lineHeight - block.top();
}
