#include "ui/frames/VXViewFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "ui/frames/MdiClient.h"
#include "ui/frames/MessageLine.h"
#include "ui/frames/VXFormView.h"
#include "ui/frames/VXView.h"
#include "ui/frames/ViewMnemonicKeys.h"
#include "ui/frames/WindowKeyboard.h"

namespace {

bool IsPlainEscape(const QKeyEvent& event) {
    return event.key() == Qt::Key_Escape && !(event.modifiers() & ~Qt::KeypadModifier);
}

// The control with the keyboard inside the workspace, which a window made now was opened from.
QWidget* KeyboardIn(const QMdiArea* area) {
    QWidget* focus = QApplication::focusWidget();
    return area && focus && area->isAncestorOf(focus) ? focus : nullptr;
}

}  // namespace

// The MDI child window that hosts the frame: it tells the frame when it closed (after the
// frame agreed, QMdiSubWindow asks its widget first), moved, changed state or goes away.
class CVXViewFrame::SubWindow : public QMdiSubWindow {
public:
    explicit SubWindow(CVXViewFrame* frame) : m_frame(frame) {
        setAttribute(Qt::WA_DeleteOnClose);
        // The title bar takes its icon now, while the subwindow has no parent, and keeps it
        // when the area adopts it: the program's icon, until the frame sets one of its own.
        if (!QApplication::windowIcon().isNull()) setWindowIcon(QApplication::windowIcon());
        // The close keys belong to the main window's Close command, which closes the active
        // document's window; kept here too they would make both keys ambiguous and dead.
        if (QMenu* menu = systemMenu())
            for (QAction* action : menu->actions()) action->setShortcuts({});
        // Connected before the workspace adopts the window, so it runs before the workspace
        // restores the maximised window this one replaces.
        connect(this, &QMdiSubWindow::aboutToActivate, this, [this] { ReleaseOthersFocus(); });
        connect(this, &QMdiSubWindow::windowStateChanged, this,
                [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                    if (m_frame) m_frame->OnSubWindowStateChanged(oldState, newState);
                });
    }
    // Runs before the children go, so the whole frame hears it is destroyed.
    ~SubWindow() override {
        // QMdiSubWindow's own destructor still reports a state change; by then this part
        // is gone, so nothing of it may hear that.
        disconnect(this, &QMdiSubWindow::windowStateChanged, this, nullptr);
        if (!m_frame) return;
        m_frame->m_subWindowGoing = true;
        m_frame->RaiseDestroyed();
        // Past this destructor the subwindow is a bare QWidget while it deletes the frame:
        // the frame must not reach it as a QMdiSubWindow from its own destruction.
        if (m_frame) m_frame->m_subWindow = nullptr;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && m_frame) m_frame->OnWindowClosed();
    }
    // A window being maximised drops its largest size before it takes the workspace; a
    // restored one takes it again once it reports the change.
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && isMaximized() && m_frame) m_frame->ApplyTrackLimits();
        QMdiSubWindow::changeEvent(event);
    }
    // The workspace's size bounds the window's smallest size: it is taken again whenever
    // the workspace changes size, before the workspace places its windows.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && m_frame && mdiArea() && watched == mdiArea()->viewport())
            m_frame->ApplyTrackLimits();
        return QMdiSubWindow::eventFilter(watched, event);
    }
    // A key that reaches the subwindow passed every control of the frame, or the subwindow
    // itself has the focus (its title bar was clicked).
    void keyPressEvent(QKeyEvent* event) override {
        if (m_frame && IsPlainEscape(*event) && m_frame->OnEscape()) {
            event->accept();
            return;
        }
        QMdiSubWindow::keyPressEvent(event);
    }
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        if (m_frame) m_frame->OnFrameMove(x(), y());
    }

private:
    // This window becomes the active one. While the user works maximised, the workspace
    // restores the window it replaces, hiding it for a moment: a focus still in that window
    // would be passed on along the focus chain, into whichever window comes next, which
    // then takes itself for the active one and keeps the keys while this one is in front.
    // The focus leaves the other window first; this one takes it once it is active.
    void ReleaseOthersFocus() {
        QWidget* focus = QApplication::focusWidget();
        QMdiArea* area = mdiArea();
        if (focus && area && area->isAncestorOf(focus) && focus != this && !isAncestorOf(focus)) focus->clearFocus();
    }

    QPointer<CVXViewFrame> m_frame;
};

