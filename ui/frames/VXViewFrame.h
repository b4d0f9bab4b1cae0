#pragma once
// CVXViewFrame: the MDI child frame of every document, report, instrument and wizard
// window. It hosts one or more views (windows that implement CVXFrameInterface) laid out
// inside it, moves the keyboard focus from view to view (the views' invisible tab stops
// call NextView and PreviousView), passes Alt-key mnemonics to its views and shows status
// texts. The frame is a widget hosted in a QMdiSubWindow of the installed MDI area
// (ui/frames/MdiClient.h).
//
// Events (kind 11, on the frame's own event server, the frame as sender): id 16 when the
// frame agreed to close (its views still exist), id 2 when it is destroyed. The order at a
// close: CanClose -> OnClosing -> event 16 -> the window closes -> OnDestroying -> event 2;
// a frame whose CanClose answers false raises nothing and stays. The window, its views and
// the frame object go together, after event 2. A frame deleted directly raises event 2 from
// this base's destructor, when the derived parts are gone: a derived frame that listens to
// its own events removes its handlers in its destructor.
//
// The keyboard goes back to what opened the window: the control that had the keyboard in
// another window of the workspace when the frame was created is its opener, and a frame
// that closes while it is the active window hands the keyboard back to it (its window comes
// forward again) once the workspace has done its own activating. An opener gone, or in a
// window since hidden or minimised, takes nothing: no window the user did not bring forward
// comes to the front.
//
// The frame does not own its views: they are child windows destroyed with it, and each
// view leaves the list when it is destroyed (a null entry keeps its place).

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <vector>

#include "ui/events/EventServer.h"
#include "ui/frames/VXFrameInterface.h"

class CStr;
class CViewMnemonicKeys;
class QMdiSubWindow;
class QPainter;
class QStatusBar;

class CVXViewFrame : public QWidget, public CEventServer {
public:
    // Window-size change types of OnFrameSize.
    enum : int { kSizeRestored = 0, kSizeMinimized = 1, kSizeMaximized = 2 };

    CVXViewFrame();
    ~CVXViewFrame() override;

    // Creates the frame's window (not yet visible) in the installed MDI area at the rectangle
    // (an empty one: a size that fits the views, unless CreateViews placed the frame itself
    // through SetClientRect), then its views. False when there is no MDI area; when
    // CreateViews fails the frame object is deleted as well and false is returned.
    bool CreateFrame(QRect rect = QRect());

    // Places the frame's window at the rectangle's top-left corner (in the MDI area) with a
    // client area of the rectangle's size, at once (also while the window is hidden). While
    // the MDI area is shown the window stays inside it: narrowed to the area where it is
    // larger (its views scroll) and moved back from the right and bottom edges. A maximised
    // window keeps the whole area.
    void SetClientRect(const QRect& rect);

    // Registers a view: ignores null; the view leaves its old place first, then is appended
    // (negative position) or stored at the position, which must lie inside the list.
    void AddView(CVXFrameInterface* view, int position = -1);
    // Appends an empty entry, a place that a view registered at that position fills later: a
    // frame whose views come in any order keeps them in the order of their places.
    void ReservePlace();
    // The first (last) non-null view that accepts the focus; null when none does.
    CVXFrameInterface* GetFirstFocusView() const;
    CVXFrameInterface* GetLastFocusView() const;

    // The frame's tracking limits; a maximum removes the maximise button the first time.
    void SetMinTrackSize(const QRect& rect);
    void SetMaxTrackSize(const QRect& rect);

    // Destroys the frame window now (OnDestroying, event 2), as closing does without asking.
    void DestroyFrame();

    // The control the keyboard goes back to when this window closes in front; null: none.
    QWidget* GetOpener() const { return m_opener.data(); }
    // Where the control that opened the window lost the keyboard before the window was made.
    void SetOpener(QWidget* control) { m_opener = control; }
    // A window that takes the place of another (a document saved under a new name) hands the
    // keyboard back where the other would have.
    void TakeOpenerOf(const CVXViewFrame& replaced) { m_opener = replaced.m_opener; }

    // An Alt-key mnemonic typed in the frame: offered to each view that accepts the focus, in
    // list order, until one takes it.
    bool PassMnemonic(QChar key);

