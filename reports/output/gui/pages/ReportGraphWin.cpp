// The graph window's views, data ranges, layout, drawing and text.
#include "reports/output/gui/pages/ReportGraphWin.h"

#include <QEvent>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <ostream>

#include "core/gui/QtText.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/graph/AxisRangeGather.h"
#include "reports/output/graph/GraphTextForms.h"
#include "reports/output/graph/LegendLayout.h"
#include "reports/output/graph/StripLayout.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphCurveView.h"
#include "reports/output/gui/graph/GraphLegendView.h"
#include "reports/output/gui/graph/GraphOverlayView.h"
#include "reports/output/gui/graph/GraphPens.h"
#include "reports/output/gui/graph/GraphSurfaceView.h"
#include "reports/output/gui/graph/GraphTitleView.h"
#include "reports/output/styles/DefaultCurveStyle.h"

namespace {

constexpr int kLayoutPasses = 3;
constexpr std::int32_t kGraphDpi = 96;
constexpr std::int32_t kStripGap = 15;
constexpr std::int32_t kStripAxisRoom = 35;
constexpr std::int32_t kCommonLabelExtra = 5;
constexpr std::uint8_t kLineOnly = 1;
constexpr double kLabelWidening = 0.03;

// The frame: solid, in the graph's frame colour, as wide as the default curve style says.
QPen FramePen(const CReportGraphData& graph)
{
    return GraphPen(graph.GetFrameColor(), std::max<int>(1, GetDefaultCurveStyle().frameWidth), 0);
}

// A device of no more than two colours (a grayscale printer counts so). Devices of many
// colours may report no colour count at all.
bool DrawsInTwoColours(const QPainter& dc)
{
    const QPaintDevice* device = dc.device();
    if (device == nullptr)
        return false;
    const int colours = device->colorCount();
    return device->depth() == 1 || (colours > 0 && colours <= 2);
}

bool IsNumbers(const CDataSetColumn* column)
{
    return column != nullptr && column->GetKind() == kColumnNumbers && !column->GetNumbers().empty();
}

// The finite values' smallest and largest; false when there is none.
// positiveOnly: for a logarithmic axis, on which a value of 0 or below has no place
// (taken in, it would stretch the axis down to its floor of 1e-30).
bool FiniteRange(const std::vector<double>& values, double& from, double& to, bool positiveOnly = false)
{
    bool any = false;
    for (const double v : values) {
        if (!std::isfinite(v) || (positiveOnly && !(v > 0)))
            continue;
        from = any ? std::min(from, v) : v;
        to = any ? std::max(to, v) : v;
        any = true;
    }
    return any;
}

}  // namespace

CReportGraphWin::CReportGraphWin() : CModalDlgManager(this) {}

CReportGraphWin::~CReportGraphWin()
{
    DropViews();
}

// The view part.

void CReportGraphWin::Attach(CReportDataItemBase* item)
{
    CReportDataItemViewBase::Attach(item);
    m_graph = dynamic_cast<CReportGraphData*>(item);
    if (m_graph != nullptr)
        RebuildViews(true);
}

void CReportGraphWin::Detach()
{
    DropViews();
    m_graph = nullptr;
    CReportDataItemViewBase::Detach();
}

void CReportGraphWin::OnUpdate(std::uint32_t hint)
{
    if (QueueIfHeld(hint))
        return;
    if (m_graph == nullptr)
        return;
    if (hint == kHintGraph) {
        RebuildViews(true);
        ClearMarkers();
        Relayout();
        Invalidate();
        return;
    }
    HandleRectHint(hint);
}

void CReportGraphWin::Redraw()
{
    Invalidate();
}

void CReportGraphWin::CreateItemWindow(CReportDataItemBase* item, QWidget* parent)
{
    m_notify = parent;
    Init(item, parent);
    const SPixelRect r = item != nullptr ? GetClientRect() : SPixelRect{};
    SetItemWindow(this);
    setParent(ClientOf(parent));
    setObjectName(ToQString(GetName()));
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setGeometry(r.left, r.top, r.right - r.left + 1, r.bottom - r.top + 1);
    m_created = true;
    show();
}

void CReportGraphWin::ReadScreenResolution(QWidget*)
{
    SetScreenResolution(kGraphDpi, kGraphDpi);
}

