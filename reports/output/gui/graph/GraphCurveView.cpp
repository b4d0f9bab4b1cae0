#include "reports/output/gui/graph/GraphCurveView.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <algorithm>

#include "core/gui/QtText.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphCurveData.h"
#include "reports/output/graph/CurveStyle.h"
#include "reports/output/graph/GraphTextForms.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphCurveDlg.h"
#include "reports/output/gui/graph/GraphDialogRun.h"
#include "reports/output/gui/graph/GraphOverlayView.h"
#include "reports/output/gui/graph/GraphPens.h"
#include "reports/output/styles/DefaultCurveStyle.h"
#include "ui/frames/ColorRef.h"

namespace {

bool IsColumnOf(const CDataSetColumn* column, EDataSetColumnKind kind)
{
    return column != nullptr && column->GetKind() == kind;
}

std::int32_t HalfWidthOfA(const QPainter& dc) { return dc.fontMetrics().horizontalAdvance(QLatin1Char('A')) / 2; }

}  // namespace

CRSGraphCurveView::CRSGraphCurveView(CRSGraphCurveData* curve, CRSGraphAxisView* xAxis, CRSGraphAxisView* yAxis)
    : CRSGraphCurveView(SAlone{}, curve, xAxis, yAxis)
{
    CRSGraphCurveView* last = this;
    for (CRSGraphCurveData* linked = curve ? curve->GetLinkedCurve() : nullptr; linked != nullptr;
         linked = linked->GetLinkedCurve()) {
        last->m_linked.reset(new CRSGraphCurveView(SAlone{}, linked, xAxis, yAxis));
        last = last->m_linked.get();
    }
}

CRSGraphCurveView::CRSGraphCurveView(SAlone, CRSGraphCurveData* curve, CRSGraphAxisView* xAxis,
                                     CRSGraphAxisView* yAxis)
    : m_curve(curve), m_xAxis(xAxis), m_yAxis(yAxis)
{
    Build();
}

CRSGraphCurveView::~CRSGraphCurveView()
{
    std::unique_ptr<CRSGraphCurveView> next = std::move(m_linked);
    while (next)
        next = std::move(next->m_linked);
}

void CRSGraphCurveView::Build()
{
    if (!m_curve || !m_xAxis || !m_yAxis)
        return;
    const CDataSetColumn* x = m_curve->GetColumn(kSlotX);
    const CDataSetColumn* y = m_curve->GetColumn(kSlotY);
    if (IsColumnOf(x, kColumnNumbers) && IsColumnOf(y, kColumnNumbers)) {
        const CDataSetColumn* labels = m_curve->GetColumn(kSlotLabels);
        const std::size_t count = std::min(x->GetNumbers().size(), y->GetNumbers().size());
        const bool withLabels = m_curve->IsBound(kSlotLabels) && IsColumnOf(labels, kColumnStrings) &&
                                labels->GetStrings().size() == count;
        m_points = PrepareCurvePoints(x->GetNumbers(), y->GetNumbers(), m_xAxis->IsLinear(), m_yAxis->IsLinear(),
                                      withLabels ? &labels->GetStrings() : nullptr);
    }
    if (CurveIsSmooth(*m_curve) && m_points.Count() > 0)
        m_pieces = SplinePieces(m_points);
    if (m_curve->GetFitLine())
        m_fit = std::make_unique<CRSGraphOverlayView>(m_curve->GetFitLine(), m_xAxis, m_yAxis);
}

void CRSGraphCurveView::SetMarkerMode(bool on, std::uint8_t symbol)
{
    for (CRSGraphCurveView* view = this; view != nullptr; view = view->m_linked.get()) {
        view->m_markerMode = on ? 1 : 0;
        view->m_markerSymbol = symbol;
    }
}

void CRSGraphCurveView::SetClipRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
{
    for (CRSGraphCurveView* view = this; view != nullptr; view = view->m_linked.get()) {
        view->m_clip = {left, top, right, bottom};
        if (view->m_fit)
            view->m_fit->SetClipRect(left, top, right, bottom);
    }
}

