#pragma once
// Menus made from the resource module's menu resources: popups become QMenus, commands
// QActions carrying their command id, with the "&" mnemonics, the accelerator text after a
// tab, grayed, inactive and checked items and separators as the resource gives them.

#include <cstddef>

#include "resources/ResourceModule.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace platform {

// The menu's bar entries into the bar (after whatever it holds).
void BuildMenuBar(const res::MenuResource& menu, QMenuBar* bar);
// The items of the popup at popupIndex (an index into the resource's items) into the menu; a
// context menu takes a resource's first popup this way.
void BuildPopupMenu(const res::MenuResource& menu, std::size_t popupIndex, QMenu* target);

// The command id an action carries; 0 for popups, separators and foreign actions.
unsigned CommandIdOf(const QAction* action);
// Gives an action a command id (for actions the program adds itself).
void SetCommandId(QAction* action, unsigned commandId);

// The action with the command id in a menu bar or menu and all their submenus; null if none.
QAction* FindMenuAction(const QWidget* menu, unsigned commandId);
// The popup that holds the action with the command id; null if none.
QMenu* FindMenuOf(const QWidget* menu, unsigned commandId);
// Enables or grays the item; false when there is no item with the id.
bool EnableMenuItem(const QWidget* menu, unsigned commandId, bool enable);
// Why the item is grayed, as its tooltip and its status tip (the main window's status line
// while it is pointed at); its menu shows tooltips. Empty takes the reason away. False when
// there is no item with the id.
bool SetMenuItemReason(const QWidget* menu, unsigned commandId, const QString& why);
// Checks or unchecks the item; false when there is no item with the id.
bool CheckMenuItem(const QWidget* menu, unsigned commandId, bool check);

}  // namespace platform