void CReportGraphWin::DrawPage(SPixelRect& out, QPainter& dc, std::int32_t page)
{
    out = {};
    if (m_graph == nullptr || !HasPageSegment(page))
        return;
    const SPixelRect segment = GetPageSegmentRect(page);
    if (IsStackedMode())
        LayoutStacked(&dc, segment.right, segment.bottom);
    else
        LayoutGraph(&dc, segment);
    DrawGraph(dc);
    out = GetDeviceRect(dc);
    // The window's own layout again for the screen.
    Relayout();
}

void CReportGraphWin::WriteText(std::wostream& out)
{
    if (m_graph == nullptr)
        return;
    const CReportTextData* title = m_graph->GetTitleItem();
    const CReportTextData* subtitle = m_graph->GetSubtitleItem();
    out << (title ? title->GetText().ToWide() : std::wstring()) << L"\n"
        << (subtitle ? subtitle->GetText().ToWide() : std::wstring()) << L"\n\n";
    for (const auto& view : m_curveViews) {
        view->WriteText(out);
        out << L"\n";
    }
    if (m_surfaceView) {
        m_surfaceView->WriteText(out);
        out << L"\n";
    }
}

// Views and their data ranges.

void CReportGraphWin::DropViews()
{
    m_strips.clear();
    m_legendView.reset();
    m_titleView.reset();
    m_surfaceView.reset();
    m_overlayViews.clear();
    m_curveViews.clear();
    m_depthAxis = nullptr;
    m_axisViews.clear();
    m_pictureValid = false;
}

std::shared_ptr<CRSGraphAxisView> CReportGraphWin::GetAxisView(std::uint32_t axisId)
{
    if (m_graph == nullptr)
        return nullptr;
    if (!IsStackedMode()) {
        for (const auto& view : m_axisViews)
            if (view->GetAxis()->id == axisId)
                return view;
    }
    CRSGraphAxisData* axis = m_graph->FindAxis(axisId);
    if (axis == nullptr)
        return nullptr;
    return m_axisViews.emplace_back(std::make_shared<CRSGraphAxisView>(axis));
}

void CReportGraphWin::RebuildViews(bool autoscale)
{
    DropViews();
    if (m_graph == nullptr)
        return;
    for (const auto& node : m_graph->GetCurves()) {
        CRSGraphCurveData* curve = node.GetObject();
        if (curve == nullptr || !curve->IsVisible())
            continue;
        const auto x = GetAxisView(curve->GetAxisId(kSlotX));
        const auto y = GetAxisView(curve->GetAxisId(kSlotY));
        // A curve on an axis the graph does not have is not drawn.
        if (!x || !y)
            continue;
        auto view = m_curveViews.emplace_back(std::make_shared<CRSGraphCurveView>(curve, x.get(), y.get()));
        if (IsStackedMode())
            m_strips.push_back({view, x, y});
    }
    if (CRSGraphSurfaceData* surface = m_graph->GetSurface(); surface != nullptr && surface->columns.size() > 1) {
        const auto x = GetAxisView(surface->words[0]);
        const auto y = GetAxisView(surface->words[1]);
        const auto depth = GetAxisView(surface->words[2]);
        if (x && y && depth) {
            m_depthAxis = depth.get();
            m_surfaceView = std::make_unique<CRSGraphSurfaceView>(surface, x.get(), y.get(), depth.get());
        }
    }
    for (const auto& node : m_graph->GetOverlays()) {
        CRSGraphOverlayData* overlay = node.GetObject();
        if (overlay == nullptr || overlay->visible == 0)
            continue;
        const auto x = GetAxisView(overlay->xAxisId);
        const auto y = GetAxisView(overlay->yAxisId);
        if (x && y)
            m_overlayViews.push_back(std::make_shared<CRSGraphOverlayView>(overlay, x.get(), y.get()));
    }
    m_titleView = std::make_unique<CRSGraphTitleView>(m_graph->GetTitleItem(), m_graph->GetSubtitleItem());
    m_legendView = std::make_unique<CRSGraphLegendView>(&m_graph->GetLegend(), m_curveViews);
    if (autoscale && m_markerDrag == 0)
        GatherRanges();
}

