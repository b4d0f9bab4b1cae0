#pragma once
// CGasAdsLiveGraphStatusView: one line per port for the header of an analysis window beside
// its live graph: title, progress (phase and point, once started) and message.

#include "operation/analysis/gui/GasAdsStatusView.h"

class CGasAdsLiveGraphStatusView : public CGasAdsStatusView {
public:
    CGasAdsLiveGraphStatusView(CVXViewFrame* parent, int portCount, const std::vector<std::uint8_t>& ports,
                               COLORREF textColour, COLORREF backgroundColour);

    // The phase and the point count of a started port ("Adsorption, point 7 of 20"); empty
    // before the start.
    static CStr ProgressText(const SPortData& data);

protected:
    void DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) override;
    int DrawMessageLine(QPainter& painter, const QRect& line, const SPortData& data) override;
    int TopMargin(int lineHeight) const override;
    int DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) override;
};
