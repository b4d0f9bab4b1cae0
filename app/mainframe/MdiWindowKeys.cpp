#include "app/mainframe/MdiWindowKeys.h"

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QShortcut>

namespace {

QMdiSubWindow* MdiKeyWindowInFront(QMdiArea& area)
{
    QMdiSubWindow* window = area.activeSubWindow();
    return window ? window : area.currentSubWindow();
}

void AddMdiWindowKey(QMainWindow& frame, const QKeySequence& key, void (*action)(QMdiSubWindow&), QMdiArea& area)
{
    auto* shortcut = new QShortcut(key, &frame);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &area, [&area, action] {
        if (QMdiSubWindow* window = MdiKeyWindowInFront(area); window && window->isVisible())
            action(*window);
    });
}

// A window whose largest size is bounded has no maximise button, and is not maximised.
void ToggleMaximizedByKey(QMdiSubWindow& window)
{
    if (window.isMaximized() || window.isMinimized())
        window.showNormal();
    else if (window.windowFlags() & Qt::WindowMaximizeButtonHint)
        window.showMaximized();
}

void RestoreByKey(QMdiSubWindow& window)
{
    if (window.isMaximized() || window.isMinimized())
        window.showNormal();
}

void OpenWindowMenuByKey(QMdiSubWindow& window)
{
    window.showSystemMenu();
}

}  // namespace

void InstallMdiWindowKeys(QMainWindow& frame, QMdiArea& area)
{
    AddMdiWindowKey(frame, QKeySequence(Qt::CTRL | Qt::Key_F10), &ToggleMaximizedByKey, area);
    AddMdiWindowKey(frame, QKeySequence(Qt::CTRL | Qt::Key_F5), &RestoreByKey, area);
    AddMdiWindowKey(frame, QKeySequence(Qt::ALT | Qt::Key_Minus), &OpenWindowMenuByKey, area);
}
