#include "platform/gui/MessageOwner.h"

#include <QApplication>
#include <QWidget>

#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"

namespace platform {

bool IsShownWindow(const QWidget* window) { return window != nullptr && window->isVisible() && !window->isMinimized(); }

QWidget* MessageOwner()
{
    // A modal dialog blocks every other window: a message under any other owner could not
    // be answered.
    if (QWidget* modal = QApplication::activeModalWidget(); IsShownWindow(modal)) return modal;
    if (QWidget* active = QApplication::activeWindow(); IsShownWindow(active)) return active->window();
    CWnd* main = GetMainWnd();
    return main != nullptr ? main->GetWidget() : nullptr;
}

QWidget* MessageOwnerOr(QWidget* requested) { return requested != nullptr ? requested : MessageOwner(); }

}  // namespace platform
