/*
 * Turns menu updates and menu commands into events fired through the inherited event server.
 */
#include "ui/menus/zMenu.h"

zMenu::zMenu() = default;

zMenu::~zMenu() = default;

int zMenu::FireMenuUpdate(void* sender) { return Fire(sender, kEventMenuUpdate, 0); }

int zMenu::FireMenuCommand(void* sender, unsigned int commandId) {
    return Fire(sender, kEventMenuCommand, commandId);
}
