#include "storage/gui/FileMenuHost.h"

#include <utility>

#include "ui/menus/zMenu.h"

CFileMenuHost::CFileMenuHost(zMenu& menu, std::function<void(bool restricted)> enableFileMenu)
    : m_menu(menu), m_enableFileMenu(std::move(enableFileMenu))
{
}

void CFileMenuHost::AddMenuUpdateHandler(const void* listener, std::function<int()> handler)
{
    SEventHandler entry;
    entry.kind = kEventMenuUpdate;
    entry.listener = listener;
    entry.handler = [handler = std::move(handler)](zEvent*) { return handler(); };
    m_menu.AddHandler(entry);
}

void CFileMenuHost::AddMenuCommandHandler(const void* listener, unsigned int commandId,
                                          std::function<int(unsigned int commandId)> handler)
{
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.idFirst = commandId;
    entry.idLast = commandId;
    entry.listener = listener;
    entry.handler = [handler = std::move(handler)](zEvent* event) { return handler(event->id); };
    m_menu.AddHandler(entry);
}

void CFileMenuHost::RemoveMenuHandlers(const void* listener)
{
    m_menu.RemoveHandlers(listener, kEventMenuUpdate);
    m_menu.RemoveHandlers(listener, kEventMenuCommand);
}

void CFileMenuHost::CheckMenuItem(unsigned int commandId, bool check)
{
    m_menu.CheckMenuItem(commandId, check);
}

void CFileMenuHost::EnableMenuItem(unsigned int commandId, bool enable)
{
    m_menu.EnableMenuItem(commandId, enable);
}

void CFileMenuHost::EnableFileMenu(bool restricted)
{
    if (m_enableFileMenu)
        m_enableFileMenu(restricted);
}
