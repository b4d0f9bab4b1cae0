// The graph window's markers, zoom, context menu, commands and copies.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSvgGenerator>
#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/gui/MenuBuilder.h"
#include "platform/gui/ResourceText.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/output/gui/graph/GraphAxisView.h"
#include "reports/output/gui/graph/GraphContext.h"
#include "reports/output/gui/graph/GraphCurveView.h"
#include "reports/output/gui/graph/GraphLegendView.h"
#include "reports/output/gui/graph/GraphSurfaceView.h"
#include "reports/output/gui/graph/GraphTitleView.h"
#include "reports/output/gui/pages/ReportGraphWin.h"
#include "core/gui/QtText.h"

namespace {

// Turns mouse, key and menu input on the graph window into markers, axis ranges, curve visibility,
// dialogs and clipboard copies. A left press starts a zoom rectangle, moves stretch it, and the
// release decides between a zoom and a marker. Menu entries carry command ids numbered by
// position, and OnCommand finds the curve or axis again by counting in the same order. Whatever
// changes the graph clears the markers, lays out again and invalidates the cached picture, while
// marker and rectangle moves only ask for a repaint.
constexpr unsigned kNoAxesText = 3140;
constexpr unsigned kLastCommand = 65535;
// The dialog result that makes the callers below lay out and draw again; with other results they
// leave the graph as it is.
constexpr int kResultOk = 1;

// The popup of a menu entry, emptied of its placeholder items.
QMenu* EmptiedPopup(const QList<QAction*>& entries, int index)
{
    // An index past the end or an entry with no submenu gives null, so callers must test the popup
    // before filling it.
    if (index < 0 || index >= entries.size() || entries[index]->menu() == nullptr)
        return nullptr;
    QMenu* popup = entries[index]->menu();
    popup->clear();
    return popup;
}

QAction* AddCommand(QMenu* menu, const CStr& text, unsigned commandId)
{
    QAction* action = menu->addAction(ToQString(text));
    platform::SetCommandId(action, commandId);
    return action;
}

}  // namespace

// Markers.

bool CReportGraphWin::InRect(const SPixelRect& r, std::int32_t x, std::int32_t y) const
{
    // All four edges count as inside. A point clamped to the same rectangle, as mouseMoveEvent
    // does, therefore still passes.
    return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom;
}

// In stacked mode this is the strip last pressed, so m_selectedStrip has to be set before a drag
// is clamped or a marker tested against it.
SPixelRect CReportGraphWin::MarkerBounds() const
{
    return IsStackedMode() ? m_selectedStrip : m_plot;
}

// In stacked mode the horizontal line stays within the selected strip, while the vertical one runs
// the full height of the stack frame, so one x position can be read across the strips.
void CReportGraphWin::DrawMarkers(QPainter& dc)
{
    for (const auto& axis : m_axisViews)
        axis->DrawCursorValues(dc);
    const SPixelRect bounds = MarkerBounds();
    const std::int32_t top = IsStackedMode() ? m_stackFrame.top : bounds.top;
    const std::int32_t bottom = IsStackedMode() ? m_stackFrame.bottom : bounds.bottom;
    dc.save();
    // This mode inverts what is already there and ignores the pen's colour, so the lines show on
    // light and dark ground alike. Where the two lines of a marker cross, the pixel is inverted
    // twice and keeps its old colour.
    dc.setCompositionMode(QPainter::RasterOp_NotDestination);
    dc.setPen(QPen(Qt::black, 1));
    for (std::size_t i = 0; i < m_markerShown.size(); ++i) {
        if (m_markerShown[i] == 0)
            continue;
        dc.drawLine(bounds.left, m_markerY[i], bounds.right, m_markerY[i]);
        dc.drawLine(m_markerX[i], bottom, m_markerX[i], top);
    }
    dc.restore();
}