    const std::vector<CVXFrameInterface*>& GetViews() const { return m_views; }
    CVXFrameInterface* GetActiveView() const { return m_activeView; }
    // The MDI child window hosting the frame; null before CreateFrame.
    QMdiSubWindow* GetSubWindow() const;
    QStatusBar* GetStatusBar() const { return m_statusBar; }
    // The height the status bar needs at the frame's width to show its whole message, word-
    // wrapped (its own one line at least); 0 without a bar.
    int GetStatusBarHeight() const;
    QColor GetBackgroundColor() const { return m_background; }
    void SetBackgroundColor(const QColor& colour);
    bool IsCreated() const { return m_created; }

    // The size that shows every view and the status bar.
    QSize sizeHint() const override;

    // Overridable operations.
    // Clears the view's entry (the first equal one becomes null); it stops being the active view.
    virtual void RemoveView(CVXFrameInterface* view);
    // Restores a minimised frame or activates it, then activates the active view.
    virtual bool ActivateFrame();
    // Shows the text in the status bar, over as many lines as it needs (the frame lays out
    // again when their number changes); ignored while there is none.
    virtual void SetStatusText(const CStr& text);
    // A hosted view's fields raised or cleared an error: whether any still has one.
    virtual void SetViewError(bool hasError, CVXFrameInterface* view);
    // Focus cycling: the next (previous) view that accepts the focus, wrapping round, gets its
    // first (last) field focused. True with no active view; false when no view accepts it.
    virtual bool NextView();
    virtual bool PreviousView();
    // Makes the view active when it differs from the active one, accepts the focus and is listed.
    virtual void SetActiveView(CVXFrameInterface* view);
    // Creates the frame's views; the base creates none and fails.
    virtual bool CreateViews();
    virtual void OnClosing();
    virtual bool CanClose();
    virtual void OnDestroying();
    virtual void OnFrameSize(int type, int cx, int cy);
    virtual bool OnFrameMouseWheel(Qt::KeyboardModifiers modifiers, int delta, int x, int y);
    virtual void OnFrameMove(int x, int y);
    virtual void OnFrameMDIActivate(bool activate);
    virtual void AdjustMinMaxInfo(SMinMaxInfo& info);
    virtual void EraseBackground(QPainter& painter);
    // Esc that no control of the window took, wherever in the window the focus is (on the
    // window itself after a click on its title bar, or on nothing that takes keys): true
    // when the frame did something with it (a page window closes as by its Cancel). The
    // base takes none.
    virtual bool OnEscape();

protected:
    // A status bar at the bottom of the frame, for frames that want one.
    void CreateStatusBar(int height);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class CVXFrameInterface;
    class SubWindow;

    void AttachInterface(CVXFrameInterface* view);
    void DetachInterface(CVXFrameInterface* view);
    // Called by the subwindow: closing was agreed, or the subwindow goes.
    void OnWindowClosed();
    void RaiseDestroyed();
    // The frame goes: when it was the active window, its opener gets the keyboard back.
    void HandKeyboardBack();
    bool IsActiveSubWindow() const;
    void ApplyTrackLimits();
    void OnSubWindowStateChanged(Qt::WindowStates oldState, Qt::WindowStates newState);
    // The status bar at the bottom with the height its message needs, then OnFrameSize.
    void PlaceStatusBar();
    void LayOutFrame();
    std::size_t IndexOf(const CVXFrameInterface* view) const;
    // The keyboard moved: a control of the frame outside the views that watch their own keys
    // gets the frame's watch.
    void OnFocusChanged(QWidget* now);

    std::vector<CVXFrameInterface*> m_views;
    std::unique_ptr<CViewMnemonicKeys> m_keys;
    QStatusBar* m_statusBar = nullptr;
    int m_statusBarWidth = 0;
    int m_statusBarHeight = 0;
    CVXFrameInterface* m_activeView = nullptr;
    QColor m_background;
    QRect m_minTrack;
    QRect m_maxTrack;
    bool m_created = false;

    QPointer<QMdiSubWindow> m_subWindow;
    std::vector<CVXFrameInterface*> m_interfaces;  // every interface that remembers this frame
    bool m_destroyed = false;
    bool m_subWindowGoing = false;  // the subwindow is being deleted (and deletes the frame)
    bool m_placed = false;          // SetClientRect placed the window
    QPointer<QWidget> m_opener;     // the control that had the keyboard when the frame was made
    bool m_closedInFront = false;   // the close was agreed while this was the active window
};
