#pragma once
// What the file subsystem needs of the main menu and the main frame to offer its user
// settings as menu commands. The window side implements it over the main menu's event
// server (storage/gui/FileMenuHost.h); the file subsystem stays free of windows.

#include <functional>

class IMainMenuHost {
public:
    // A menu-update handler asked before any menu is shown (whatever the id).
    virtual void AddMenuUpdateHandler(const void* listener, std::function<int()> handler) = 0;
    // A command handler for one command id; it receives the id.
    virtual void AddMenuCommandHandler(const void* listener, unsigned int commandId,
                                       std::function<int(unsigned int commandId)> handler) = 0;
    // Removes every update and command handler of the listener.
    virtual void RemoveMenuHandlers(const void* listener) = 0;
    virtual void CheckMenuItem(unsigned int commandId, bool check) = 0;
    // Enables or greys one item; a host without such items changes nothing.
    virtual void EnableMenuItem(unsigned int /*commandId*/, bool /*enable*/) {}
    // The main frame enables or grays its file-menu items for the restricted flag.
    virtual void EnableFileMenu(bool restricted) = 0;

protected:
    ~IMainMenuHost() = default;
};
