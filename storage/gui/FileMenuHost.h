#pragma once
// The main menu as the file subsystem sees it: its handlers go onto the main menu's
// event server (menu update for every id, commands by id), its check marks onto the
// menu's items, and the file-menu enabling to the main frame's own operation.

#include <functional>

#include "storage/subsystem/MainMenuHost.h"

class zMenu;

class CFileMenuHost final : public IMainMenuHost {
public:
    // enableFileMenu: the main frame's enabling of its file-menu items by the
    // restricted flag (may be empty).
    CFileMenuHost(zMenu& menu, std::function<void(bool restricted)> enableFileMenu);

    void AddMenuUpdateHandler(const void* listener, std::function<int()> handler) override;
    void AddMenuCommandHandler(const void* listener, unsigned int commandId,
                               std::function<int(unsigned int commandId)> handler) override;
    void RemoveMenuHandlers(const void* listener) override;
    void CheckMenuItem(unsigned int commandId, bool check) override;
    void EnableMenuItem(unsigned int commandId, bool enable) override;
    void EnableFileMenu(bool restricted) override;

private:
    zMenu& m_menu;
    std::function<void(bool)> m_enableFileMenu;
};
