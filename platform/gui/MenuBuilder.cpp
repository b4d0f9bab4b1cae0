#include "platform/gui/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QVariant>
#include <algorithm>

#include "platform/gui/ResourceText.h"

namespace platform {
namespace {

constexpr const char* kCommandProperty = "vestraCommandId";

void ApplyFlags(QAction* action, std::uint32_t flags) {
    if (flags & (res::kMenuGrayed | res::kMenuInactive)) action->setEnabled(false);
    if (flags & res::kMenuChecked) {
        action->setCheckable(true);
        action->setChecked(true);
    }
}

// Adds item `index` (and, for a popup, its subtree) to the widget (a QMenu or QMenuBar).
void AddItem(const res::MenuResource& menu, std::size_t index, QWidget* target) {
    const res::MenuItem& item = menu.items[index];
    auto* asMenu = qobject_cast<QMenu*>(target);
    auto* asBar = qobject_cast<QMenuBar*>(target);
    switch (item.kind) {
    case res::MenuItemKind::Separator:
        if (asMenu) asMenu->addSeparator();
        if (asBar) asBar->addSeparator();
        break;
    case res::MenuItemKind::Command: {
        auto* action = new QAction(FromResourceText(item.text), target);
        SetCommandId(action, item.command);
        ApplyFlags(action, item.flags);
        target->addAction(action);
        break;
    }
    case res::MenuItemKind::Popup: {
        QMenu* popup = asMenu ? asMenu->addMenu(FromResourceText(item.text)) : asBar->addMenu(FromResourceText(item.text));
        ApplyFlags(popup->menuAction(), item.flags & ~res::kMenuChecked);
        BuildPopupMenu(menu, index, popup);
        break;
    }
    }
}

QAction* FindAction(const QWidget* menu, unsigned commandId, QMenu** holder) {
    if (!menu || commandId == 0) return nullptr;
    for (QAction* action : menu->actions()) {
        if (QMenu* sub = action->menu()) {
            if (QAction* found = FindAction(sub, commandId, holder)) return found;
        } else if (CommandIdOf(action) == commandId) {
            if (holder) *holder = qobject_cast<QMenu*>(const_cast<QWidget*>(menu));
            return action;
        }
    }
    return nullptr;
}

}  // namespace

void BuildMenuBar(const res::MenuResource& menu, QMenuBar* bar) {
    if (!bar) return;
    for (std::size_t index = 0; index < menu.items.size(); index = menu.items[index].subtreeEnd) {
        AddItem(menu, index, bar);
        if (menu.items[index].subtreeEnd <= index) break;  // a malformed table ends the walk
    }
}

void BuildPopupMenu(const res::MenuResource& menu, std::size_t popupIndex, QMenu* target) {
    if (!target || popupIndex >= menu.items.size()) return;
    const std::size_t end = std::min<std::size_t>(menu.items[popupIndex].subtreeEnd, menu.items.size());
    for (std::size_t child = popupIndex + 1; child < end; child = menu.items[child].subtreeEnd) {
        AddItem(menu, child, target);
        if (menu.items[child].subtreeEnd <= child) break;
    }
}

unsigned CommandIdOf(const QAction* action) {
    return action ? action->property(kCommandProperty).toUInt() : 0;
}

void SetCommandId(QAction* action, unsigned commandId) {
    if (action) action->setProperty(kCommandProperty, commandId);
}

QAction* FindMenuAction(const QWidget* menu, unsigned commandId) { return FindAction(menu, commandId, nullptr); }

QMenu* FindMenuOf(const QWidget* menu, unsigned commandId) {
    QMenu* holder = nullptr;
    return FindAction(menu, commandId, &holder) ? holder : nullptr;
}

bool EnableMenuItem(const QWidget* menu, unsigned commandId, bool enable) {
    QAction* action = FindMenuAction(menu, commandId);
    if (action) action->setEnabled(enable);
    return action != nullptr;
}

bool SetMenuItemReason(const QWidget* menu, unsigned commandId, const QString& why) {
    QMenu* holder = nullptr;
    QAction* action = FindAction(menu, commandId, &holder);
    if (!action) return false;
    action->setToolTip(why);
    action->setStatusTip(why);
    if (holder && !why.isEmpty()) holder->setToolTipsVisible(true);
    return true;
}

bool CheckMenuItem(const QWidget* menu, unsigned commandId, bool check) {
    QAction* action = FindMenuAction(menu, commandId);
    if (!action) return false;
    if (check) action->setCheckable(true);
    action->setChecked(check);
    return true;
}

}  // namespace platform
