/*
 * Keeps a schematic's widgets drawn in an off-screen image and turns mouse and key input into
 * focus moves and widget actions. Painting copies that image: RenderAll rebuilds it, FlushPending
 * redraws only the queued widgets, and screenValid says whether it is fit for such partial
 * drawing. The focus is an index, -1 for none, and SetFocusControl moves it, redraws both widgets
 * concerned and tells the one observer. Menu commands and most keys then go to the focused widget.
 */
#include "operation/manual/gui/ManualControlViewBase.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "operation/manual/gui/MCControl.h"
#include "operation/manual/gui/SchematicPictures.h"
#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"
#include "ui/frames/VXViewFrame.h"

// ---- CManualControlObserver -------------------------------------------------------------

CManualControlObserver::~CManualControlObserver()
{
    if (view) view->observer = nullptr;
}

void CManualControlObserver::Attach(CManualControlViewBase* target)
{
    // A replaced view may outlive this observer (its deletion is deferred): it forgets it.
    if (view && view != target && view->observer == this) view->observer = nullptr;
    view = target;
    if (view) view->observer = this;
}

// The view's destructor calls this, so the observer is not left pointing at a view that is gone.
// The view's own pointer is cleared only if it still names this observer.
void CManualControlObserver::Detach(CManualControlViewBase* target)
{
    if (target && target->observer == this) target->observer = nullptr;
    view = nullptr;
}

void CManualControlObserver::OnFocusChanged(int) {}

// ---- CManualControlViewBase -------------------------------------------------------------