void CReportGraphWin::GatherRanges()
{
    for (const auto& view : m_axisViews) {
        const CRSGraphAxisData& axis = *view->GetAxis();
        CAxisRangeGather gather(axis.linear != 0);
        double from = 0;
        double to = 0;
        if (GetAxisRangeContribution(view.get(), from, to))
            gather.Add(from, to);
        for (const auto& node : m_graph->GetCurves()) {
            const CRSGraphCurveData* curve = node.GetObject();
            if (curve == nullptr || !curve->IsVisible())
                continue;
            for (const std::size_t slot : {kSlotX, kSlotY, kSlotZ, kSlotSelection})
                if (curve->IsBound(slot) && curve->GetAxisId(slot) == axis.id &&
                    GetChainRange(*curve, slot, from, to))
                    gather.Add(from, to);
        }
        if (const CRSGraphSurfaceData* surface = m_graph->GetSurface(); m_surfaceView && surface != nullptr) {
            if (view.get() == m_depthAxis) {
                gather = CAxisRangeGather(axis.linear != 0);
                if (IsNumbers(surface->extraColumn) && FiniteRange(surface->extraColumn->GetNumbers(), from, to))
                    gather.Add(from, to);
                else
                    gather.Add(1.0, static_cast<double>(surface->columns.size()));
            } else if (axis.id == surface->words[0]) {
                if (IsNumbers(surface->xColumn) && FiniteRange(surface->xColumn->GetNumbers(), from, to))
                    gather.Add(from, to);
            } else if (axis.id == surface->words[1]) {
                for (const CDataSetColumn* series : surface->columns)
                    if (IsNumbers(series) && FiniteRange(series->GetNumbers(), from, to))
                        gather.Add(from, to);
            }
        }
        // A level line (a model without slope) is kept in sight.
        for (const auto& node : m_graph->GetOverlays()) {
            const CRSGraphOverlayData* overlay = node.GetObject();
            if (overlay == nullptr || overlay->visible == 0 || overlay->kind != kOverlayFitLine ||
                overlay->yAxisId != axis.id || overlay->model.coefficients.size() >= 2)
                continue;
            const double level = overlay->model.coefficients.empty() ? 0.0 : overlay->model.coefficients.front();
            gather.Add(level, level);
        }
        view->SetDataRange(gather.From(), gather.To());
    }
}

bool CReportGraphWin::GetColumnRange(const CRSGraphCurveData& curve, std::size_t slot, double& from, double& to) const
{
    const CDataSetColumn* column = curve.GetColumn(slot);
    if (!IsNumbers(column))
        return false;
    const CRSGraphAxisData* own = m_graph ? m_graph->FindAxis(curve.GetAxisId(slot)) : nullptr;
    const bool logarithmic = own != nullptr && own->linear == 0;
    const CDataSetColumn* x = curve.GetColumn(kSlotX);
    if (slot != kSlotY || !IsNumbers(x))
        return FiniteRange(column->GetNumbers(), from, to, logarithmic);
    // Only the y values over the part of the x axis shown.
    double low = 0;
    double high = 0;
    if (!FiniteRange(x->GetNumbers(), low, high))
        return false;
    if (const CRSGraphAxisData* xAxis = m_graph ? m_graph->FindAxis(curve.GetAxisId(kSlotX)) : nullptr) {
        if (xAxis->autoMinimum == 0)
            low = xAxis->minimum;
        if (xAxis->autoMaximum == 0)
            high = xAxis->maximum;
    }
    const std::vector<double>& xs = x->GetNumbers();
    const std::vector<double>& ys = column->GetNumbers();
    std::vector<double> shown;
    for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i)
        if (xs[i] >= low && xs[i] <= high)
            shown.push_back(ys[i]);
    return FiniteRange(shown, from, to, logarithmic);
}

