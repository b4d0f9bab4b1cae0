#pragma once
// The numbered window entries of the Window menu. The windows are listed in the order they
// were opened, so that a number keeps meaning one window between openings of the menu; each
// time a menu opens the entries after the popup's own three items are made again, the active
// window checked. At most nine are numbered: an active window beyond the ninth takes the
// ninth entry (the window there is reached through the last entry, which opens the windows
// dialog), so the window the user is in is always one key away. The entries' commands
// activate the window their entry showed.

#include <QPointer>
#include <cstddef>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QString;

class CWindowListMenu {
public:
    static constexpr unsigned kFirstWindowCommand = 65280;  // + n for the (n+1)-th entry
    static constexpr unsigned kMoreWindowsCommand = 65289;
    static constexpr std::size_t kMaxListedWindows = 9;
    // The popup's own items stand before this position; the rest is the list's.
    static constexpr int kFirstListPosition = 3;

    // Brings the order up to date with the area's visible children and rebuilds the
    // popup's entries. Returns the popup (null when there is none: nothing changes).
    QMenu* Update(QMenu* popup, QMdiArea* area);

    // Activates the window of the n-th entry as the menu last showed it; false when there
    // is none.
    bool Activate(std::size_t index, QMdiArea* area) const;

    // The whole order, as the windows dialog lists it.
    std::size_t GetCount() const { return m_order.size(); }
    QMdiSubWindow* GetWindow(std::size_t index) const;

private:
    // The active window, or null when none is visible.
    QMdiSubWindow* SyncOrder(QMdiArea* area);
    void RebuildEntries(QMenu* popup, QMdiSubWindow* active);

    // Guarded pointers: a window closed since the last pass cannot be taken for a new one
    // that happens to get its address.
    std::vector<QPointer<QMdiSubWindow>> m_order;
    std::vector<QPointer<QMdiSubWindow>> m_entries;  // the numbered entries, first to last
};

// The text of a window's entry: "&", the number, a blank and the caption (an "&" of the
// caption doubled, so it is shown rather than taken as the mnemonic).
QString WindowEntryText(std::size_t number, const QString& caption);
// Brings the window to the front as the workspace's own Ctrl+Tab does: in the state the
// others are in (maximised while the active window is), and opened again from an icon.
void ActivateWindow(QMdiArea* area, QMdiSubWindow* window);
// The caption a window shows in its title bar.
QString WindowCaption(const QMdiSubWindow* window);
