/*
 * Wraps one QMenuBar that is built from a resource and reached by position or command id. Each
 * item call first fetches the bar and fails quietly without one. The QPointer clears itself when a
 * window destroys the bar.
 */
#include "ui/menus/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/gui/MenuBuilder.h"
#include "resources/ResourceModule.h"

CMenu::CMenu() = default;

CMenu::~CMenu() { DestroyMenu(); }

// The cast holds because LoadMenu stores nothing but a QMenuBar.
QMenuBar* CMenu::GetMenuBar() const { return static_cast<QMenuBar*>(m_bar.data()); }

bool CMenu::LoadMenu(unsigned int resourceId) {
    const res::MenuResource* menu = res::FindMenu(resourceId);
    return menu && LoadMenu(*menu);
}

bool CMenu::LoadMenu(const res::MenuResource& menu) {
    if (m_bar) return false;
    auto* bar = new QMenuBar;
    platform::BuildMenuBar(menu, bar);
    m_bar = bar;
    return true;
}

void CMenu::DestroyMenu() {
    // A bar with a parent is the parent's to delete; deleting it here would take it from its
    // window.
    if (m_bar && !m_bar->parent()) delete m_bar.data();
    m_bar = nullptr;
}

int CMenu::GetMenuItemCount() const {
    const QMenuBar* bar = GetMenuBar();
    return bar ? static_cast<int>(bar->actions().size()) : 0;
}

QMenu* CMenu::GetSubMenu(int position) const {
    // Without a bar the count is 0, so this test also keeps the next line from a null bar.
    if (position < 0 || position >= GetMenuItemCount()) return nullptr;
    return GetMenuBar()->actions().at(position)->menu();
}

bool CMenu::EnableMenuItem(unsigned int commandId, bool enable) {
    QMenuBar* bar = GetMenuBar();
    return bar && platform::EnableMenuItem(bar, commandId, enable);
}

bool CMenu::SetMenuItemReason(unsigned int commandId, const QString& why) {
    QMenuBar* bar = GetMenuBar();
    return bar && platform::SetMenuItemReason(bar, commandId, why);
}

bool CMenu::CheckMenuItem(unsigned int commandId, bool check) {
    QMenuBar* bar = GetMenuBar();
    return bar && platform::CheckMenuItem(bar, commandId, check);
}
