/*
 * Carries a widget's place and state to and from a stored window placement. SetPlacement fits the
 * stored rectangle to the screens or the parent, places the widget in its normal state and then
 * applies the show command; GetPlacement reads the same values back. A top-level window's restored
 * rectangle waits as m_pendingFrame until frame margins are known, becomes m_appliedFrame when
 * OnFrameKnown applies it, and is dropped once the window settles. The event filter drives these
 * steps and restarts the settle timer, whose end calls the watcher.
 */
#include "ui/window/WidgetPlacementWindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <limits>

#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"

namespace {

constexpr Qt::WindowStates kNotNormal = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

// Windows leaves the minimised and maximised positions at -1 when nobody set them.
constexpr int kUnsetPosition = -1;

// How long a window stands still after a change before its place is handed on.
constexpr int kSettleMilliseconds = 200;

// Limits to half the int range, so that a clamped position plus a clamped width still fits in the
// int corners a QRect keeps.
int ClampToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min() / 2,
                                                  std::numeric_limits<int>::max() / 2));
}

// The placement's right and bottom lie one past the rectangle: left 100 and right 500 give a width
// of 400. The differences are taken in 64 bits because stored values may be far apart, and an
// inverted or empty rectangle becomes one pixel wide or high.
QRect RectOf(const SWindowPlacement& placement) {
    const long long width = static_cast<long long>(placement.right) - placement.left;
    const long long height = static_cast<long long>(placement.bottom) - placement.top;
    return QRect(ClampToInt(placement.left), ClampToInt(placement.top), ClampToInt(std::max(1LL, width)),
                 ClampToInt(std::max(1LL, height)));
}

// The empty check matters for a rectangle with two negative sides, whose product would be
// positive.
long long Area(const QRect& rect) { return rect.isEmpty() ? 0 : static_cast<long long>(rect.width()) * rect.height(); }

long long DistanceSquared(const QPoint& a, const QPoint& b) {
    const long long dx = static_cast<long long>(a.x()) - b.x();
    const long long dy = static_cast<long long>(a.y()) - b.y();
    return dx * dx + dy * dy;
}

}  // namespace

CWidgetPlacementWindow::CWidgetPlacementWindow(QWidget* widget) : m_widget(widget) {
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMilliseconds);
    connect(&m_settle, &QTimer::timeout, this, [this] { OnSettled(); });
    if (!widget) return;
    // A widget that starts maximised or minimised leaves m_normal invalid, and NormalRect then
    // falls back on the present geometry.
    if (!(widget->windowState() & kNotNormal)) m_normal = widget->geometry();
    widget->installEventFilter(this);
}

CWidgetPlacementWindow::~CWidgetPlacementWindow() {
    if (m_widget) m_widget->removeEventFilter(this);
}

void CWidgetPlacementWindow::WatchPlacement(std::function<void()> changed) {
    m_changed = std::move(changed);
    if (!m_changed) m_settle.stop();
}

// Returns false on every path, so the widget still gets its events. Each move, resize or state
// change starts the timer afresh, so steps less than 200 ms apart end in a single OnSettled.
bool CWidgetPlacementWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) m_settle.start();
    if (m_widget->windowState() & kNotNormal) {
        // Outside the normal state the applied place must not be forced on the window again. A
        // pending one is kept: it is still the normal rectangle, to be applied when the window
        // becomes normal.
        m_appliedFrame = QRect();
        return false;
    }
    if (m_widget->isWindow()) {
        // A window shown maximised at first may come back to its normal state without
        // moving (the offscreen platform's does).
        if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowStateChange) OnFrameKnown();
    } else if (type == QEvent::Move || type == QEvent::Resize) {
        m_normal = m_widget->geometry();
    }
    return false;
}

