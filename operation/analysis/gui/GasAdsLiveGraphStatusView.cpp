#include "operation/analysis/gui/GasAdsLiveGraphStatusView.h"

#include <QPainter>

#include "core/text/Format.h"

namespace {

constexpr unsigned kPortTitle = 8207;

}  // namespace

CGasAdsLiveGraphStatusView::CGasAdsLiveGraphStatusView(CVXViewFrame* parent, int portCount,
                                                       const std::vector<std::uint8_t>& ports, COLORREF textColour,
                                                       COLORREF backgroundColour)
    : CGasAdsStatusView(parent, portCount, ports, textColour, backgroundColour) {}

int CGasAdsLiveGraphStatusView::TopMargin(int lineHeight) const { return lineHeight / 8; }

void CGasAdsLiveGraphStatusView::DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) {
    const QRect cell(block.left(), block.top(), 9 * CharWidth(), LineHeight());
    DrawText(painter, cell, LoadFormat(kPortTitle) % (data.port + 1), Qt::AlignHCenter | Qt::TextSingleLine);
}

int CGasAdsLiveGraphStatusView::DrawMessageLine(QPainter& painter, const QRect& line, const SPortData& data) {
    DrawText(painter, line, MessageText(data), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return line.top() + line.height();
}

int CGasAdsLiveGraphStatusView::DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) {
    painter.save();
    const int lineHeight = LineHeight();
    DrawTitle(painter, block, data);
    const int left = block.left() + 9 * CharWidth();
    DrawMessageLine(painter, QRect(left, block.top(), block.left() + block.width() - left, lineHeight), data);
    painter.restore();
    return lineHeight;
}
