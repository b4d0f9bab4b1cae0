#include "app/mainframe/CommandShortcuts.h"

#include <QAction>
#include <QWidget>

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MenuStates.h"
#include "platform/gui/CommandRouter.h"
#include "platform/gui/MenuBuilder.h"

namespace {

// The program's frame binds these two; the rest are the shell's own.
constexpr unsigned kOpenOrCreateCommand = 1035;
constexpr unsigned kNewSampleCommand = 1293;

constexpr SCommandShortcut kFileShortcuts[] = {
    {QKeySequence::New, kNewSampleCommand},
    {QKeySequence::Open, kOpenOrCreateCommand},
    {QKeySequence::Save, CMainFrameBase::kSaveCommand},
    {QKeySequence::Print, menu_states::kPrintCommand},
    {QKeySequence::Close, CMainFrameBase::kCloseCommand},
    {QKeySequence::Quit, CMainFrameBase::kExitCommand},
};

}  // namespace

std::span<const SCommandShortcut> FileCommandShortcuts()
{
    return kFileShortcuts;
}

void InstallCommandShortcuts(QWidget& window, QWidget& menuBar, platform::CommandRouter& router,
                             std::span<const SCommandShortcut> shortcuts)
{
    for (const SCommandShortcut& shortcut : shortcuts) {
        QAction* action = platform::FindMenuAction(&menuBar, shortcut.commandId);
        QList<QKeySequence> keys = QKeySequence::keyBindings(shortcut.key);
        // A window closes with Ctrl+F4 too, as on the platform the family's users come from,
        // where not every desktop's standard keys have it.
        const QKeySequence windowsClose(Qt::CTRL | Qt::Key_F4);
        if (shortcut.key == QKeySequence::Close && !keys.isEmpty() && !keys.contains(windowsClose))
            keys.append(windowsClose);
        if (!action || keys.isEmpty())
            continue;
        for (const QKeySequence& keySequence : keys)
            router.AddAccelerator(&window, keySequence, shortcut.commandId);
        ShowKeyBesideCommand(menuBar, shortcut.commandId, keys.front());
    }
}

void ShowKeyBesideCommand(QWidget& menuBar, unsigned commandId, const QKeySequence& key)
{
    QAction* action = platform::FindMenuAction(&menuBar, commandId);
    if (!action)
        return;
    // The text after a tab is the menu's accelerator column.
    const QString text = action->text().section(QLatin1Char('\t'), 0, 0);
    action->setText(text + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
}
