#include "app/application/WaitCursor.h"

#include <QCursor>
#include <QGuiApplication>

#include "storage/cache/CacheHooks.h"

void InstallWaitCursor()
{
    SetWaitCursorHook([](int step) {
        // Without a window system there is no cursor to change.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return;
        if (step > 0)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        else if (step < 0 && QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    });
}
