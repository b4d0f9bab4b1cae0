#pragma once
// CRSGraphSurfaceView: draws a graph's surface, quadrilaterals between neighbouring series
// coloured by height and shifted along the depth axis, and writes it as text.

#include <iosfwd>

#include "reports/output/pages/PixelRect.h"

class CRSGraphAxisView;
class CRSGraphSurfaceData;
class QPainter;

class CRSGraphSurfaceView {
public:
    // depthAxis may be null: the series are then not shifted.
    CRSGraphSurfaceView(CRSGraphSurfaceData* surface, CRSGraphAxisView* xAxis, CRSGraphAxisView* yAxis,
                        CRSGraphAxisView* depthAxis);

    void Draw(QPainter& dc);
    void WriteText(std::wostream& out) const;
    void SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    const SPixelRect& GetRect() const { return m_rect; }

private:
    CRSGraphSurfaceData* m_surface;
    SPixelRect m_rect;
    CRSGraphAxisView* m_xAxis;
    CRSGraphAxisView* m_yAxis;
    CRSGraphAxisView* m_depthAxis;
};
