/*
 * Draws one overlay line at pixel positions worked out from the two axis views: polylines for a
 * fitted model, or a single segment at a value. A value line is cut to the rectangle from
 * SetClipRect, which therefore has to be set before Draw; the model's polylines are not given that
 * rectangle.
 */
#include "reports/output/gui/graph/GraphOverlayView.h"

#include <QPainter>

#include "reports/model/graph/GraphOverlayData.h"
#include "reports/output/graph/OverlayPath.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphPens.h"

CRSGraphOverlayView::CRSGraphOverlayView(CRSGraphOverlayData* overlay, CRSGraphAxisView* xAxis,
                                         CRSGraphAxisView* yAxis)
    : m_overlay(overlay), m_xAxis(xAxis), m_yAxis(yAxis)
{
}

void CRSGraphOverlayView::SetClipRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    m_clip = {left, top, right, bottom};
}

void CRSGraphOverlayView::Draw(QPainter& dc)
{
    if (!m_overlay || !m_xAxis || !m_yAxis)
        return;
    dc.save();
    dc.setPen(GraphPen(m_overlay->color, 1, m_overlay->lineStyle));
    if (m_overlay->kind == kOverlayFitLine) {
        // Each polyline is drawn by itself, so no stroke joins the end of one to the start of the
        // next.
        for (const SPolyline& line : ModelPolylines(m_overlay->model, *m_xAxis, *m_yAxis))
            DrawPolyline(dc, line);
    } else if (m_overlay->kind == kOverlayValueLine) {
        SPixelPoint from;
        SPixelPoint to;
        // The end points are used just when the call returns true; otherwise nothing is drawn.
        if (ValueLineSegment(m_overlay->value, *m_xAxis, *m_yAxis, ShrinkClip(m_clip, 0), from, to))
            dc.drawLine(from.x, from.y, to.x, to.y);
    }
    dc.restore();
}
