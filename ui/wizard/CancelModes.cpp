#include "ui/wizard/CancelModes.h"

#include <QApplication>
#include <QWidget>

namespace {

// Whether the widget is the window or lies inside it, following parents across popups,
// which are windows of their own.
bool IsWithin(const QWidget* widget, const QWidget* window) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (w == window) return true;
    return false;
}

}  // namespace

void CancelModes(QWidget* window) {
    if (!window) return;
    if (QWidget* grabber = QWidget::mouseGrabber(); grabber && IsWithin(grabber, window)) grabber->releaseMouse();
    if (QWidget* grabber = QWidget::keyboardGrabber(); grabber && IsWithin(grabber, window))
        grabber->releaseKeyboard();
    // Popups stack; close those of the window from the top down.
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!IsWithin(popup, window)) break;
        popup->close();
        if (QApplication::activePopupWidget() == popup) break;
    }
}