void CReportGraphWin::DrawZoomRect(QPainter& dc)
{
    dc.save();
    dc.setCompositionMode(QPainter::RasterOp_NotDestination);
    dc.setPen(QPen(Qt::black, 1));
    dc.setBrush(Qt::NoBrush);
    // The drag may run up or to the left, which gives a rectangle of negative size; normalized()
    // swaps the corners.
    dc.drawRect(QRect(QPoint(m_zoomStartX, m_zoomStartY), QPoint(m_zoomX, m_zoomY)).normalized());
    dc.restore();
}

// Index 0 is the marker of a plain click, 1 that of a shift click. Asking to show a marker outside
// the bounds hides it instead. The axes are told first, then position and flag are stored for
// DrawMarkers.
void CReportGraphWin::SetMarker(int index, bool show, std::int32_t x, std::int32_t y)
{
    if (index < 0 || index > 1)
        return;
    const auto i = static_cast<std::size_t>(index);
    if (!InRect(MarkerBounds(), x, y))
        show = false;
    // Hiding a marker that is already hidden changes nothing, so neither the axes nor the screen
    // are bothered.
    if (m_markerShown[i] == 0 && !show)
        return;
    if (IsStackedMode()) {
        for (const SCurveWithAxes& strip : m_strips) {
            // Only the selected strip's y axis takes the value, since y means something different
            // in each strip. The x axes of strips with the same left and right edges all take it,
            // because the vertical line crosses them too.
            const bool selected = strip.top == m_selectedStrip.top && strip.bottom == m_selectedStrip.bottom;
            if (selected)
                strip.yAxis->SetCursorValue(this, index, show, x, y);
            if (strip.left == m_selectedStrip.left && strip.right == m_selectedStrip.right)
                strip.xAxis->SetCursorValue(this, index, show, x, y);
        }
    } else {
        for (const auto& axis : m_axisViews)
            axis->SetCursorValue(this, index, show, x, y);
    }
    m_markerX[i] = x;
    m_markerY[i] = y;
    m_markerShown[i] = show ? 1 : 0;
    // A repaint is enough here: the markers are not part of the cached picture, so Invalidate
    // would draw the whole graph again for nothing.
    update();
}

// Markers are kept as pixels, not values. After a change of range or layout the same pixel would
// stand for another value, which is why the operations below clear them instead of moving them.
void CReportGraphWin::ClearMarkers()
{
    for (std::size_t i = 0; i < m_markerShown.size(); ++i) {
        if (m_markerShown[i] == 0)
            continue;
        for (const auto& axis : m_axisViews)
            axis->SetCursorValue(this, static_cast<int>(i), false, m_markerX[i], m_markerY[i]);
        m_markerShown[i] = 0;
        m_markerX[i] = 0;
        m_markerY[i] = 0;
    }
    update();
}

// Zoom and scales.

void CReportGraphWin::SetZoomCorners(std::int32_t startX, std::int32_t startY, std::int32_t x, std::int32_t y)
{
    // Nothing is clamped here. The press handler passes a point it has already tested and uses it
    // for both corners, so a click without movement has zero extent.
    m_zoomStartX = startX;
    m_zoomStartY = startY;
    m_zoomX = x;
    m_zoomY = y;
}

namespace {

// The axis takes the range between the values at the two pixels, no longer automatic.
void ZoomAxis(CRSGraphAxisView& view, std::int32_t p0, std::int32_t p1)
{
    // Both pixels are converted before the range is written, so neither value can depend on the
    // new limits. The minimum and maximum are sorted because a drag may go either way and pixel y
    // grows downwards. On a linear axis with 100 at pixel 200 and 0 at pixel 400, a drag from y
    // 250 to 350 gives 75 and 25, stored as minimum 25 and maximum 75.
    const double a = view.PixelToValue(p0);
    const double b = view.PixelToValue(p1);
    CRSGraphAxisData& axis = *view.GetAxis();
    axis.autoMinimum = 0;
    axis.autoMaximum = 0;
    axis.minimum = std::min(a, b);
    axis.maximum = std::max(a, b);
}

}  // namespace