void CRSGraphCurveView::WriteText(std::wostream& out) const
{
    if (m_curve && m_xAxis && m_yAxis)
        WriteCurveText(out, *m_curve, m_xAxis->GetAxis()->title, m_yAxis->GetAxis()->title);
}

void CRSGraphCurveView::Draw(QPainter& dc)
{
    // This curve and the linked ones down to the first hidden one; then their fit lines,
    // the innermost first.
    std::vector<CRSGraphCurveView*> drawn;
    for (CRSGraphCurveView* view = this; view != nullptr; view = view->m_linked.get()) {
        if (view != this && !(view->m_curve && view->m_curve->IsVisible()))
            break;
        drawn.push_back(view);
        view->DrawOwn(dc);
    }
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
        if ((*it)->m_fit)
            (*it)->m_fit->Draw(dc);
    }
}

bool CRSGraphCurveView::InClip(const SPixelPoint& p) const
{
    return ShrinkClip(m_clip, 0).Contains(p.x, p.y);
}

std::uint8_t CRSGraphCurveView::DrawnSymbol() const
{
    return m_markerMode ? m_markerSymbol : m_curve->GetSymbol();
}

bool CRSGraphCurveView::IsSelected(std::size_t point) const
{
    const CDataSetColumn* selection = m_curve->GetColumn(kSlotSelection);
    if (!selection || point >= m_points.source.size())
        return false;
    const std::size_t row = m_points.source[point];
    const std::vector<double>& mask = selection->GetNumbers();
    return row < mask.size() && mask[row] != 0;
}

void CRSGraphCurveView::DrawOwn(QPainter& dc)
{
    if (!m_curve || !m_xAxis || !m_yAxis || m_points.Count() == 0)
        return;
    const SCurveStyle style = CurveStyleOf(*m_curve, GetDefaultCurveStyle(), DrawsOnPrinter(dc));
    dc.save();
    dc.setPen(GraphPen(style.color, style.width, style.lineStyle));
    dc.setBrush(GraphBrush(style.secondColor, style.fillPattern));
    const SClipBox box = ShrinkClip(m_clip, style.width);
    switch (style.drawMode) {
    case kCurveBars:
        DrawBars(dc, style);
        break;
    case kCurveLine:
    case kCurveLineAndSymbols: {
        const std::vector<SPolyline> lines = style.smooth ? SmoothPolylines(m_pieces, *m_xAxis, *m_yAxis, box)
                                                          : StraightPolylines(m_points, *m_xAxis, *m_yAxis, box);
        for (const SPolyline& line : lines)
            DrawPolyline(dc, line);
        if (style.drawMode == kCurveLine) {
            if (m_markerMode)
                DrawSymbols(dc, style, false);
            break;
        }
        [[fallthrough]];
    }
    case kCurveSymbols:
        DrawSymbols(dc, style, false);
        DrawSymbols(dc, style, true);
        break;
    default:
        break;  // a draw mode the file should not hold: nothing but the labels
    }
    const CDataSetColumn* labels = m_curve->GetColumn(kSlotLabels);
    if (m_curve->IsBound(kSlotLabels) && IsColumnOf(labels, kColumnStrings) &&
        m_points.labels.size() == m_points.Count())
        DrawLabels(dc);
    dc.restore();
}

