#pragma once
// zMenu: a menu with an event server. The main frame's menu is one: the parts that
// own menu items register kind-8 handlers (gray, check and enable their items when
// a menu is about to be shown) and kind-9 handlers (carry out their commands) on it,
// and remove them before they delete their submenus. Reached from the main window's
// menu accessor with dynamic_cast<zMenu*>.

#include "ui/events/EventServer.h"
#include "ui/menus/Menu.h"

class zMenu : public CMenu, public CEventServer {
public:
    zMenu();
    ~zMenu() override;

    // The menu update: kind 8 with id 0, so every update handler is asked with its own range.
    int FireMenuUpdate(void* sender);
    // A menu command: kind 9 with the command id and parameter 0.
    int FireMenuCommand(void* sender, unsigned int commandId);
};
