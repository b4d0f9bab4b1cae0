#pragma once
// The window side of CWindowPlacementSetting for a Qt widget: reads and applies its
// placement. A top-level window's normal rectangle is the whole window, the window manager's
// frame included, as a window placement means it: a window stored at the screen's corner
// comes back with its title bar at that corner, never above the screen. Until the window
// manager has framed a window restored before it was shown, its frame is not known: the
// window is placed by its frame's corner and, once the frame is known, sized so that the
// whole window has the stored size (and saved meanwhile as stored), so a place saved and
// restored stays where it was. The frame first known may still change (a window started
// maximized and then restored is told its maximized frame first): until the window has
// settled, a later frame sizes it again, so it neither grows nor moves from start to start. A child window's normal rectangle is its geometry within the
// parent while it was last neither maximised nor minimised. A restored rectangle that does
// not lie on one of the available screens is moved and, when too large, shrunk onto the
// screen it overlaps most (the nearest when it overlaps none), so a window saved on a screen
// that is gone stays within reach. A child window (a document or instrument window in the
// workspace) is restored whole in its parent's area the same way, at least at its own
// smallest size: a window left mostly beyond the workspace's edge, or saved narrower than it
// can be, would come back as a strip at the edge.
//
// Declare the adapter before the setting that uses it: the setting saves through it when it
// goes, so the adapter must go after it.

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include "core/window/WindowPlacementSetting.h"

class QWidget;

class CWidgetPlacementWindow : public QObject, public IPlacementWindow {
public:
    explicit CWidgetPlacementWindow(QWidget* widget);
    ~CWidgetPlacementWindow() override;

    QWidget* GetWidget() const { return m_widget.data(); }

    bool GetPlacement(SWindowPlacement& placement) const override;
    void SetPlacement(const SWindowPlacement& placement) override;
    void Show(int showCommand) override;
    void InvalidateMainWindow() override;
    // Calls changed once a shown window has settled after a move, a resize or a change of
    // its state (a drag calls it once, not at every step).
    void WatchPlacement(std::function<void()> changed) override;

    // The rectangle kept on the available screens (see above); unchanged when there is no
    // screen at all.
    static QRect KeepOnScreens(const QRect& rect);
    // The rectangle moved, and shrunk when too large, to lie within area, after growing to
    // at least minimum; unchanged when area is empty.
    static QRect KeepWithin(const QRect& rect, const QRect& area, const QSize& minimum = QSize());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyShowCommand(int showCommand, int flags);
    QRect NormalRect() const;
    // A top-level window's frame as the window system reports it (none before it is framed).
    QMargins FrameMargins() const;
    // Puts a top-level window's whole window, frame included, at the rectangle.
    void PlaceFrame(const QRect& frame);
    // A top-level window's frame known: a restored place waiting for it is applied.
    void OnFrameKnown();
    // Places the whole window again at the restored place when its frame changed since that
    // was applied; false when nothing was to be done.
    bool KeepAppliedFrame();
    void OnSettled();

    QPointer<QWidget> m_widget;
    QRect m_normal;  // a child window's last normal geometry
    // A top-level window's restored place while its frame is not known yet.
    QRect m_pendingFrame;
    // The restored place once applied, with the frame it was applied with, until the window
    // has settled.
    QRect m_appliedFrame;
    QMargins m_appliedMargins;
    QMargins m_normalMargins;  // a top-level window's frame when it was last normal
    std::function<void()> m_changed;
    QTimer m_settle;  // runs from a change until the window has stood still
};