QMargins CWidgetPlacementWindow::FrameMargins() const {
    const QWindow* handle = m_widget->windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// Reached only in the normal state, so the margins remembered here are those of the normal frame;
// NormalRect needs them while the window is maximised or minimised.
void CWidgetPlacementWindow::OnFrameKnown() {
    const QMargins margins = FrameMargins();
    if (margins.isNull()) {
        // Moved or sized while shown without a frame: there is none to wait for.
        if (m_pendingFrame.isValid() && m_widget->isVisible() && m_widget->geometry() != m_pendingFrame)
            m_pendingFrame = QRect();
        return;
    }
    m_normalMargins = margins;
    if (!m_pendingFrame.isValid()) {
        KeepAppliedFrame();
        return;
    }
    // A stored frame at 0,0 of 800x600 with margins of 8 left, right and bottom and 30 on top
    // gives a client area at 8,30 of 784x562.
    const QRect client = m_pendingFrame.marginsRemoved(margins);
    m_appliedFrame = m_pendingFrame;
    m_appliedMargins = margins;
    // Cleared before setGeometry, whose move and resize events can come back into this method
    // through the filter; they then find nothing pending and unchanged margins.
    m_pendingFrame = QRect();
    if (m_widget->geometry() != client) m_widget->setGeometry(client);
}

// True only when the window was really given a new geometry. If the top margin of an 800x600 frame
// falls from 30 to 24, the client area starts 6 pixels higher and grows by 6, and the whole window
// keeps its rectangle.
bool CWidgetPlacementWindow::KeepAppliedFrame() {
    if (!m_appliedFrame.isValid() || (m_widget->windowState() & kNotNormal)) return false;
    const QMargins margins = FrameMargins();
    if (margins.isNull() || margins == m_appliedMargins) return false;
    m_appliedMargins = margins;
    m_normalMargins = margins;
    const QRect client = m_appliedFrame.marginsRemoved(margins);
    if (m_widget->geometry() == client) return false;
    m_widget->setGeometry(client);
    return true;
}

void CWidgetPlacementWindow::OnSettled() {
    if (!m_widget) return;
    // The frame may have changed without a move of the window itself: sized again, the
    // window settles once more before it tells.
    if (m_widget->isWindow() && KeepAppliedFrame()) return;
    // From here on NormalRect reports the window's real geometry, so later moves by the user are
    // what gets saved.
    m_appliedFrame = QRect();
    // A hidden window is not where the user sees it: it tells once it is shown.
    if (m_changed && m_widget->isVisible()) m_changed();
}

// resize takes the client size while move takes the frame's corner. Without known margins the
// client gets the full stored size for now, and the rectangle stays pending so that OnFrameKnown
// can correct it.
void CWidgetPlacementWindow::PlaceFrame(const QRect& frame) {
    const QMargins margins = FrameMargins();
    m_widget->resize(frame.marginsRemoved(margins).size());
    // A top-level window's position names its frame's corner.
    m_widget->move(frame.topLeft());
    m_pendingFrame = margins.isNull() ? frame : QRect();
}

// A restored place still pending or not yet settled comes before the measured geometry, so saving
// in the meantime returns what was stored.
QRect CWidgetPlacementWindow::NormalRect() const {
    if (m_widget->isWindow()) {
        if (m_pendingFrame.isValid()) return m_pendingFrame;
        if (m_appliedFrame.isValid() && !(m_widget->windowState() & kNotNormal)) return m_appliedFrame;
        QRect normal = m_widget->normalGeometry();
        if (!normal.isValid()) normal = m_widget->geometry();
        const bool normalNow = !(m_widget->windowState() & kNotNormal);
        // The present margins of a maximised or minimised window need not be those of its normal
        // frame, so the remembered ones are preferred.
        const QMargins margins = normalNow || m_normalMargins.isNull() ? FrameMargins() : m_normalMargins;
        return normal.marginsAdded(margins);
    }
    if (!(m_widget->windowState() & kNotNormal) || !m_normal.isValid()) return m_widget->geometry();
    return m_normal;
}

// False only when the widget is gone, with the placement left untouched.
bool CWidgetPlacementWindow::GetPlacement(SWindowPlacement& placement) const {
    if (!m_widget) return false;
    const Qt::WindowStates state = m_widget->windowState();
    placement.length = SWindowPlacement::kLength;
    placement.flags = 0;
    // Tested first because a window can be minimised and maximised at once; the flag then records
    // that it returns to maximised. Full screen has no command of its own here and is stored as
    // maximised.
    if (state & Qt::WindowMinimized) {
        placement.showCmd = SWindowPlacement::SW_SHOWMINIMIZED;
        if (state & Qt::WindowMaximized) placement.flags = SWindowPlacement::WPF_RESTORETOMAXIMIZED;
    } else if (state & (Qt::WindowMaximized | Qt::WindowFullScreen)) {
        placement.showCmd = SWindowPlacement::SW_SHOWMAXIMIZED;
    } else {
        placement.showCmd = SWindowPlacement::SW_SHOWNORMAL;
    }
    placement.minX = placement.minY = kUnsetPosition;
    placement.maxX = placement.maxY = kUnsetPosition;
    const QRect normal = NormalRect();
    placement.left = normal.left();
    placement.top = normal.top();
    // QRect::right() would be one less; left plus width is what RectOf expects, so a rectangle
    // survives saving and restoring unchanged.
    placement.right = normal.left() + normal.width();
    placement.bottom = normal.top() + normal.height();
    return true;
}

void CWidgetPlacementWindow::SetPlacement(const SWindowPlacement& placement) {
    if (!m_widget) return;
    QRect rect = RectOf(placement);
    // A child whose parent is not visible is placed as stored, without being fitted to the
    // parent's area.
    if (m_widget->isWindow())
        rect = KeepOnScreens(rect);
    else if (const QWidget* parent = m_widget->parentWidget(); parent != nullptr && parent->isVisible())
        rect = KeepWithin(rect, parent->rect(), m_widget->minimumSize().expandedTo(m_widget->minimumSizeHint()));
    // The rectangle is the normal state's: leave any other state first, then enter the
    // placement's.
    if (m_widget->windowState() & kNotNormal) m_widget->setWindowState(m_widget->windowState() & ~kNotNormal);
    if (m_widget->isWindow()) {
        PlaceFrame(rect);
    } else {
        m_widget->setGeometry(rect);
        // Set directly, because a hidden widget gets its move and resize events only when shown,
        // and by then it may be maximised and the filter would not record them.
        m_normal = rect;
    }
    ApplyShowCommand(placement.showCmd, placement.flags);
}

void CWidgetPlacementWindow::Show(int showCommand) { ApplyShowCommand(showCommand, 0); }

void CWidgetPlacementWindow::ApplyShowCommand(int showCommand, int flags) {
    if (!m_widget) return;
    switch (showCommand) {
    case SWindowPlacement::SW_HIDE:
        m_widget->hide();
        break;
    case SWindowPlacement::SW_SHOWMINIMIZED:
    case SWindowPlacement::SW_MINIMIZE:
    case SWindowPlacement::SW_SHOWMINNOACTIVE:
    case SWindowPlacement::SW_FORCEMINIMIZE:
        // With the flag both states are set, so the window comes back maximised. Otherwise a
        // maximised state already present is kept and only full screen is left.
        if (flags & SWindowPlacement::WPF_RESTORETOMAXIMIZED)
            m_widget->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        else
            m_widget->setWindowState((m_widget->windowState() & ~Qt::WindowFullScreen) | Qt::WindowMinimized);
        m_widget->show();
        break;
    case SWindowPlacement::SW_SHOWMAXIMIZED:
        m_widget->showMaximized();
        break;
    case SWindowPlacement::SW_SHOW:
    case SWindowPlacement::SW_SHOWNA:
        m_widget->show();
        break;
    default:  // SW_SHOWNORMAL, SW_SHOWNOACTIVATE, SW_RESTORE, SW_SHOWDEFAULT
        m_widget->showNormal();
        break;
    }
}

void CWidgetPlacementWindow::InvalidateMainWindow() {
    if (CWnd* main = platform::GetMainWnd())
        if (QWidget* widget = main->GetWidget()) widget->update();
}

QRect CWidgetPlacementWindow::KeepOnScreens(const QRect& rect) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QScreen* best = nullptr;
    long long bestOverlap = 0;
    long long bestDistance = std::numeric_limits<long long>::max();
    for (const QScreen* screen : screens) {
        const QRect available = screen->availableGeometry();
        if (available.contains(rect)) return rect;
        const long long overlap = Area(available.intersected(rect));
        const long long distance = DistanceSquared(available.center(), rect.center());
        // Distance counts only while no screen overlaps the rectangle. With overlaps of 80000 and
        // 160000 square pixels the second screen wins, however near the first is; equal overlaps
        // keep the earlier screen.
        if (overlap > bestOverlap || (bestOverlap == 0 && overlap == 0 && distance < bestDistance)) {
            best = screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    if (!best) return rect;
    return KeepWithin(rect, best->availableGeometry());
}

QRect CWidgetPlacementWindow::KeepWithin(const QRect& rect, const QRect& area, const QSize& minimum) {
    if (area.isEmpty()) return rect;
    // The area is applied last and so wins over a larger minimum. This also keeps the upper bounds
    // below from falling under the lower ones, which std::clamp requires.
    const QSize size = rect.size().expandedTo(minimum).boundedTo(area.size());
    // In an area at 0,0 of 1000x800, a 300x200 rectangle at 900,-50 moves to 700,0.
    const int x = std::clamp(rect.x(), area.left(), area.left() + area.width() - size.width());
    const int y = std::clamp(rect.y(), area.top(), area.top() + area.height() - size.height());
    return QRect(QPoint(x, y), size);
}