bool CReportGraphWin::GetChainRange(const CRSGraphCurveData& curve, std::size_t slot, double& from, double& to) const
{
    bool any = false;
    const auto widen = [&](double low, double high) {
        from = any ? std::min(from, low) : low;
        to = any ? std::max(to, high) : high;
        any = true;
    };
    for (const CRSGraphCurveData* link = &curve; link != nullptr; link = link->GetLinkedCurve()) {
        double low = 0;
        double high = 0;
        if (!GetColumnRange(*link, slot, low, high))
            continue;
        widen(low, high);
        // Point labels beside the points need room: the values move outwards by 3 % in the
        // labels' direction.
        if (!link->IsBound(kSlotLabels) || (slot != kSlotX && slot != kSlotY))
            continue;
        const int p = link->GetLabelPosition() <= 8 ? link->GetLabelPosition() : 4;
        const int d = slot == kSlotX ? (p % 3) - 1 : 1 - (p / 3);
        for (const double v : link->GetColumn(slot)->GetNumbers()) {
            if (!std::isfinite(v))
                continue;
            const double moved = v * (1.0 + (v < 0 ? -1.0 : 1.0) * d * kLabelWidening);
            widen(std::min(v, moved), std::max(v, moved));
        }
    }
    return any;
}

// Layout.

std::int32_t CReportGraphWin::AxisExtent(const CRSGraphAxisView& axis) const
{
    return axis.TickLength() + axis.LabelThickness() + static_cast<std::int32_t>(1.5 * axis.TitleHeight());
}

void CReportGraphWin::LayoutGraph(QPainter* dc, const SPixelRect& rect)
{
    const std::int32_t width = rect.right - rect.left;
    const std::int32_t height = rect.bottom - rect.top;
    const std::uint8_t legendCode = m_graph ? m_graph->GetLegend().placement : 0;
    std::int32_t legendWidth = 0;
    std::int32_t legendHeight = 0;
    for (int pass = 0; pass < kLayoutPasses; ++pass) {
        bool changedA = false;
        bool changedB = false;
        if (dc != nullptr) {
            if (m_titleView)
                m_titleView->Measure(*dc, changedA, changedB);
            for (const auto& axis : m_axisViews)
                axis->Measure(*dc, width, height, changedA, changedB);
            for (const auto& curve : m_curveViews)
                curve->Measure(*dc, changedA, changedB);
        }
        std::int32_t margin[4] = {0, 0, 0, 0};  // by axis kind: bottom, top, left, right
        for (const auto& axis : m_axisViews)
            if (axis->Kind() <= kAxisRightY)
                margin[axis->Kind()] += AxisExtent(*axis);
        for (const auto& axis : m_axisViews) {
            if (axis->IsHorizontal()) {
                margin[kAxisLeftY] = std::max(margin[kAxisLeftY], axis->OverhangBefore());
                margin[kAxisRightY] = std::max(margin[kAxisRightY], axis->OverhangAfter());
            } else if (axis->IsVertical()) {
                margin[kAxisBottomX] = std::max(margin[kAxisBottomX], axis->OverhangBefore());
                margin[kAxisTopX] = std::max(margin[kAxisTopX], axis->OverhangAfter());
            }
        }
        if (m_titleView)
            margin[kAxisTopX] += m_titleView->GetBlockHeight();
        if (m_depthAxis != nullptr) {
            margin[kAxisRightY] += AxisExtent(*m_depthAxis) + std::abs(m_depthAxis->DepthOffsetX());
            margin[kAxisTopX] += std::abs(m_depthAxis->DepthOffsetY());
        }
        if (dc != nullptr && m_legendView)
            m_legendView->Measure(*dc, std::max(0, width - margin[kAxisLeftY] - margin[kAxisRightY]), legendHeight,
                                  legendWidth);
        switch (legendCode) {
        case 3: margin[kAxisLeftY] += legendWidth; break;
        case 4: margin[kAxisRightY] += legendWidth; break;
        case 1:
        case 2: margin[kAxisTopX] += legendHeight; break;
        case 5: margin[kAxisBottomX] += legendHeight; break;
        default: break;
        }
        m_plot = {rect.left + margin[kAxisLeftY], rect.top + margin[kAxisTopX], rect.right - margin[kAxisRightY],
                  rect.bottom - margin[kAxisBottomX]};
        if (m_titleView)
            m_titleView->SetRect(m_plot.left, rect.top, m_plot.right, m_plot.top);
        for (const auto& curve : m_curveViews)
            curve->SetClipRect(m_plot.left, m_plot.top, m_plot.right, m_plot.bottom);
        for (const auto& overlay : m_overlayViews)
            overlay->SetClipRect(m_plot.left, m_plot.top, m_plot.right, m_plot.bottom);
        for (const auto& axis : m_axisViews)
            axis->SetRect(m_plot.left, m_plot.bottom, m_plot.right, m_plot.top, false);
        if (m_surfaceView)
            m_surfaceView->SetRect(m_plot.left, m_plot.top, m_plot.right, m_plot.bottom);
    }
    // Each axis stands off the plot by the extents of the axes before it on its side.
    const std::int32_t depthX = m_depthAxis ? AxisExtent(*m_depthAxis) + std::abs(m_depthAxis->DepthOffsetX()) : 0;
    const std::int32_t depthY = m_depthAxis ? std::abs(m_depthAxis->DepthOffsetY()) : 0;
    std::int32_t extent[4] = {0, depthY, 0, depthX};
    for (const auto& axis : m_axisViews) {
        if (axis->Kind() > kAxisRightY)
            continue;
        axis->SetOffset(extent[axis->Kind()]);
        extent[axis->Kind()] += AxisExtent(*axis);
    }
    switch (legendCode) {
    case 3:
        m_legendX = m_plot.left - (extent[kAxisLeftY] + legendWidth);
        m_legendY = m_plot.top;
        break;
    case 4:
        m_legendX = m_plot.right + extent[kAxisRightY] + legendWidth;
        m_legendY = m_plot.top;
        break;
    case 1:
    case 2:
        m_legendX = m_plot.left;
        m_legendY = m_plot.top - extent[kAxisTopX];
        extent[kAxisTopX] += legendHeight;
        break;
    case 5:
        m_legendX = (m_plot.left + m_plot.right + extent[kAxisRightY] - extent[kAxisLeftY] - legendWidth) / 2;
        m_legendY = m_plot.bottom + extent[kAxisBottomX];
        break;
    default: break;
    }
    m_titleTop = extent[kAxisTopX];
    m_pictureValid = false;
}

