#include "platform/gui/MenuBarMnemonics.h"

#include <QAction>
#include <QMenuBar>
#include <QWidget>

#include "platform/gui/Mnemonics.h"

namespace platform {

bool MenuBarTakesMnemonic(const QWidget* inside, QChar character) {
    if (!inside || character.isNull()) return false;
    const QWidget* window = inside->window();
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly)) {
        if (!bar->isVisibleTo(window)) continue;
        for (const QAction* menu : bar->actions()) {
            if (menu->isVisible() && menu->isEnabled() && !menu->isSeparator() && HasMnemonic(menu->text(), character))
                return true;
        }
    }
    return false;
}

}  // namespace platform