void CRSGraphCurveView::DrawBars(QPainter& dc, const SCurveStyle& style)
{
    dc.setPen(QPen(ToQColor(style.secondColor), 1, Qt::SolidLine));
    const std::int32_t top = std::min(m_clip.top, m_clip.bottom);
    const std::int32_t bottom = std::max(m_clip.top, m_clip.bottom);
    double xLo = 0;
    double xHi = 0;
    double yLo = 0;
    double yHi = 0;
    ScaleEnds(*m_xAxis, xLo, xHi);
    ScaleEnds(*m_yAxis, yLo, yHi);
    const std::int32_t base = std::clamp(m_yAxis->ValueToPixel(m_yAxis->IsLinear() ? 0.0 : yLo), top, bottom);
    std::vector<std::int32_t> xs;
    std::vector<std::int32_t> ys;
    for (std::size_t i = 0; i < m_points.Count(); ++i) {
        SPixelPoint p;
        if (!PointPixel(m_points, i, *m_xAxis, *m_yAxis, p))
            continue;
        xs.push_back(p.x);
        ys.push_back(std::clamp(p.y, top, bottom));
    }
    const std::vector<SBarEdges> bars =
        BarEdges(xs, m_clip.left, m_clip.right, m_xAxis->ValueToPixel(xLo), m_xAxis->ValueToPixel(xHi));
    for (std::size_t i = 0; i < bars.size(); ++i)
        dc.drawRect(QRect(QPoint(bars[i].left, std::min(ys[i], base)), QPoint(bars[i].right, std::max(ys[i], base))));
}

void CRSGraphCurveView::DrawSymbolAt(QPainter& dc, std::uint8_t symbol, std::int32_t half, std::int32_t x,
                                     std::int32_t y)
{
    const SSymbolShape shape = SymbolShape(symbol);
    const std::vector<SPixelPoint> points = PlaceSymbol(shape, half, x, y);
    std::vector<QPoint> qt;
    for (const SPixelPoint& p : points)
        qt.emplace_back(p.x, p.y);
    switch (shape.drawing) {
    case kSymbolPolyline:
        dc.drawPolyline(qt.data(), static_cast<int>(qt.size()));
        break;
    case kSymbolEllipse:
        dc.drawEllipse(QRect(qt[0], qt[1]));
        break;
    case kSymbolPolygon:
        dc.drawPolygon(qt.data(), static_cast<int>(qt.size()));
        break;
    case kSymbolNothing:
        break;
    }
}

void CRSGraphCurveView::DrawSymbols(QPainter& dc, const SCurveStyle& style, bool filled)
{
    dc.setPen(QPen(ToQColor(style.color), style.width, Qt::SolidLine));
    dc.setBrush(filled ? QBrush(ToQColor(style.color)) : QBrush(Qt::NoBrush));
    const std::int32_t half = HalfWidthOfA(dc);
    const std::uint8_t symbol = DrawnSymbol();
    const auto drawAt = [&](std::size_t i) {
        SPixelPoint p;
        if (PointPixel(m_points, i, *m_xAxis, *m_yAxis, p) && InClip(p))
            DrawSymbolAt(dc, symbol, half, p.x, p.y);
    };
    if (m_markerMode) {
        for (std::size_t i : MarkerPoints(m_points.Count()))
            drawAt(i);
        return;
    }
    const bool hasSelection = m_curve->GetColumn(kSlotSelection) != nullptr;
    for (std::size_t i = 0; i < m_points.Count(); ++i) {
        const bool selected = hasSelection && IsSelected(i);
        if (selected == filled)
            drawAt(i);
    }
}

void CRSGraphCurveView::DrawLabels(QPainter& dc)
{
    SReportFont font = m_curve->GetTitleFont();
    font.Select(dc);
    dc.setPen(QPen(ToQColor(m_curve->GetColor())));
    const std::int32_t g = HalfWidthOfA(dc);
    for (std::size_t i = 0; i < m_points.Count(); ++i) {
        SPixelPoint p;
        if (!PointPixel(m_points, i, *m_xAxis, *m_yAxis, p) || !InClip(p))
            continue;
        const QString text = ToQString(m_points.labels[i]);
        const QRect size = dc.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, text);
        const SPixelPoint offset = LabelOffset(m_curve->GetLabelPosition(), size.width(), size.height(), g);
        DrawTextAt(dc, p.x + offset.x, p.y + offset.y, text);
    }
    font.Unselect(dc);
}

bool CRSGraphCurveView::IsUntitled() const { return !m_curve || m_curve->GetTitle().IsEmpty(); }