void CReportGraphWin::GetStackMargins(QPainter* dc, std::int32_t& left, std::int32_t& right)
{
    left = 0;
    right = 0;
    for (const SCurveWithAxes& strip : m_strips) {
        left = std::max(left, AxisExtent(*strip.yAxis));
        right = std::max(right, strip.xAxis->OverhangAfter());
    }
}

void CReportGraphWin::LayoutStacked(QPainter* dc, std::int32_t width, std::int32_t height)
{
    const std::size_t curves = m_graph ? m_graph->GetCurves().GetCount() : 0;
    const std::int32_t h = StackedStripHeight(curves, height);
    if (dc != nullptr) {
        bool a = false;
        bool b = false;
        for (const SCurveWithAxes& strip : m_strips) {
            strip.xAxis->Measure(*dc, width - kStripAxisRoom, h, a, b);
            strip.yAxis->Measure(*dc, width - kStripAxisRoom, h, a, b);
        }
    }
    std::int32_t left = 0;
    std::int32_t right = 0;
    GetStackMargins(dc, left, right);
    std::vector<CRSGraphAxisView*> yAxes;
    for (const SCurveWithAxes& strip : m_strips)
        yAxes.push_back(strip.yAxis.get());
    const std::int32_t commonLabel = CGraphAxisScale::MaxLabelThickness(yAxes) + kCommonLabelExtra;
    std::int32_t top = kStripGap;
    m_stackFrame = {};
    for (std::size_t k = 0; k < m_strips.size(); ++k) {
        SCurveWithAxes& strip = m_strips[k];
        bool a = false;
        bool b = false;
        if (dc != nullptr) {
            strip.xAxis->Measure(*dc, width - kStripAxisRoom, h, a, b);
            strip.yAxis->Measure(*dc, width - kStripAxisRoom, h, a, b);
            strip.curve->Measure(*dc, a, b);
        }
        strip.yAxis->SetLabelThickness(commonLabel);
        strip.left = std::max(left + kStripAxisRoom, 1);
        strip.right = width - right;
        strip.top = top;
        strip.bottom = top + h;
        strip.curve->SetClipRect(strip.left, strip.top, strip.right, strip.bottom);
        strip.xAxis->SetRect(strip.left, strip.bottom, strip.right, strip.top, false);
        strip.yAxis->SetRect(strip.left, strip.bottom, strip.right, strip.top, false);
        if (k == 0)
            m_stackFrame = {strip.left, strip.top, strip.right, strip.bottom};
        m_stackFrame.bottom = strip.bottom;
        m_lowestStripBottom = strip.bottom;
        top = strip.bottom + kStripGap;
    }
    m_titleTop = 0;
    m_pictureValid = false;
}