CManualControlViewBase::CManualControlViewBase(CVXViewFrame* frame, int left, int top, int right, int bottom)
    : CVXDrawView(frame, left, top, right, bottom, kBackground)
{
    // With tracking on, Qt reports moves without a pressed button, which OnMouseMove needs to
    // change the cursor while hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

CManualControlViewBase::~CManualControlViewBase()
{
    if (observer) observer->Detach(this);
    pending.clear();
}

CManualControlViewBase::MenuRunner& CManualControlViewBase::ContextMenuRunner()
{
    // The runner is handed out by reference and shared by all views, so assigning to it replaces
    // how every context menu is run. The default blocks until the menu closes and returns null
    // when nothing was chosen.
    static MenuRunner runner = [](QMenu& menu, QPoint at) { return menu.exec(at); };
    return runner;
}

void CManualControlViewBase::AddPending(CMCControl* widget)
{
    // A widget that changes several times before a flush is queued, and so drawn, once.
    if (!widget || std::find(pending.begin(), pending.end(), widget) != pending.end()) return;
    pending.push_back(widget);
}

void CManualControlViewBase::ResetFocusAndPending()
{
    // The queue holds bare pointers, so it has to be emptied before its widgets are deleted. The
    // index is reset directly: no widget is redrawn and the observer is not told.
    focusIndex = -1;
    pending.clear();
}

void CManualControlViewBase::PrepareBuffer(QPainter& painter)
{
    painter.setBackground(ToQColor(kBackground));
    painter.setBackgroundMode(Qt::TransparentMode);
}

void CManualControlViewBase::DrawWidget(QPainter& painter, CMCControl& widget)
{
    // Hidden widgets are not skipped, because a partial redraw does not clear the background
    // beforehand.
    if (widget.IsVisible()) widget.Draw(painter);
    else widget.DrawHidden(painter);
}

void CManualControlViewBase::OnDraw()
{
    RenderAll();
    update();
}

void CManualControlViewBase::RenderAll()
{
    // An image needs at least one pixel to be painted on, so an empty view gets one of 1 by 1.
    // Draw compares against the same enlarged size.
    const QSize extent = size().expandedTo(QSize(1, 1));
    if (screen.size() != extent) screen = QImage(extent, QImage::Format_ARGB32_Premultiplied);
    screen.fill(ToQColor(kBackground));
    {
        // The inner block ends this painter before RenderFocus opens its own, since an image takes
        // only one painter at a time.
        QPainter painter(&screen);
        PrepareBuffer(painter);
        for (int i = 0; i < GetControlCount(); ++i)
            if (CMCControl* widget = GetControl(i)) DrawWidget(painter, *widget);
    }
    // This must come before the focus is drawn: RenderFocus refuses to work on an image marked
    // stale.
    screenValid = true;
    if (focusIndex >= 0 && FocusDrawn())
        if (CMCControl* focused = GetControl(focusIndex)) {
            focused->Highlight();
            RenderFocus(focusIndex, true);
        }
}

void CManualControlViewBase::InvalidateAll()
{
    screenValid = false;
    update();
}

void CManualControlViewBase::FlushPending()
{
    // An empty queue returns even when the image is stale, as Draw rebuilds a stale image at the
    // next paint anyway.
    if (pending.empty()) return;
    // Single widgets cannot be drawn into a stale image, so the queue is dropped and everything is
    // rendered instead.
    if (!screenValid) {
        pending.clear();
        OnDraw();
        return;
    }
    {
        QPainter painter(&screen);
        PrepareBuffer(painter);
        for (CMCControl* widget : pending) DrawWidget(painter, *widget);
    }
    pending.clear();
    update();
}

void CManualControlViewBase::DrawFocus(int index, bool on)
{
    if (RenderFocus(index, on)) update();
}

bool CManualControlViewBase::RenderFocus(int index, bool on)
{
    CMCControl* widget = GetControl(index);
    if (!widget || !screenValid) return false;
    QPainter painter(&screen);
    PrepareBuffer(painter);
    if (widget->DrawsOwnFocus()) {
        // The widget's picture shows its focused or normal appearance.
        DrawWidget(painter, *widget);
    } else {
        // From here the pixels are edited directly, so the painter has to let go of the image
        // first.
        painter.end();
        // A dotted frame two pixels round the widget, on the black and white pixels only.
        const QRect frame = widget->GetRect().adjusted(-2, -2, 2, 2) & screen.rect();
        const QRgb paint = on ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        const auto dot = [&](int x, int y) {
            // The alpha bits are forced on so that the comparison looks at the colour alone.
            // Pixels of any other colour stay as they are, and the frame leaves coloured parts of
            // the drawing intact.
            const QRgb pixel = screen.pixel(x, y) | 0xFF000000u;
            if (pixel == qRgb(0, 0, 0) || pixel == qRgb(255, 255, 255)) screen.setPixel(x, y, paint);
        };
        // Every second pixel is set: a widget 20 wide at x 40 has a frame from 38 to 61, with dots
        // at 38, 40 and so on to 60.
        for (int x = frame.left(); x <= frame.right(); x += 2) {
            dot(x, frame.top());
            dot(x, frame.bottom());
        }
        for (int y = frame.top(); y <= frame.bottom(); y += 2) {
            dot(frame.left(), y);
            dot(frame.right(), y);
        }
    }
    return true;
}

void CManualControlViewBase::SetFocusControl(int oldIndex, int newIndex)
{
    // The widget's highlight changes before it is drawn, because a widget that draws its own focus
    // is repainted from its current state. The index moves even when the focus is not drawn, and
    // the observer hears of each call, including one that keeps the same index.
    if (oldIndex >= 0 && FocusDrawn())
        if (CMCControl* old = GetControl(oldIndex)) {
            old->Unhighlight();
            DrawFocus(oldIndex, false);
        }
    focusIndex = newIndex;
    if (newIndex >= 0 && FocusDrawn())
        if (CMCControl* now = GetControl(newIndex)) {
            now->Highlight();
            DrawFocus(newIndex, true);
        }
    if (observer) observer->OnFocusChanged(focusIndex);
}

void CManualControlViewBase::MoveFocusOffHidden()
{
    const CMCControl* focused = GetControl(focusIndex);
    if (!focused || focused->IsVisible()) return;
    const int count = GetControlCount();
    int next = -1;
    // The search goes forward and wraps round once: from index 5 of 7 it tries 6, 0, 1, 2, 3 and
    // 4. If none is visible and focusable, the focus ends at -1.
    for (int step = 1; step < count && next < 0; ++step) {
        const int i = (focusIndex + step) % count;
        const CMCControl* widget = GetControl(i);
        if (widget && widget->IsVisible() && widget->IsFocusable()) next = i;
    }
    SetFocusControl(focusIndex, next);
}

void CManualControlViewBase::ApplyConfigState(short state)
{
    SetActive(state != 0);
    EnableControls(state != 0);
    // In state 0 the -1 selects nothing, and the focus index stays where it was.
    SelectControl(state != 0 ? 0 : -1);
}

void CManualControlViewBase::SelectControl(int index)
{
    // An index out of range, or a widget that is hidden or not focusable, leaves the present focus
    // alone.
    CMCControl* widget = index >= 0 && index < GetControlCount() ? GetControl(index) : nullptr;
    if (widget && widget->IsVisible() && widget->IsFocusable()) SetFocusControl(focusIndex, index);
}

void CManualControlViewBase::SetActive(bool on)
{
    // The focus mark is taken off before the flag changes and put back afterwards, with FocusDrawn
    // asked again each time.
    CMCControl* focused = GetControl(focusIndex);
    if (focused && FocusDrawn()) {
        focused->Unhighlight();
        DrawFocus(focusIndex, false);
    }
    active = on;
    // The flag has to be set already, because FocusFirst looks for a widget only in an active
    // view. It may move the focus, which is why the focused widget is fetched again below.
    if (active && focusIndex < 0) FocusFirst();
    focused = GetControl(focusIndex);
    if (focused && FocusDrawn()) {
        focused->Highlight();
        DrawFocus(focusIndex, true);
    }
}

void CManualControlViewBase::ShowFocus(bool on)
{
    CMCControl* focused = GetControl(focusIndex);
    if (focused && FocusDrawn()) {
        focused->Unhighlight();
        DrawFocus(focusIndex, false);
    }
    showFocus = on;
    if (focused && FocusDrawn()) {
        focused->Highlight();
        DrawFocus(focusIndex, true);
    }
}

void CManualControlViewBase::EnableControls(bool on) { controlsEnabled = on; }
bool CManualControlViewBase::IsActive() const { return active; }

void CManualControlViewBase::TakeFocus()
{
    ShowFocus(true);
    setFocus(Qt::OtherFocusReason);
}

void CManualControlViewBase::FocusFirst()
{
    // An inactive view leaves its focused widget unchanged but still takes the keyboard focus.
    if (active)
        for (int i = 0; i < GetControlCount(); ++i) {
            CMCControl* widget = GetControl(i);
            if (widget && widget->IsVisible() && widget->IsFocusable()) {
                SetFocusControl(focusIndex, i);
                break;
            }
        }
    TakeFocus();
}

void CManualControlViewBase::FocusLast()
{
    // The test lowers i before the body runs, so three widgets are visited as 2, 1, 0 and an empty
    // view not at all.
    if (active)
        for (int i = GetControlCount(); i-- > 0;) {
            CMCControl* widget = GetControl(i);
            if (widget && widget->IsVisible() && widget->IsFocusable()) {
                SetFocusControl(focusIndex, i);
                break;
            }
        }
    TakeFocus();
}

void CManualControlViewBase::FocusFirstField() { FocusFirst(); }
void CManualControlViewBase::FocusLastField() { FocusLast(); }
bool CManualControlViewBase::AcceptsFocus() const { return true; }

void CManualControlViewBase::FocusCurrentField()
{
    if (!active) return;
    if (CVXViewFrame* frame = GetFrame()) frame->SetActiveView(this);
    FocusFirst();
}

void CManualControlViewBase::ActivateFocused()
{
    CMCControl* focused = GetControl(focusIndex);
    // A hidden widget answers nothing.
    if (controlsEnabled && focused && focused->IsVisible()) focused->Activate(this);
}

int CManualControlViewBase::FindControlAt(QPoint point) const
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < GetControlCount(); ++i) {
        const CMCControl* widget = GetControl(i);
        if (!widget || !widget->IsVisible() || !widget->IsFocusable() || !widget->HitTest(point)) continue;
        // Where several widgets contain the point, the one whose position is nearest horizontally
        // wins. For x 100, a widget at 92 beats one at 70, by 8 against 30. On a tie the lower
        // index stays.
        const int distance = std::abs(point.x() - widget->GetPosition().x());
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void CManualControlViewBase::OpenContextMenu(QPoint point)
{
    if (focusIndex < 0 || !controlsEnabled) return;
    TakeFocus();
    CMCControl* focused = GetControl(focusIndex);
    if (!focused || !focused->IsVisible() || focused->GetMenuId() == 0) return;
    const res::MenuResource* resource = res::FindMenu(static_cast<unsigned>(focused->GetMenuId()));
    if (!resource) return;
    QMenu menu(this);
    platform::BuildPopupMenu(*resource, 0, &menu);
    // The widget adjusts its items after the menu is built, since they must exist before they can
    // be enabled or greyed.
    focused->PrepareMenu(menu);
    QAction* chosen = ContextMenuRunner()(menu, mapToGlobal(point));
    if (chosen) OnCommand(platform::CommandIdOf(chosen), 0);
}

bool CManualControlViewBase::OnCommand(std::uintptr_t first, std::intptr_t)
{
    CMCControl* focused = GetControl(focusIndex);
    // Values from 0x10000 up are not passed to the widget. The result is true either way.
    if (first < 0x10000 && focused && focused->IsVisible())
        focused->OnMenuCommand(static_cast<int>(first & 0xFFFF), this);
    return true;
}

void CManualControlViewBase::OnMouseMove(QPoint point)
{
    if (!controlsEnabled) return;
    // A miss passes -1 on, so GetControl has to answer null for it. The cursor then goes back to
    // the default.
    const CMCControl* widget = GetControl(FindControlAt(point));
    if (widget && widget->GetCursorId() != 0) setCursor(LoadSchematicCursor(widget->GetCursorId()));
    else unsetCursor();
}

void CManualControlViewBase::OnLButtonDown(QPoint point)
{
    const int hit = FindControlAt(point);
    if (hit < 0) return;
    TakeFocus();
    SetFocusControl(focusIndex, hit);
}

void CManualControlViewBase::OnLButtonDblClk(QPoint point)
{
    const int hit = FindControlAt(point);
    if (hit < 0) return;
    SetFocusControl(focusIndex, hit);
    if (controlsEnabled) ActivateFocused();
}

void CManualControlViewBase::OnRButtonUp(QPoint point)
{
    const int hit = FindControlAt(point);
    if (hit < 0) return;
    // The menu belongs to the focused widget, so the focus must move to the one under the pointer
    // first.
    SetFocusControl(focusIndex, hit);
    OpenContextMenu(point);
}

void CManualControlViewBase::OnKeyUp(int) {}

void CManualControlViewBase::OnKeyDown(int key, Qt::KeyboardModifiers modifiers)
{
    // Without a focused widget every key is ignored here, Tab included.
    if (focusIndex < 0) return;
    if (!(modifiers & (Qt::AltModifier | Qt::ControlModifier))) {
        const bool shift = (modifiers & Qt::ShiftModifier) != 0;
        // With Shift held, Space and the arrows are not taken here and go on to the widget.
        if (!shift) {
            switch (key) {
            case Qt::Key_Space: ActivateFocused(); return;
            case Qt::Key_Left: SetFocusControl(focusIndex, NeighbourLeft(focusIndex)); return;
            case Qt::Key_Up: SetFocusControl(focusIndex, NeighbourUp(focusIndex)); return;
            case Qt::Key_Right: SetFocusControl(focusIndex, NeighbourRight(focusIndex)); return;
            case Qt::Key_Down: SetFocusControl(focusIndex, NeighbourDown(focusIndex)); return;
            default: break;
            }
        }
        // Qt reports Shift+Tab as Key_Backtab on its own, so both forms count as backward. A
        // target of -1 means there is no further widget: the focus is cleared and the frame moves
        // on to its neighbouring view.
        if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
            const bool backward = shift || key == Qt::Key_Backtab;
            const int target = backward ? PreviousControl(focusIndex) : NextControl(focusIndex);
            SetFocusControl(focusIndex, target);
            if (target == -1)
                if (CVXViewFrame* frame = GetFrame()) {
                    if (backward) frame->PreviousView();
                    else frame->NextView();
                }
            return;
        }
        if (shift && key == Qt::Key_F9) {
            if (const CMCControl* focused = GetControl(focusIndex)) OpenContextMenu(focused->GetPosition());
            return;
        }
    }
    CMCControl* focused = GetControl(focusIndex);
    // While the controls are disabled, a key that gets this far only gives the view the focus. The
    // arrows and Tab above work regardless.
    if (!controlsEnabled) TakeFocus();
    else if (focused && focused->IsVisible()) focused->OnKey(key, modifiers);
}

