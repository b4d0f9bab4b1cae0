#pragma once
// CMenu: the program's menu wrapper over a Qt menu bar built from a menu resource
// (platform/gui/MenuBuilder.h). Constructed without a menu; LoadMenu builds one. The
// bar belongs to the wrapper until a window takes it (QMainWindow::setMenuBar gives
// it a parent); the wrapper then only watches it.

#include <QObject>
#include <QPointer>

class QMenu;
class QMenuBar;
class QString;

namespace res {
struct MenuResource;
}

class CMenu {
public:
    CMenu();
    virtual ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    // Builds the menu of a resource id; false when there is no such resource or the
    // wrapper holds a menu already.
    bool LoadMenu(unsigned int resourceId);
    bool LoadMenu(const res::MenuResource& menu);
    // Destroys a menu that no window has taken, and forgets the menu either way.
    void DestroyMenu();

    // The menu bar; null while the wrapper holds none (or its window destroyed it).
    QMenuBar* GetMenuBar() const;
    bool IsLoaded() const { return GetMenuBar() != nullptr; }

    // The bar's entries: their count, and the popup at a position (null for a command,
    // a separator or a position out of range).
    int GetMenuItemCount() const;
    QMenu* GetSubMenu(int position) const;

    // Grays or enables, checks or unchecks the item with the command id anywhere in the
    // menu; false when there is none.
    bool EnableMenuItem(unsigned int commandId, bool enable);
    bool CheckMenuItem(unsigned int commandId, bool check);
    // Why the item is grayed (its tooltip and status tip); empty takes it away.
    bool SetMenuItemReason(unsigned int commandId, const QString& why);

private:
    QPointer<QObject> m_bar;  // the QMenuBar; kept as QObject so this header stays light
};