CVXViewFrame::CVXViewFrame()
    : m_keys(std::make_unique<CViewMnemonicKeys>(this)), m_background(palette().color(QPalette::Button)) {
    connect(qApp, &QApplication::focusChanged, this, [this] { OnFocusChanged(QApplication::focusWidget()); });
}

CVXViewFrame::~CVXViewFrame() {
    // The keyboard moves while the widget part deletes its children, after this part is gone:
    // the frame stops listening first.
    qApp->disconnect(this);
    // Deleted directly rather than through its window: still tell the listeners.
    RaiseDestroyed();
    HandKeyboardBack();
    // The views are deleted after this part of the frame: they must not call back into it.
    for (CVXFrameInterface* view : m_interfaces) view->m_frame = nullptr;
    m_interfaces.clear();
    m_views.clear();
    if (m_subWindow && !m_subWindowGoing) m_subWindow->deleteLater();
}

QMdiSubWindow* CVXViewFrame::GetSubWindow() const { return m_subWindow.data(); }

bool CVXViewFrame::CreateFrame(QRect rect) {
    m_created = true;
    QMdiArea* area = GetViewFrameMdiArea();
    if (!area) return false;
    // Taken before the views are made: they may take the keyboard themselves.
    m_opener = KeyboardIn(area);
    auto* sub = new SubWindow(this);
    sub->setWidget(this);
    m_subWindow = sub;
    area->addSubWindow(sub);
    area->viewport()->installEventFilter(sub);
    sub->hide();
    const bool fitViews = rect.isEmpty();
    if (!fitViews) sub->setGeometry(rect);
    ApplyTrackLimits();
    if (!CreateViews()) {
        // The frame object goes with its window.
        m_subWindow = nullptr;
        delete sub;
        return false;
    }
    if (fitViews && !m_placed) {
        const QSize fit = sizeHint();
        if (fit.isValid())
            SetClientRect(QRect(sub->pos(), fit));
        else
            sub->resize(sub->sizeHint());
    }
    return true;
}

void CVXViewFrame::SetClientRect(const QRect& rect) {
    m_placed = true;
    QMdiSubWindow* sub = m_subWindow;
    if (!sub) {
        setGeometry(rect);
        return;
    }
    // A maximised window (one opened while the user works maximised) keeps the workspace.
    if (sub->isMaximized()) return;
    // The subwindow's title bar and borders are its contents margins, set while it is hidden.
    const QMargins margins = sub->contentsMargins();
    const QSize border(margins.left() + margins.right(), margins.top() + margins.bottom());
    QRect outer(rect.topLeft(), rect.size() + border);
    const QMdiArea* area = sub->mdiArea();
    const QWidget* room = area ? area->viewport() : nullptr;
    if (room && room->isVisible() && !room->size().isEmpty()) {
        outer.setSize(outer.size().boundedTo(room->size()));
        outer.moveLeft(std::clamp(outer.left(), 0, room->width() - outer.width()));
        outer.moveTop(std::clamp(outer.top(), 0, room->height() - outer.height()));
    }
    // The frame takes its size now: a hidden subwindow lays out its widget only when shown,
    // and the views are placed from the frame's size before that.
    resize(outer.size() - border);
    sub->setGeometry(outer);
}

void CVXViewFrame::AddView(CVXFrameInterface* view, int position) {
    if (!view) return;
    RemoveView(view);
    if (position < 0) {
        m_views.push_back(view);
    } else if (static_cast<std::size_t>(position) < m_views.size()) {
        m_views[static_cast<std::size_t>(position)] = view;
    }
    // A position outside the list is a caller's fault; the view stays unregistered.
}

void CVXViewFrame::ReservePlace() { m_views.push_back(nullptr); }

std::size_t CVXViewFrame::IndexOf(const CVXFrameInterface* view) const {
    const auto found = std::find(m_views.begin(), m_views.end(), view);
    return static_cast<std::size_t>(found - m_views.begin());
}

