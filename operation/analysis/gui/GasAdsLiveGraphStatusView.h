#pragma once
// CGasAdsLiveGraphStatusView: one title and message line per port, for the header of an
// analysis window beside its live graph.

#include "operation/analysis/gui/GasAdsStatusView.h"

class CGasAdsLiveGraphStatusView : public CGasAdsStatusView {
public:
    CGasAdsLiveGraphStatusView(CVXViewFrame* parent, int portCount, const std::vector<std::uint8_t>& ports,
                               COLORREF textColour, COLORREF backgroundColour);

protected:
    void DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) override;
    int DrawMessageLine(QPainter& painter, const QRect& line, const SPortData& data) override;
    int TopMargin(int lineHeight) const override;
    int DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) override;
};