void CReportGraphWin::Relayout()
{
    // Measured at the graph's own 96 dots per inch.
    QImage reference(1, 1, QImage::Format_RGB32);
    reference.setDotsPerMeterX(static_cast<int>(std::lround(kGraphDpi / 0.0254)));
    reference.setDotsPerMeterY(static_cast<int>(std::lround(kGraphDpi / 0.0254)));
    QPainter dc(&reference);
    dc.setFont(font());
    if (IsStackedMode())
        LayoutStacked(&dc, m_clientWidth, m_clientHeight);
    else
        LayoutGraph(&dc, {0, 0, m_clientWidth, m_clientHeight});
}

void CReportGraphWin::SetStackedMode(bool on)
{
    m_stacked = on ? 1 : 0;
    RebuildViews(true);
    ClearMarkers();
    Relayout();
    Invalidate();
}

// Drawing.

std::uint8_t CReportGraphWin::PickMonochromeStyle(std::size_t index, const std::vector<std::int32_t>& chosen) const
{
    const CRSGraphCurveData* own = m_curveViews.at(index)->GetCurve();
    std::vector<std::uint8_t> taken;
    for (std::size_t k = 0; k < m_curveViews.size(); ++k) {
        if (k == index)
            continue;
        const CRSGraphCurveData* other = m_curveViews[k]->GetCurve();
        if (other->GetDrawMode() != kLineOnly)
            taken.push_back(other->GetSymbol());
        else if (k < chosen.size() && chosen[k] >= 0)
            taken.push_back(static_cast<std::uint8_t>(chosen[k]));
    }
    return PickFreeStyle(own->GetSymbol(), taken);
}

void CReportGraphWin::DrawGraph(QPainter& dc)
{
    if (IsStackedMode())
        DrawStacked(dc);
    else
        DrawNormal(dc);
    if (!m_drawingPicture)
        DrawMarkers(dc);
}

void CReportGraphWin::DrawNormal(QPainter& dc)
{
    if (m_graph == nullptr)
        return;
    dc.save();
    dc.setBackgroundMode(Qt::TransparentMode);
    // On paper each axis passes its place in the list, so that left titles at even places
    // stand further out; on screen none does.
    const bool printing = DrawsOnPrinter(dc);
    for (std::size_t place = 0; place < m_axisViews.size(); ++place) {
        const auto& axis = m_axisViews[place];
        if (axis.get() == m_depthAxis)
            continue;
        axis->DrawAxisAndTitle(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition, true,
                               printing ? static_cast<int>(place) : -1);
        axis->DrawGrid(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition);
    }
    if (m_depthAxis != nullptr)
        m_depthAxis->DrawAxis(dc);
    if (m_titleView)
        m_titleView->Draw(dc, m_titleTop);

    const QPen frame = FramePen(*m_graph);
    const QRect plot(m_plot.left, m_plot.top, m_plot.right - m_plot.left, m_plot.bottom - m_plot.top);
    QPoint back;
    QPoint front;
    if (m_depthAxis != nullptr) {
        back = QPoint(m_depthAxis->DepthX(m_depthAxis->Minimum()), m_depthAxis->DepthY(m_depthAxis->Minimum()));
        front = QPoint(m_depthAxis->DepthX(m_depthAxis->Maximum()), m_depthAxis->DepthY(m_depthAxis->Maximum()));
        dc.setPen(frame);
        const QRect shifted = plot.translated(back);
        dc.drawRect(shifted);
        dc.drawLine(shifted.topLeft(), shifted.topLeft() + front - back);
        dc.drawLine(shifted.bottomLeft(), shifted.bottomLeft() + front - back);
    }

    // Curves back to front; a printer of two colours tells line-only curves apart by style.
    const bool twoColours = DrawsInTwoColours(dc);
    std::size_t lineOnly = 0;
    for (const auto& view : m_curveViews)
        lineOnly += view->GetCurve()->GetDrawMode() == kLineOnly ? 1 : 0;
    std::vector<std::int32_t> chosen(m_curveViews.size(), -1);
    for (std::size_t k = 0; k < m_curveViews.size(); ++k) {
        const bool black = twoColours && lineOnly > 1 && m_curveViews[k]->GetCurve()->GetDrawMode() == kLineOnly;
        if (black)
            chosen[k] = PickMonochromeStyle(k, chosen);
        m_curveViews[k]->SetMarkerMode(black, black ? static_cast<std::uint8_t>(chosen[k]) : 0);
    }
    for (auto it = m_curveViews.rbegin(); it != m_curveViews.rend(); ++it)
        (*it)->Draw(dc);
    for (const auto& overlay : m_overlayViews)
        overlay->Draw(dc);
    if (m_surfaceView)
        m_surfaceView->Draw(dc);
    if (m_legendView)
        m_legendView->Draw(dc, m_legendX, m_legendY);

    dc.setPen(frame);
    dc.setBrush(Qt::NoBrush);
    if (m_depthAxis != nullptr) {
        const QRect shifted = plot.translated(front);
        dc.drawRect(shifted);
        dc.drawLine(plot.translated(back).topRight(), shifted.topRight());
        dc.drawLine(plot.translated(back).bottomRight(), shifted.bottomRight());
    } else {
        dc.drawRect(plot);
    }
    dc.restore();
}