CVXFrameInterface* CVXViewFrame::GetFirstFocusView() const {
    for (CVXFrameInterface* view : m_views)
        if (view && view->AcceptsFocus()) return view;
    return nullptr;
}

CVXFrameInterface* CVXViewFrame::GetLastFocusView() const {
    for (auto it = m_views.rbegin(); it != m_views.rend(); ++it)
        if (*it && (*it)->AcceptsFocus()) return *it;
    return nullptr;
}

void CVXViewFrame::SetMinTrackSize(const QRect& rect) {
    m_minTrack = rect;
    ApplyTrackLimits();
}

void CVXViewFrame::SetMaxTrackSize(const QRect& rect) {
    if (m_maxTrack.width() == 0 && m_maxTrack.height() == 0 && m_maxTrack.topLeft().isNull() && m_subWindow)
        m_subWindow->setWindowFlags(m_subWindow->windowFlags() & ~Qt::WindowMaximizeButtonHint);
    m_maxTrack = rect;
    ApplyTrackLimits();
}

void CVXViewFrame::ApplyTrackLimits() {
    if (!m_subWindow) return;
    SMinMaxInfo info;
    info.minTrackSize = QSize(0, 0);
    info.maxTrackSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    AdjustMinMaxInfo(info);
    // A maximised window fills the workspace whatever its largest size: held to it, the
    // workspace would show the windows behind it round a corner of it. Its views keep
    // their own places on the frame's background.
    const bool maximized = m_subWindow->isMaximized();
    if (maximized) info.maxTrackSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Nor is a window ever held larger than the workspace, maximised or not: its buttons
    // and header would lie out of sight behind the workspace's scroll bars. Its views lay
    // out in the room there is.
    const QMdiArea* area = m_subWindow->mdiArea();
    const QWidget* room = area ? area->viewport() : nullptr;
    if (room && room->isVisible() && !room->size().isEmpty())
        info.minTrackSize = info.minTrackSize.boundedTo(room->size());
    m_subWindow->setMinimumSize(info.minTrackSize);
    m_subWindow->setMaximumSize(info.maxTrackSize);
}

void CVXViewFrame::AdjustMinMaxInfo(SMinMaxInfo& info) { CVXFrameInterface::ApplyTrackRects(m_minTrack, m_maxTrack, info); }

void CVXViewFrame::SetBackgroundColor(const QColor& colour) {
    m_background = colour;
    update();
}

QSize CVXViewFrame::sizeHint() const {
    QRect extent;
    for (CVXFrameInterface* view : m_views)
        if (QWidget* window = view ? view->GetViewWindow() : nullptr) extent |= window->geometry();
    QSize size(std::max(0, extent.right() + 1), std::max(0, extent.bottom() + 1));
    if (m_statusBar) size.rheight() += m_statusBarHeight;
    return size.isEmpty() ? QWidget::sizeHint() : size;
}

void CVXViewFrame::RemoveView(CVXFrameInterface* view) {
    const std::size_t index = IndexOf(view);
    if (index < m_views.size()) m_views[index] = nullptr;
    if (m_activeView == view) m_activeView = nullptr;
}

bool CVXViewFrame::ActivateFrame() {
    if (m_subWindow) {
        if (m_subWindow->isMinimized())
            m_subWindow->showNormal();
        else if (QMdiArea* area = m_subWindow->mdiArea())
            area->setActiveSubWindow(m_subWindow);
    }
    return m_activeView ? m_activeView->ActivateView() : false;
}

void CVXViewFrame::SetStatusText(const CStr& text) {
    if (m_statusBar) m_statusBar->showMessage(ToQString(text));
}

void CVXViewFrame::SetViewError(bool, CVXFrameInterface*) {}

bool CVXViewFrame::NextView() {
    if (!m_activeView) return true;
    const std::size_t index = IndexOf(m_activeView);
    CVXFrameInterface* target = GetFirstFocusView();  // wraps round to the start
    for (std::size_t i = index + 1; i < m_views.size(); ++i) {
        if (m_views[i] && m_views[i]->AcceptsFocus()) {
            target = m_views[i];
            break;
        }
    }
    if (!target) return false;
    m_activeView = target;
    target->FocusFirstField();
    target->ActivateView();
    return true;
}