// Horizontal axes take the rectangle's x extent and vertical ones its y extent; an axis that is
// neither keeps its range. The ranges must be set before Relayout, which has to work from the new
// limits.
void CReportGraphWin::ZoomToRect()
{
    for (const auto& axis : m_axisViews) {
        if (axis->IsHorizontal())
            ZoomAxis(*axis, m_zoomStartX, m_zoomX);
        else if (axis->IsVertical())
            ZoomAxis(*axis, m_zoomStartY, m_zoomY);
    }
    ClearMarkers();
    Relayout();
    Invalidate();
}

void CReportGraphWin::ZoomStripToRect()
{
    // The last strip's x axis is the fallback when no strip matches the selection; a match
    // replaces it. The x zoom waits until after the loop so that just one strip's axis is
    // converted and written.
    const SCurveWithAxes* xStrip = m_strips.empty() ? nullptr : &m_strips.back();
    for (const SCurveWithAxes& strip : m_strips) {
        if (strip.bottom == m_selectedStrip.bottom && strip.top == m_selectedStrip.top) {
            ZoomAxis(*strip.yAxis, m_zoomStartY, m_zoomY);
            xStrip = &strip;
        }
    }
    if (xStrip != nullptr)
        ZoomAxis(*xStrip->xAxis, m_zoomStartX, m_zoomX);
    ClearMarkers();
    Relayout();
    Invalidate();
}

// Common tail of the scale commands: callers change the axis data first, then call this. With
// rebuild set the views are made again with autoscaling; without it the present views are only
// laid out.
void CReportGraphWin::RefreshLayout(bool rebuild)
{
    ClearMarkers();
    if (rebuild)
        RebuildViews(true);
    // Stacked strips settle their shared label width over three layouts.
    for (int pass = 0; pass < (IsStackedMode() ? 3 : 1); ++pass)
        Relayout();
    Invalidate();
}

void CReportGraphWin::AutoscaleAll()
{
    if (m_graph == nullptr)
        return;
    for (const auto& node : m_graph->GetAxes()) {
        CRSGraphAxisData* axis = node.GetObject();
        // Axes of a kind above kAxisRightY keep their flags and limits.
        if (axis->kind <= kAxisRightY)
            axis->autoMinimum = axis->autoMaximum = 1;
    }
    RefreshLayout(true);
}

void CReportGraphWin::AutoscaleStrips()
{
    for (const SCurveWithAxes& strip : m_strips) {
        const CDataSetColumn* y = strip.curve->GetCurve()->GetColumn(kSlotY);
        double from = 0;
        double to = 0;
        // The y limits come straight from this curve's own column, not from its linked curves as
        // GetChainRange would take them. Without a y column or a range, this step leaves the y
        // limits alone. The x axis is switched to automatic instead.
        if (y != nullptr && GetColumnRange(*strip.curve->GetCurve(), kSlotY, from, to)) {
            strip.yAxis->GetAxis()->minimum = from;
            strip.yAxis->GetAxis()->maximum = to;
        }
        strip.xAxis->GetAxis()->autoMinimum = strip.xAxis->GetAxis()->autoMaximum = 1;
    }
    RefreshLayout(true);
}

void CReportGraphWin::ResetAxisScales()
{
    if (m_graph == nullptr)
        return;
    m_graph->ResetAxes();
    RefreshLayout(true);
}

void CReportGraphWin::ResetStripScales()
{
    if (m_graph == nullptr)
        return;
    m_graph->ResetAxes();
    // Unlike ResetAxisScales, this keeps the existing views and only runs the layout passes.
    RefreshLayout(false);
}

// Curves, axes, title.

