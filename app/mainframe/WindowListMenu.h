#pragma once
// The numbered window entries of the Window menu: the frame keeps its MDI children in the
// order it first saw them, and each time a menu opens the entries after the popup's own
// three items are made again from that order, the active window checked. The entries'
// commands activate a window of the same order; the last one opens the windows dialog.

#include <QPointer>
#include <cstddef>
#include <list>

class QMdiArea;
class QMdiSubWindow;
class QMenu;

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

    // Activates and restores the n-th window of the order; false when there is none.
    bool Activate(std::size_t index, QMdiArea* area) const;

    std::size_t GetCount() const { return m_order.size(); }
    QMdiSubWindow* GetWindow(std::size_t index) const;

private:
    // The active window (first of the walk, topmost first), or null when none is visible.
    QMdiSubWindow* SyncOrder(QMdiArea* area);
    void RebuildEntries(QMenu* popup, QMdiSubWindow* active);

    // Guarded pointers: a window closed since the last pass cannot be taken for a new one
    // that happens to get its address.
    std::list<QPointer<QMdiSubWindow>> m_order;
};

// The text of a window's entry: "&", the number, a blank and the caption (an "&" of the
// caption doubled, so it is shown rather than taken as the mnemonic).
QString WindowEntryText(std::size_t number, const QString& caption);
// Brings the window to the front and restores it from minimised or maximised.
void ActivateWindow(QMdiArea* area, QMdiSubWindow* window);
// The caption a window shows in its title bar.
QString WindowCaption(const QMdiSubWindow* window);