void CManualControlViewBase::Draw(QPainter& painter)
{
    // The image is rebuilt at paint time when it is stale or its size no longer fits, so
    // OnViewSize needs only to clear the flag.
    if (!screenValid || screen.size() != size().expandedTo(QSize(1, 1))) RenderAll();
    painter.drawImage(0, 0, screen);
}

// Nothing is erased, because Draw covers the whole view with the image. Erasing first could
// flicker.
void CManualControlViewBase::EraseBackground(QPainter&) {}

void CManualControlViewBase::OnViewSize(int, int, int) { screenValid = false; }

void CManualControlViewBase::mouseMoveEvent(QMouseEvent* event) { OnMouseMove(event->position().toPoint()); }

void CManualControlViewBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonDown(event->position().toPoint());
}

void CManualControlViewBase::mouseReleaseEvent(QMouseEvent* event)
{
    // The context menu opens when the right button is released, and pressing it does nothing.
    if (event->button() == Qt::RightButton) OnRButtonUp(event->position().toPoint());
}

void CManualControlViewBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) OnLButtonDblClk(event->position().toPoint());
}

void CManualControlViewBase::keyPressEvent(QKeyEvent* event) { OnKeyDown(event->key(), event->modifiers()); }
void CManualControlViewBase::keyReleaseEvent(QKeyEvent* event) { OnKeyUp(event->key()); }

// Tab and Shift+Tab move between the schematic's widgets (OnKeyDown), not between windows.
bool CManualControlViewBase::focusNextPrevChild(bool) { return false; }
