/*
 * Paints a surface as filled four-cornered polygons that SurfaceQuads works out from the data and
 * the axis views, and hands the same data on to be written as text. The view does not delete the
 * surface or the axes, so they must outlive it. Draw does not read the rectangle stored by
 * SetRect.
 */
#include "reports/output/gui/graph/GraphSurfaceView.h"

#include <QPainter>
#include <QPoint>

#include "reports/output/graph/GraphTextForms.h"
#include "reports/output/graph/SurfaceGeometry.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "ui/frames/ColorRef.h"

CRSGraphSurfaceView::CRSGraphSurfaceView(CRSGraphSurfaceData* surface, CRSGraphAxisView* xAxis,
                                         CRSGraphAxisView* yAxis, CRSGraphAxisView* depthAxis)
    : m_surface(surface), m_xAxis(xAxis), m_yAxis(yAxis), m_depthAxis(depthAxis)
{
}

void CRSGraphSurfaceView::SetRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_rect = {left, top, right, bottom};
}

void CRSGraphSurfaceView::Draw(QPainter& dc)
{
    if (!m_surface || !m_xAxis || !m_yAxis)
        return;
    dc.save();
    dc.setPen(QPen(Qt::black, 1));
    // The quads are painted in the order they are returned, so where two overlap the later one is
    // painted over the earlier one.
    for (const SSurfaceQuad& quad : SurfaceQuads(*m_surface, *m_xAxis, *m_yAxis, m_depthAxis)) {
        dc.setBrush(QBrush(ToQColor(quad.color)));
        QPoint corners[4];
        for (std::size_t c = 0; c < 4; ++c)
            corners[c] = QPoint(quad.corners[c].x, quad.corners[c].y);
        dc.drawPolygon(corners, 4);
    }
    dc.restore();
}

void CRSGraphSurfaceView::WriteText(std::wostream& out) const
{
    if (m_surface)
        WriteSurfaceText(out, *m_surface);
}