std::vector<CRSGraphCurveData*> CReportGraphWin::ListedCurves() const
{
    // The order and the skipping of empty curves matter: BuildContextMenu numbers its entries from
    // this list and ToggleCurve counts through it again, so a change here shifts which curve a
    // command id means.
    std::vector<CRSGraphCurveData*> listed;
    if (m_graph != nullptr)
        for (const auto& node : m_graph->GetCurves())
            if (node.GetObject() != nullptr && !node.GetObject()->IsEmpty(true))
                listed.push_back(node.GetObject());
    return listed;
}

std::vector<CRSGraphAxisView*> CReportGraphWin::ListedAxes() const
{
    std::vector<CRSGraphAxisView*> listed;
    // The first pass takes the vertical axes, the second the horizontal ones. The depth axis goes
    // last whatever its visible flag says, and the menu puts its separator before it. With one y
    // axis, one x axis and a depth axis the ids are 34400, 34401 and 34402.
    for (const bool vertical : {true, false})
        for (const auto& axis : m_axisViews)
            if (axis->GetAxis()->visible != 0 && !axis->IsDepth() && axis->IsVertical() == vertical)
                listed.push_back(axis.get());
    if (m_depthAxis != nullptr)
        listed.push_back(m_depthAxis);
    return listed;
}

void CReportGraphWin::ToggleCurve(unsigned commandId)
{
    // The id's block gives the direction, its offset the position among the curves in the opposite
    // state. Take A and C shown, B and D hidden: 34101 means show with n = 1, so A is skipped, B
    // counts as 0, and D, counting as 1, is shown.
    const bool show = commandId < kFirstHideCurveCommand;
    const unsigned n = commandId - (show ? kFirstShowCurveCommand : kFirstHideCurveCommand);
    unsigned counted = 0;
    for (CRSGraphCurveData* curve : ListedCurves()) {
        if (curve->IsVisible() == show)
            continue;
        if (counted++ != n)
            continue;
        curve->SetVisible(show);
        break;
    }
    RebuildViews(false);
    ClearMarkers();
    Relayout();
    Invalidate();
}

int CReportGraphWin::EditCurve(std::size_t n)
{
    std::size_t counted = 0;
    for (const auto& view : m_curveViews) {
        // The order of the test matters: an empty curve ends it early, so the counter does not
        // advance for it.
        if (view->GetCurve()->IsEmpty(true) || counted++ != n)
            continue;
        const int result = view->EditCurve(*this);
        // Members are touched only after an OK. On kResultDestroyed the window and its views are
        // gone, and just the local result is passed back.
        if (result == kResultOk) {
            ClearMarkers();
            Relayout();
            Invalidate();
        }
        return result;
    }
    return 0;
}

int CReportGraphWin::EditAxis(std::size_t n)
{
    const std::vector<CRSGraphAxisView*> listed = ListedAxes();
    if (n >= listed.size())
        return 0;
    const int result = listed[n]->EditAxis(*this);
    if (result == kResultOk) {
        // An axis edit can change the range settings, so the views are made again with
        // autoscaling, which EditCurve and EditTitle do not need. The pointers in listed must not
        // be used after this.
        RebuildViews(true);
        ClearMarkers();
        Relayout();
        Invalidate();
    }
    return result;
}

int CReportGraphWin::EditTitle()
{
    if (!m_titleView)
        return 0;
    const int result = m_titleView->EditTitle(*this);
    if (result == kResultOk) {
        ClearMarkers();
        Relayout();
        Invalidate();
    }
    return result;
}

// The context menu and its commands.