bool CVXViewFrame::PreviousView() {
    if (!m_activeView) return true;
    const std::size_t index = IndexOf(m_activeView);
    CVXFrameInterface* target = GetLastFocusView();  // wraps round to the end
    for (std::size_t i = std::min(index, m_views.size()); i-- > 0;) {
        if (m_views[i] && m_views[i]->AcceptsFocus()) {
            target = m_views[i];
            break;
        }
    }
    if (!target) return false;
    m_activeView = target;
    target->FocusLastField();
    target->ActivateView();
    return true;
}

void CVXViewFrame::SetActiveView(CVXFrameInterface* view) {
    if (!view || view == m_activeView || !view->AcceptsFocus()) return;
    if (IndexOf(view) < m_views.size()) m_activeView = view;
}

bool CVXViewFrame::CreateViews() { return false; }
void CVXViewFrame::OnClosing() {}
bool CVXViewFrame::CanClose() { return true; }
void CVXViewFrame::OnDestroying() {}
void CVXViewFrame::OnFrameSize(int, int, int) {}
bool CVXViewFrame::OnFrameMouseWheel(Qt::KeyboardModifiers, int, int, int) { return false; }
void CVXViewFrame::OnFrameMove(int, int) {}
void CVXViewFrame::OnFrameMDIActivate(bool) {}

void CVXViewFrame::EraseBackground(QPainter& painter) { painter.fillRect(rect(), m_background); }

bool CVXViewFrame::OnEscape() { return false; }

void CVXViewFrame::DestroyFrame() {
    if (m_destroyed) return;
    if (m_subWindow) {
        // The subwindow raises the event on its way out, with the frame still whole.
        QMdiSubWindow* sub = m_subWindow;
        RaiseDestroyed();
        sub->hide();
        sub->deleteLater();
    } else {
        RaiseDestroyed();
        hide();
        deleteLater();
    }
}

void CVXViewFrame::OnFocusChanged(QWidget* now) {
    if (!now || !isAncestorOf(now)) return;
    // A field view's and a form view's controls are watched by their view, which tries its
    // own letters first.
    for (const QWidget* widget = now; widget && widget != this; widget = widget->parentWidget())
        if (dynamic_cast<const CVXView*>(widget) || dynamic_cast<const CVXFormView*>(widget)) return;
    m_keys->Watch(now);
}

bool CVXViewFrame::PassMnemonic(QChar key) {
    // A view may close the frame from its mnemonic: walk a copy.
    const std::vector<CVXFrameInterface*> views = m_views;
    for (CVXFrameInterface* view : views)
        if (view && IndexOf(view) < m_views.size() && view->AcceptsFocus() && view->ProcessMnemonic(key)) return true;
    return false;
}

void CVXViewFrame::CreateStatusBar(int height) {
    if (m_statusBar) return;
    auto* line = new CMessageLine(this, height);
    m_statusBar = line;
    m_statusBar->setSizeGripEnabled(false);
    m_statusBarHeight = height;
    PlaceStatusBar();
    m_statusBar->show();
    // A message that needs more lines (or fewer) than the bar shows lays the frame out again.
    connect(line, &QStatusBar::messageChanged, this, [this, line] {
        if (line->HeightFor(width()) != line->height()) LayOutFrame();
    });
}

int CVXViewFrame::GetStatusBarHeight() const {
    if (!m_statusBar) return 0;
    const auto* line = dynamic_cast<const CMessageLine*>(m_statusBar);
    return line ? line->HeightFor(width()) : m_statusBarHeight;
}

void CVXViewFrame::PlaceStatusBar() {
    if (!m_statusBar) return;
    m_statusBarWidth = width();
    const int barHeight = GetStatusBarHeight();
    m_statusBar->setGeometry(0, height() - barHeight, m_statusBarWidth, barHeight);
}

void CVXViewFrame::AttachInterface(CVXFrameInterface* view) { m_interfaces.push_back(view); }

