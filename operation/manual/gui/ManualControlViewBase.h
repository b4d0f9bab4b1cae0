#pragma once
// CManualControlViewBase: the drawing view of a manual-control schematic. It keeps one
// widget in focus, moves the focus by mouse and keys, opens the focused widget's context
// menu, passes menu commands, keys and activation (double-click, Space) to that widget,
// and redraws changed widgets through its off-screen buffer: the buffer holds what the
// window shows, a widget is drawn into it and the window repaints from it.
//
// The widget list, the keyboard neighbours and the widget count come from the derived
// view. CManualControlObserver hears which widget has the focus, so that an owner that
// re-creates the view can give the focus back.

#include <QImage>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/frames/VXDrawView.h"

class CMCControl;
class CManualControlViewBase;
class QAction;
class QMenu;

class CManualControlObserver {
public:
    CManualControlObserver() = default;
    CManualControlObserver(const CManualControlObserver&) = delete;
    CManualControlObserver& operator=(const CManualControlObserver&) = delete;
    virtual ~CManualControlObserver();

    void Attach(CManualControlViewBase* view);
    virtual void Detach(CManualControlViewBase* view);
    // The focused widget's index, -1 for none.
    virtual void OnFocusChanged(int index);

    CManualControlViewBase* GetView() const { return view; }

private:
    CManualControlViewBase* view = nullptr;
};

class CManualControlViewBase : public CVXDrawView {
public:
    static constexpr COLORREF kBackground = 0xFFFFFF;

    CManualControlViewBase(CVXViewFrame* frame, int left, int top, int right, int bottom);
    ~CManualControlViewBase() override;

    // Lists a widget to redraw at the next FlushPending (once; null is ignored).
    void AddPending(CMCControl* widget);
    // Draws every listed widget into the buffer at once and shows it.
    void FlushPending();
    // Gives the focus to a visible, focusable widget; anything else changes nothing.
    void SelectControl(int index);
    void ShowFocus(bool on);
    void ActivateFocused();
    void OpenContextMenu(QPoint point);
    // The visible, focusable widget under the point whose left edge lies nearest to the
    // point's left; -1 when none.
    int FindControlAt(QPoint point) const;
    // Paints the whole view into an erased buffer and shows it.
    void OnDraw();
    // A command of the window (the low word of the first parameter its id); true always.
    bool OnCommand(std::uintptr_t first, std::intptr_t second);
    // The first (last) visible, focusable widget takes the focus when the view is active;
    // then the view takes the keyboard focus.
    void FocusFirst();
    void FocusLast();

    virtual void SetActive(bool on);
    virtual void EnableControls(bool on);
    virtual bool IsActive() const;
    virtual void TakeFocus();
    virtual int NeighbourUp(int index) const = 0;
    virtual int NeighbourDown(int index) const = 0;
    virtual int NeighbourLeft(int index) const = 0;
    virtual int NeighbourRight(int index) const = 0;
    virtual int NextControl(int index) const = 0;
    virtual int PreviousControl(int index) const = 0;
    virtual CMCControl* GetControl(int index) const = 0;
    virtual int GetControlCount() const = 0;
    virtual void SetFocusControl(int oldIndex, int newIndex);
    virtual void OnMouseMove(QPoint point);
    virtual void OnRButtonUp(QPoint point);
    virtual void OnLButtonDown(QPoint point);
    virtual void OnLButtonDblClk(QPoint point);
    virtual void OnKeyUp(int key);
    virtual void OnKeyDown(int key, Qt::KeyboardModifiers modifiers);

    int GetFocusIndex() const { return focusIndex; }
    bool AreControlsEnabled() const { return controlsEnabled; }
    bool IsFocusShown() const { return showFocus; }
    std::size_t GetPendingCount() const { return pending.size(); }
    // What the window shows.
    const QImage& GetScreen() const { return screen; }

    // Runs a context menu at a global point and answers the chosen action (null: none);
    // the default shows the menu modally. Tests replace it.
    using MenuRunner = std::function<QAction*(QMenu& menu, QPoint globalPoint)>;
    static MenuRunner& ContextMenuRunner();

    // ---- CVXFrameInterface / CVXBaseView -------------------------------------------------
    void FocusFirstField() override;
    void FocusLastField() override;
    bool AcceptsFocus() const override;
    void FocusCurrentField() override;

protected:
    // Draws a widget in its focused or normal appearance into the buffer and shows it.
    void DrawFocus(int index, bool on);
    // Repaints the whole view at the next paint.
    void InvalidateAll();

    void Draw(QPainter& painter) override;
    void EraseBackground(QPainter& painter) override;
    void OnViewSize(int type, int cx, int cy) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    // When the focused widget is hidden, the next visible focusable widget in list order
    // takes the focus (none: no focus).
    void MoveFocusOffHidden();
    // Follows the configuration's state: active with controls enabled and widget 0 selected
    // while it is not 0.
    void ApplyConfigState(short state);
    // Empties the pending list and forgets the focus (a new layout).
    void ResetFocusAndPending();

private:
    friend class CManualControlObserver;
    void DrawWidget(QPainter& painter, CMCControl& widget);
    // The buffer work of OnDraw and DrawFocus, without asking the window to repaint.
    void RenderAll();
    bool RenderFocus(int index, bool on);
    void PrepareBuffer(QPainter& painter);
    bool FocusDrawn() const { return active && showFocus; }

    bool active = false;
    bool controlsEnabled = false;
    bool showFocus = false;
    int focusIndex = -1;
    std::vector<CMCControl*> pending;
    CManualControlObserver* observer = nullptr;
    QImage screen;
    bool screenValid = false;
};