std::unique_ptr<QMenu> CReportGraphWin::BuildContextMenu(std::uint32_t, std::int32_t, std::int32_t)
{
    const res::MenuResource* resource = res::FindMenu(kMenu);
    // No menu while a zoom is being dragged; callers must expect null.
    if (m_zooming != 0 || resource == nullptr)
        return nullptr;
    auto menu = std::make_unique<QMenu>(this);
    platform::BuildPopupMenu(*resource, 0, menu.get());
    int c = 0;
    // Each context gets the running offset and returns the new one, and the fixed positions are
    // counted from the final value. If the contexts bring c to 2, the curves popup is entry 5, the
    // curve dialogs 7 and the axes 8. The entry list must therefore be read after this loop.
    for (CContext* context : m_contexts)
        c = context->AddMenuItems(menu.get(), c);
    const QList<QAction*> entries = menu->actions();
    const bool interactive = IsInteractive();
    QMenu* curves = EmptiedPopup(entries, c + kCurvesEntry);
    QMenu* dialogs = EmptiedPopup(entries, c + kCurveDialogsEntry);
    QMenu* axes = EmptiedPopup(entries, c + kAxesEntry);
    if (interactive && curves != nullptr && dialogs != nullptr) {
        unsigned hidden = 0;
        unsigned shown = 0;
        for (const CRSGraphCurveData* curve : ListedCurves()) {
            if (!curve->IsVisible()) {
                AddCommand(curves, curve->GetTitle(), kFirstShowCurveCommand + hidden++);
                continue;
            }
            // The dialog entry and the hide entry of a curve share one number, so the counter goes
            // up only at the second: the third shown curve gets 34302 and 34202. Hidden curves are
            // counted apart and have no dialog entry.
            AddCommand(dialogs, curve->GetTitle(), kFirstCurveDialogCommand + shown);
            QAction* hide = AddCommand(curves, curve->GetTitle(), kFirstHideCurveCommand + shown++);
            hide->setCheckable(true);
            hide->setChecked(true);
            // In stacked mode a shown curve stays ticked but cannot be hidden from here.
            hide->setEnabled(!IsStackedMode());
        }
    }
    const std::vector<CRSGraphAxisView*> listed = ListedAxes();
    if (axes != nullptr) {
        if (interactive && !listed.empty()) {
            for (std::size_t k = 0; k < listed.size(); ++k) {
                if (listed[k] == m_depthAxis)
                    axes->addSeparator();
                AddCommand(axes, listed[k]->GetAxis()->title, kFirstAxisDialogCommand + static_cast<unsigned>(k));
            }
        } else {
            QAction* none = axes->addAction(platform::FromResourceText(res::LoadString(kNoAxesText)));
            platform::SetCommandId(none, kFirstAxisDialogCommand);
            // The entry carries the first axis id but is disabled, so it cannot be chosen.
            none->setEnabled(false);
        }
    }
    bool depth = false;
    if (m_graph != nullptr)
        for (const auto& node : m_graph->GetAxes())
            depth = depth || node.GetObject()->kind >= kAxisDepth1;
    if (depth && c + kDepthGreyedEntry < entries.size())
        entries[c + kDepthGreyedEntry]->setEnabled(false);
    if (!interactive) {
        platform::EnableMenuItem(menu.get(), kTitleCommand, false);
        platform::EnableMenuItem(menu.get(), kLegendCommand, false);
    }
    return menu;
}

void CReportGraphWin::ShowContextMenu(std::uint32_t flags, std::int32_t x, std::int32_t y)
{
    if (m_graph == nullptr || !IsInteractive())
        return;
    std::unique_ptr<QMenu> menu = BuildContextMenu(flags, x, y);
    if (!menu)
        return;
    // exec runs its own event loop, in which this window may be deleted. The guarded pointer then
    // turns null and the command is not sent.
    const QPointer<QWidget> window(this);
    QAction* chosen = menu->exec(mapToGlobal(QPoint(x, y)));
    if (chosen != nullptr && !window.isNull())
        OnCommand(platform::CommandIdOf(chosen), platform::CommandSource::Menu);
}