bool CRSGraphCurveView::SameAs(const CRSGraphCurveView& other) const
{
    const CRSGraphCurveData* a = m_curve;
    const CRSGraphCurveData* b = other.m_curve;
    return a && b && a->GetTitle() == b->GetTitle() && a->GetDrawMode() == b->GetDrawMode() &&
           a->GetLineStyle() == b->GetLineStyle() && a->GetColor() == b->GetColor() &&
           a->GetSymbol() == b->GetSymbol();
}

void CRSGraphCurveView::MeasureOwn(QPainter& dc)
{
    m_textHeight = m_entryWidth = m_sampleWidth = 0;
    if (IsUntitled())
        return;
    const QRect text = dc.boundingRect(QRect(), Qt::AlignLeft | Qt::AlignTop, ToQString(m_curve->GetTitle()));
    m_textHeight = text.height();
    m_sampleWidth = dc.fontMetrics().horizontalAdvance(QStringLiteral("XXXX"));
    m_entryWidth = text.width() + m_sampleWidth * 3 / 2;
}

void CRSGraphCurveView::Measure(QPainter& dc, bool& shown, bool& linkedShown)
{
    shown = false;
    linkedShown = false;
    std::vector<CRSGraphCurveView*> chain;
    for (CRSGraphCurveView* view = this; view != nullptr; view = view->m_linked.get())
        chain.push_back(view);
    // From the last linked entry back: each adds the total of the one after it when that
    // one has a size.
    std::int32_t after = 0;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        CRSGraphCurveView* view = *it;
        view->MeasureOwn(dc);
        view->m_totalWidth = view->m_entryWidth + after;
        after = view->m_textHeight > 0 ? view->m_totalWidth : 0;
        if (view != this && view->m_curve && CurveWantsLegend(*view->m_curve))
            linkedShown = true;
    }
    if (IsUntitled()) {
        m_totalWidth = 0;
        return;
    }
    shown = CurveWantsLegend(*m_curve);
}

void CRSGraphCurveView::DrawOwnEntry(QPainter& dc, std::int32_t x, std::int32_t y)
{
    const std::int32_t h = m_textHeight;
    const SCurveStyle style = CurveStyleOf(*m_curve, GetDefaultCurveStyle(), DrawsOnPrinter(dc));
    dc.save();
    dc.setPen(QPen(ToQColor(style.color)));
    DrawTextAt(dc, x + m_sampleWidth, y, ToQString(m_curve->GetTitle()));
    const std::int32_t sample = m_sampleWidth * 3 / 4;
    if (style.drawMode == kCurveBars) {
        dc.setPen(QPen(ToQColor(style.secondColor), 1, Qt::SolidLine));
        dc.setBrush(GraphBrush(style.secondColor, style.fillPattern));
        dc.drawRect(QRect(QPoint(x, y + h / 8), QPoint(x + sample, y + 7 * h / 8)));
    }
    if (style.DrawsLine()) {
        dc.setPen(GraphPen(style.color, style.width, style.lineStyle));
        dc.drawLine(x, y + h / 2, x + sample, y + h / 2);
    }
    if (style.DrawsSymbols() || (style.drawMode == kCurveLine && m_markerMode)) {
        dc.setPen(QPen(ToQColor(style.color), style.width, Qt::SolidLine));
        dc.setBrush(Qt::NoBrush);
        DrawSymbolAt(dc, DrawnSymbol(), HalfWidthOfA(dc), x + sample / 2, y + h / 2);
    }
    dc.restore();
}

void CRSGraphCurveView::Draw(QPainter& dc, std::int32_t x, std::int32_t y)
{
    for (CRSGraphCurveView* view = this; view != nullptr && view->m_curve && view->m_textHeight > 0;
         view = view->m_linked.get()) {
        view->DrawOwnEntry(dc, x, y);
        if (view->m_totalWidth == view->m_entryWidth)
            break;
        x += view->m_entryWidth;
    }
}

int CRSGraphCurveView::EditCurve(CModalDlgManager& manager)
{
    if (!m_curve)
        return 0;
    return RunDialogAndStore(manager, new CRSGraphCurveDlg(*m_curve, GetDefaultCurveStyle(), manager.GetDialogOwner()),
                             *m_curve);
}
