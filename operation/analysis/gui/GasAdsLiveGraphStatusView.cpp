#include "operation/analysis/gui/GasAdsLiveGraphStatusView.h"

#include <QPainter>

#include "core/text/Format.h"

namespace {

constexpr unsigned kLiveGraphPortTitle = 8207;
constexpr unsigned kProgressFormat = 36300;
// Character widths of the title cell and of the progress cell beside it.
constexpr int kTitleChars = 9;
constexpr int kProgressChars = 28;

}  // namespace

CGasAdsLiveGraphStatusView::CGasAdsLiveGraphStatusView(CVXViewFrame* parent, int portCount,
                                                       const std::vector<std::uint8_t>& ports, COLORREF textColour,
                                                       COLORREF backgroundColour)
    : CGasAdsStatusView(parent, portCount, ports, textColour, backgroundColour) {}

int CGasAdsLiveGraphStatusView::TopMargin(int lineHeight) const { return lineHeight / 8; }

void CGasAdsLiveGraphStatusView::DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) {
    const QRect cell(block.left(), block.top(), kTitleChars * CharWidth(), LineHeight());
    DrawText(painter, cell, LoadFormat(kLiveGraphPortTitle) % (data.port + 1), Qt::AlignHCenter | Qt::TextSingleLine);
}

int CGasAdsLiveGraphStatusView::DrawMessageLine(QPainter& painter, const QRect& line, const SPortData& data) {
    DrawText(painter, line, MessageText(data), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap);
    return line.top() + line.height();
}

CStr CGasAdsLiveGraphStatusView::ProgressText(const SPortData& data) {
    if (data.phase < 1 || data.phaseText.IsEmpty()) return CStr();
    if (data.pointText.IsEmpty()) return data.phaseText;
    return CStr(LoadFormat(kProgressFormat) % data.phaseText.ToWide() % data.pointText.ToWide());
}

// One line: the port's title, once its analysis has started how far it is (phase and
// point), then its message.
int CGasAdsLiveGraphStatusView::DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) {
    painter.save();
    const int lineHeight = LineHeight();
    DrawTitle(painter, block, data);
    int left = block.left() + kTitleChars * CharWidth();
    if (const CStr progress = ProgressText(data); !progress.IsEmpty()) {
        const int width = kProgressChars * CharWidth();
        DrawText(painter, QRect(left, block.top(), width, lineHeight), progress,
                 Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine);
        left += width;
    }
    DrawMessageLine(painter, QRect(left, block.top(), block.left() + block.width() - left, lineHeight), data);
    painter.restore();
    return lineHeight;
}
