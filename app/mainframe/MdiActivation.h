#pragma once
// CMdiActivationKeeper keeps the user in the window he was in, whatever the workspace does
// when a window goes or the main window is activated again.
//
// Qt hands the focus of a window that closes to the next widget of the main window's tab
// chain, and on the main window's return from a dialog to the first widget of that chain
// when the widget that had the focus is gone: either activates the document window that
// was made first (the unit's instrument window), not the one the user worked in. The
// keeper remembers the order in which the user was in the windows: when the window he is in
// goes, the one he was in before it comes to the front; when the main window is activated
// again, the window last activated (one a command opened while a dialog was up, too) keeps
// the front. A window the user comes back to when the one he was in goes takes the keyboard
// where he left it in that window (not where Qt's focus chain passed it meanwhile).

#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class QMdiArea;
class QMdiSubWindow;

class CMdiActivationKeeper : public QObject {
public:
    // Watches the area; a child of it.
    explicit CMdiActivationKeeper(QMdiArea* area);

    // The window the user is in: the one activated last that is still shown; null when none.
    QMdiSubWindow* GetCurrent() const;
    // The area's top-level window is being activated: before Qt gives the focus back, it is
    // put into the window the user is in.
    void OnWindowActivate();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnActivated(QMdiSubWindow* window);
    void OnHidden(QMdiSubWindow* window);
    void Forget(const QMdiSubWindow* window);
    void Activate(QMdiSubWindow* window);
    void RestoreTarget();
    // The focus moved to the widget: remembered as the user's place in its window.
    void OnFocusChanged(QWidget* now);
    // Where the user left the keyboard in the window; null when not known or no longer there.
    QWidget* LeftFocus(const QMdiSubWindow* window) const;

    QMdiArea* m_area;
    // The windows are held as widgets: one being destroyed (whose contents may hide
    // another window meanwhile) is no longer a QMdiSubWindow and is passed over.
    // Most recently activated first.
    std::vector<QPointer<QWidget>> m_recent;
    // Between a window's going and the hand-over: the window the user goes on in. What Qt
    // activates meanwhile by moving the focus is not the user's doing.
    QPointer<QWidget> m_target;
    // The window being closed (a close comes before its hide); let go once the close is
    // over, so that a window that refused it (kept by No) is not taken for gone later.
    QPointer<QWidget> m_closing;
    // The window whose state (maximised, restored) is changing now.
    QPointer<QWidget> m_changingState;
    // Each window's widget that last had the keyboard (window, widget).
    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> m_leftFocus;
};