bool CReportGraphWin::OnCommand(unsigned commandId, platform::CommandSource)
{
    if (m_graph == nullptr || !IsInteractive() || commandId > kLastCommand)
        return false;
    // The contexts are asked in the order they were added, and the first to take the command ends
    // the round.
    const auto offer = [this, commandId] {
        for (CContext* context : m_contexts)
            if (context->HandleCommand(commandId, 0))
                return true;
        return false;
    };
    // The upper bound is exclusive: the block from 34200 ends at 34299, and 34300 already belongs
    // to the curve dialogs.
    const auto block = [commandId](unsigned first) { return commandId >= first && commandId < first + kCommandBlock; };
    HoldUpdates(true);
    int result = 0;
    bool handled = true;
    if (commandId == kAutoscaleCommand) {
        if (IsStackedMode())
            AutoscaleStrips();
        else
            AutoscaleAll();
        // Autoscaling is also passed on to the contexts, once the graph has its new scales and
        // updates are released. Their answer does not matter, as the command has been handled.
        // Other built-in commands are not offered to them.
        HoldUpdates(false);
        offer();
        return true;
    }
    if (commandId == kResetScalesCommand) {
        if (IsStackedMode())
            ResetStripScales();
        else
            ResetAxisScales();
    } else if (commandId == kTitleCommand) {
        result = EditTitle();
    } else if (commandId == kLegendCommand) {
        result = m_legendView ? m_legendView->EditLegend(*this) : 0;
        if (result == kResultOk) {
            ClearMarkers();
            Relayout();
            Invalidate();
        }
    } else if (commandId == kCopyPictureCommand) {
        CopyPicture();
    } else if (commandId == kCopyTextCommand) {
        CopyText();
    } else if (block(kFirstShowCurveCommand) || block(kFirstHideCurveCommand)) {
        ToggleCurve(commandId);
    } else if (block(kFirstCurveDialogCommand)) {
        result = EditCurve(commandId - kFirstCurveDialogCommand);
    } else if (block(kFirstAxisDialogCommand)) {
        result = EditAxis(commandId - kFirstAxisDialogCommand);
    } else {
        handled = offer();
    }
    // The window went while its dialog ran: nothing of it may be touched.
    if (result == CModalDlgManager::kResultDestroyed)
        return true;
    HoldUpdates(false);
    return handled;
}

// Copies.

void CReportGraphWin::CopyText()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr || m_graph == nullptr)
        return;
    std::wostringstream text;
    const CReportTextData* title = m_graph->GetTitleItem();
    // A missing title still writes its two line breaks, so the curve data starts on the same line
    // as after a one-line title.
    text << (title ? title->GetText().ToWide() : std::wstring()) << L"\n\n";
    for (const auto& view : GetCurveViews()) {
        view->WriteText(text);
        text << L"\n";
    }
    if (m_surfaceView) {
        m_surfaceView->WriteText(text);
        text << L"\n";
    }
    clipboard->setText(QString::fromStdWString(text.str()));
}

void CReportGraphWin::CopyPicture()
{
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr)
        return;
    // The picture's frame has room round the window's graph, as the copies always had.
    const QSize frame(width() + width() / 3, height() + height() / 3);
    QBuffer svg;
    svg.open(QIODevice::WriteOnly);
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&svg);
        generator.setSize(frame);
        generator.setViewBox(QRect(QPoint(0, 0), frame));
        generator.setDescription(QStringLiteral("meta"));
        // The inner block ends the painter and then the generator, so the SVG is complete before
        // svg.data() is read below.
        QPainter dc(&generator);
        DrawGraph(dc);
    }
    // A QImage of zero width or height is null and cannot be painted on, hence at least one pixel
    // each way. Its pixels start undefined, so it is filled before drawing.
    QImage image(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter dc(&image);
        DrawGraph(dc);
    }
    auto* data = new QMimeData;
    data->setData(QStringLiteral("image/svg+xml"), svg.data());
    data->setImageData(image);
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    clipboard->setMimeData(data);
}

// Mouse and keys.