void CReportGraphWin::DrawStacked(QPainter& dc)
{
    if (m_graph == nullptr)
        return;
    dc.save();
    dc.setBackgroundMode(Qt::TransparentMode);
    const QPen frame = FramePen(*m_graph);
    for (std::size_t k = 0; k < m_strips.size(); ++k) {
        SCurveWithAxes& strip = m_strips[k];
        strip.curve->SetMarkerMode(false);
        double* labels = strip.xAxis->GetAxis()->tickLabels;
        if (strip.bottom == m_lowestStripBottom) {
            labels[0] = labels[1] = labels[2] = 0;
            strip.xAxis->DrawAxisAndTitle(dc, strip.bottom, strip.top, true, -1);
        } else {
            labels[0] = -1;
            labels[1] = 255;
            labels[2] = 0;
            strip.xAxis->DrawAxisAt(dc, strip.bottom, strip.top);
        }
        strip.xAxis->DrawGrid(dc, strip.bottom, strip.top);
        strip.yAxis->DrawAxisAndTitle(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition, true,
                                      static_cast<int>(k));
        strip.yAxis->DrawGrid(dc, CRSGraphAxisView::kNoPosition, CRSGraphAxisView::kNoPosition);
        strip.curve->Draw(dc);
        dc.setPen(frame);
        dc.setBrush(Qt::NoBrush);
        dc.drawRect(strip.left, strip.top, strip.right - strip.left, strip.bottom - strip.top);
    }
    dc.restore();
}

void CReportGraphWin::Invalidate()
{
    m_pictureValid = false;
    update();
}

void CReportGraphWin::paintEvent(QPaintEvent*)
{
    const QSize size(std::max(1, width()), std::max(1, height()));
    if (!m_pictureValid || m_picture.size() != size) {
        m_picture = QImage(size, QImage::Format_RGB32);
        m_picture.fill(palette().color(QPalette::Base));
        QPainter dc(&m_picture);
        // Through the virtual drawing, so that what derived windows add is in the picture.
        m_drawingPicture = true;
        DrawGraph(dc);
        m_drawingPicture = false;
        m_pictureValid = true;
    }
    // The crosshairs and the zoom rectangle are inverted over a copy of the picture.
    QImage shown = m_picture;
    {
        QPainter dc(&shown);
        DrawMarkers(dc);
        if (m_zooming != 0)
            DrawZoomRect(dc);
    }
    QPainter window(this);
    window.drawImage(0, 0, shown);
}

void CReportGraphWin::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (width() == m_clientWidth && height() == m_clientHeight)
        return;
    m_clientWidth = width();
    m_clientHeight = height();
    ClearMarkers();
    Relayout();
    Invalidate();
}

bool CReportGraphWin::event(QEvent* e)
{
    if (PreWindowProc(this, e))
        return true;
    return QWidget::event(e);
}
