/*
 * Turns menu actions and window shortcuts into numeric commands for a single handler. Attaching a
 * menu walks it and its submenus, and an event filter picks up actions added afterwards. Menu
 * triggers go straight to Execute, while shortcuts first have the matching popup refreshed and its
 * item checked. Execute commits pending edits before it calls the handler.
 */
#include "platform/gui/CommandRouter.h"

#include <QAction>
#include <QActionEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVariant>
#include <QWidget>
#include <algorithm>

#include "platform/gui/MenuBuilder.h"
#include "platform/gui/PendingEdits.h"

namespace platform {
namespace {
constexpr const char* kRoutedProperty = "vestraCommandRouter";
}

CommandRouter::CommandRouter(ICommandHandler* handler, QObject* parent) : QObject(parent), m_handler(handler) {}

CommandRouter::~CommandRouter() { RemoveAccelerators(); }

void CommandRouter::AttachMenu(QWidget* menu) {
    if (!menu) return;
    if (std::find(m_menus.begin(), m_menus.end(), menu) == m_menus.end()) m_menus.emplace_back(menu);
    WatchMenu(menu);
}

void CommandRouter::WatchMenu(QWidget* menu) {
    // The property names the router already watching this menu, so attaching or meeting the menu
    // again adds no second aboutToShow connection.
    if (!menu || menu->property(kRoutedProperty).value<QObject*>() == this) return;
    menu->setProperty(kRoutedProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    menu->installEventFilter(this);  // actions added later
    if (auto* popup = qobject_cast<QMenu*>(menu)) {
        connect(popup, &QMenu::aboutToShow, this, [this, popup] {
            if (m_handler) m_handler->OnMenuAboutToShow(popup);
        });
    }
    for (QAction* action : menu->actions()) RouteAction(action);
}

void CommandRouter::RouteAction(QAction* action) {
    if (!action) return;
    if (QMenu* sub = action->menu()) {
        WatchMenu(sub);
        return;
    }
    // Each action is connected once, however often its menu is met.
    if (action->property(kRoutedProperty).value<QObject*>() == this) return;
    action->setProperty(kRoutedProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    connect(action, &QAction::triggered, this, [this, action](bool checked) {
        // Windows leaves an item's check mark to the program: undo Qt's own toggling.
        if (action->isCheckable()) {
            // Qt has flipped the mark before triggered arrives: an unchecked item comes with
            // checked == true and is set back to false. The blocker keeps this reset from emitting
            // signals of its own.
            const QSignalBlocker blocker(action);
            action->setChecked(!checked);
        }
        Execute(CommandIdOf(action), CommandSource::Menu);
    });
}

bool CommandRouter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ActionAdded) RouteAction(static_cast<QActionEvent*>(event)->action());
    return QObject::eventFilter(watched, event);
}

void CommandRouter::AddAccelerator(QWidget* window, const QKeySequence& keys, unsigned commandId) {
    if (!window || keys.isEmpty()) return;
    auto* shortcut = new QShortcut(keys, window);
    shortcut->setContext(Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, [this, commandId] { RunAccelerator(commandId); });
    m_accelerators.emplace_back(shortcut);
}

void CommandRouter::RemoveAccelerators() {
    // The shortcuts are children of their windows, not of the router, so they have to be deleted
    // here. One whose window is already gone reads as null, and deleting null does nothing.
    for (const QPointer<QObject>& shortcut : m_accelerators) delete shortcut.data();
    m_accelerators.clear();
}

void CommandRouter::RunAccelerator(unsigned commandId) {
    // The popup holding the command is brought up to date first; a grayed item does nothing.
    for (const QPointer<QWidget>& menu : m_menus) {
        if (!menu) continue;
        QAction* action = FindMenuAction(menu, commandId);
        if (!action) continue;
        if (QMenu* popup = FindMenuOf(menu, commandId); popup && m_handler) m_handler->OnMenuAboutToShow(popup);
        // The state is read only after the handler could update the popup. The first attached menu
        // holding the command decides; a command found in no menu runs without this check.
        if (!action->isEnabled()) return;
        break;
    }
    Execute(commandId, CommandSource::Accelerator);
}

bool CommandRouter::Execute(unsigned commandId, CommandSource source) {
    if (commandId == 0 || !m_handler) return false;
    // Committing can run field code that deletes this router or clears its handler, so both are
    // tested again; false then means the command never ran.
    const QPointer<CommandRouter> guard(this);
    CommitPendingEdits();
    if (!guard || !m_handler) return false;
    return m_handler->OnCommand(commandId, source);
}

}  // namespace platform