void CReportGraphWin::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (m_graph == nullptr || !IsInteractive() || event->button() != Qt::LeftButton)
        return;
    const std::int32_t x = event->position().toPoint().x();
    const std::int32_t y = event->position().toPoint().y();
    // Held even if the press hits nothing; the left release handler lets updates go again.
    HoldUpdates(true);
    if (IsStackedMode()) {
        for (const SCurveWithAxes& strip : m_strips) {
            const SPixelRect r{strip.left, strip.top, strip.right, strip.bottom};
            if (!InRect(r, x, y))
                continue;
            // The strip is selected before any move arrives, because mouseMoveEvent clamps to it.
            // On an edge shared by two strips the first in the list wins.
            m_selectedStrip = r;
            m_zooming = 1;
            SetZoomCorners(x, y, x, y);
            m_stripBand = {strip.left - 1024, 0, strip.left, 2048};
            update();
            break;
        }
        if (m_notify != nullptr)
            QCoreApplication::postEvent(m_notify, new QEvent(kStackedClickEvent));
        return;
    }
    // With Shift or Ctrl held no rectangle is started, which leaves a shift click free to place
    // the second marker on release.
    if ((event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) != 0 || !InRect(m_plot, x, y))
        return;
    m_zooming = 1;
    SetZoomCorners(x, y, x, y);
    update();
}

void CReportGraphWin::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    if (m_zooming == 0)
        return;
    const SPixelRect bounds = MarkerBounds();
    m_zoomX = std::clamp<std::int32_t>(event->position().toPoint().x(), bounds.left, bounds.right);
    m_zoomY = std::clamp<std::int32_t>(event->position().toPoint().y(), bounds.top, bounds.bottom);
    update();
}

void CReportGraphWin::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (m_graph == nullptr || !IsInteractive())
        return;
    const std::int32_t x = event->position().toPoint().x();
    const std::int32_t y = event->position().toPoint().y();
    // A right release during a left drag gets no menu, since m_zooming is still set, and the drag
    // goes on.
    if (event->button() == Qt::RightButton) {
        ShowContextMenu(0, x, y);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool wasZooming = m_zooming != 0;
    m_zooming = 0;
    // Both directions must exceed the slack. A drag from (50, 50) to (90, 54) is 40 wide but only
    // 4 high, so it counts as a click and places a marker.
    const bool zoom = wasZooming && std::abs(m_zoomStartY - m_zoomY) > kClickSlack &&
                      std::abs(m_zoomStartX - m_zoomX) > kClickSlack;
    if (IsStackedMode()) {
        if (zoom) {
            ZoomStripToRect();
        } else {
            update();
            // The clamped corner is used, not the raw release point, which may lie outside the
            // strip and would hide the marker. A press that missed the strips hides it.
            if (wasZooming)
                SetMarker(0, true, m_zoomX, m_zoomY);
            else
                SetMarker(0, false, 0, 0);
        }
    } else {
        const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
        const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
        // Shift is tested first, so holding it at release places the second marker and drops any
        // rectangle. A plain release after a press outside the plot clears both markers, and a
        // plain click inside sets the first and hides the second.
        if (shift && !ctrl) {
            SetMarker(1, true, x, y);
        } else if (!ctrl && !wasZooming) {
            ClearMarkers();
        } else if (zoom) {
            ZoomToRect();
        } else if (wasZooming) {
            SetMarker(0, true, m_zoomX, m_zoomY);
            SetMarker(1, false, 0, 0);
        }
    }
    update();
    HoldUpdates(false);
}

void CReportGraphWin::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
    const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
    // Copying works in a window that is not interactive too; the menu key below does not.
    if (ctrl && event->key() == Qt::Key_C) {
        CopyPicture();
        return;
    }
    if ((event->modifiers() & Qt::ShiftModifier) != 0 && event->key() == Qt::Key_F9 && IsInteractive())
        ShowContextMenu(0, 0, 0);
}
