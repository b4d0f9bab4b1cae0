#pragma once
// CRSGraphOverlayView: draws one overlay line of a graph over the plot: a fitted model as a
// function across the x scale, or a vertical line at an x value, in the overlay's colour
// and pen style.

#include "reports/output/pages/PixelRect.h"

class CRSGraphAxisView;
class CRSGraphOverlayData;
class QPainter;

class CRSGraphOverlayView {
public:
    CRSGraphOverlayView(CRSGraphOverlayData* overlay, CRSGraphAxisView* xAxis, CRSGraphAxisView* yAxis);

    void Draw(QPainter& dc);
    void SetClipRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    CRSGraphOverlayData* GetOverlay() const { return m_overlay; }
    const SPixelRect& GetClipRect() const { return m_clip; }

private:
    CRSGraphOverlayData* m_overlay;
    SPixelRect m_clip;
    CRSGraphAxisView* m_xAxis;
    CRSGraphAxisView* m_yAxis;
};
