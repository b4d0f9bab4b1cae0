#pragma once
// The main frame's keyboard shortcuts: the file commands take the platform's standard keys
// (new, open, save, close, exit), shown beside their menu items. A key runs its command as
// the menu does, after the command's menu states are brought up to date: a key does
// nothing while its item is grayed.

#include <QKeySequence>
#include <span>

class QWidget;

namespace platform {
class CommandRouter;
}

struct SCommandShortcut {
    QKeySequence::StandardKey key;
    unsigned commandId;
};

// The standard key of each file command of the main menu.
std::span<const SCommandShortcut> FileCommandShortcuts();

// Writes the key after the text of the menu bar's item of the command, in the menu's
// accelerator column, replacing any key shown there.
void ShowKeyBesideCommand(QWidget& menuBar, unsigned commandId, const QKeySequence& key);

// Binds every key of each shortcut whose command the window's menu bar holds, and writes
// the first key after the item's text, as the menu shows an accelerator.
void InstallCommandShortcuts(QWidget& window, QWidget& menuBar, platform::CommandRouter& router,
                             std::span<const SCommandShortcut> shortcuts);