void CVXViewFrame::DetachInterface(CVXFrameInterface* view) {
    m_interfaces.erase(std::remove(m_interfaces.begin(), m_interfaces.end(), view), m_interfaces.end());
}

void CVXViewFrame::OnWindowClosed() {
    // The subwindow deletes itself (and the frame with it) once the close is done; the frame
    // hears that it is destroyed now, with its views still there.
    RaiseDestroyed();
}

bool CVXViewFrame::IsActiveSubWindow() const {
    const QMdiArea* area = m_subWindow ? m_subWindow->mdiArea() : nullptr;
    return area && area->activeSubWindow() == m_subWindow;
}

void CVXViewFrame::HandKeyboardBack() {
    if (!m_opener || !m_closedInFront || isAncestorOf(m_opener)) return;
    // Queued from the frame's destruction: by then the workspace has activated a window of
    // its own choosing, and what the window's going gives back to its opener's window (a
    // port's New, greyed while its sample's window was open) has been given back.
    QPointer<QWidget> opener = m_opener;
    QTimer::singleShot(0, opener, [opener] {
        if (opener) window_keyboard::ReturnKeyboardTo(opener);
    });
}

void CVXViewFrame::RaiseDestroyed() {
    if (m_destroyed) return;
    m_destroyed = true;
    // A window destroyed without a close (closed with its parent, or by the program) goes in
    // front when it is the active one.
    if (IsActiveSubWindow()) m_closedInFront = true;
    OnDestroying();
    m_activeView = nullptr;
    Fire(this, kEventFrameClosing, kFrameDestroyedId);
}

void CVXViewFrame::OnSubWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState) {
    const bool wasActive = oldState.testFlag(Qt::WindowActive);
    const bool isActive = newState.testFlag(Qt::WindowActive);
    if (wasActive != isActive) {
        OnFrameMDIActivate(isActive);
        if (isActive && m_activeView) m_activeView->ActivateView();
    }
    if (newState.testFlag(Qt::WindowMaximized) != oldState.testFlag(Qt::WindowMaximized)) ApplyTrackLimits();
    if (newState.testFlag(Qt::WindowMinimized) != oldState.testFlag(Qt::WindowMinimized))
        OnFrameSize(newState.testFlag(Qt::WindowMinimized) ? kSizeMinimized : kSizeRestored, width(), height());
}

void CVXViewFrame::closeEvent(QCloseEvent* event) {
    if (m_destroyed || !CanClose()) {
        event->ignore();
        return;
    }
    // Asked before the subwindow lets go of being the active window.
    m_closedInFront = IsActiveSubWindow();
    OnClosing();
    Fire(this, kEventFrameClosing, kFrameClosingId);
    event->accept();
}

void CVXViewFrame::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    LayOutFrame();
}

void CVXViewFrame::LayOutFrame() {
    PlaceStatusBar();
    int type = kSizeRestored;
    if (m_subWindow && m_subWindow->isMaximized()) type = kSizeMaximized;
    if (m_subWindow && m_subWindow->isMinimized()) type = kSizeMinimized;
    OnFrameSize(type, width(), height());
}

void CVXViewFrame::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    EraseBackground(painter);
}

void CVXViewFrame::wheelEvent(QWheelEvent* event) {
    const QPoint position = event->position().toPoint();
    if (OnFrameMouseWheel(event->modifiers(), event->angleDelta().y(), position.x(), position.y()))
        event->accept();
    else
        event->ignore();
}

void CVXViewFrame::keyPressEvent(QKeyEvent* event) {
    if (IsPlainEscape(*event) && OnEscape()) {
        event->accept();
        return;
    }
    // An Alt+key that no view's own dialog handling took reaches the frame: a view's control
    // that has the letter takes it before the main window's menu bar would.
    const QString text = event->text();
    if ((event->modifiers() & Qt::AltModifier) && !(event->modifiers() & Qt::ControlModifier)) {
        QChar key = text.size() == 1 ? text[0] : QChar();
        if (key.isNull() && event->key() >= Qt::Key_0 && event->key() <= Qt::Key_Z) key = QChar(event->key());
        if (!key.isNull() && PassMnemonic(key)) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}
