#pragma once
// CGasAdsLastPointStatusView: one compact line per port with the sample and the last
// reported point, under one header row; until a port has started the header and each
// port's line show the status message instead of the point columns.

#include "operation/analysis/gui/GasAdsStatusView.h"

class CGasAdsLastPointStatusView : public CGasAdsStatusView {
public:
    CGasAdsLastPointStatusView(CVXViewFrame* parent, int portCount, const std::vector<std::uint8_t>& ports,
                               COLORREF textColour, COLORREF backgroundColour);

protected:
    void DrawTitle(QPainter& painter, const QRect& block, const SPortData& data) override;
    int TopMargin(int lineHeight) const override;
    int DrawPortBlock(QPainter& painter, const QRect& block, const SPortData& data) override;
    void DrawDataRow(QPainter& painter, const QRect& row, const SPortData& data) override;
    virtual void DrawLastPointHeader(QPainter& painter, const QRect& row);
};
