#include "app/program/mainframe/ReplacedWindowPlace.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <algorithm>

#include "platform/gui/ControlInfo.h"
#include "storage/gui/container/Container.h"

SReplacedWindowPlace PlaceOfWindow(CContainer& window)
{
    SReplacedWindowPlace place;
    if (QMdiSubWindow* sub = window.GetSubWindow()) {
        place.maximised = sub->isMaximized();
        place.geometry = place.maximised ? sub->normalGeometry() : sub->geometry();
    }
    place.view = window.GetView();
    const std::vector<Editor*>& editors = window.GetEditors();
    const auto current = std::find(editors.begin(), editors.end(), window.GetCurrentEditor());
    if (current != editors.end())
        place.editor = static_cast<int>(current - editors.begin());
    if (QWidget* focus = QApplication::focusWidget(); focus && window.isAncestorOf(focus))
        place.focusedControl = platform::ControlIdOf(focus);
    return place;
}

void TakeOverPlace(CContainer& window, const SReplacedWindowPlace& place)
{
    if (place.view >= 0 && window.GetView() != place.view)
        window.SetView(place.view);
    if (place.editor >= 0)
        window.SelectEditor(place.editor, false);
    // Activated first: a window coming to the front fits itself to its page, which the
    // user's own place then overrides.
    window.ActivateFrame();
    if (QMdiSubWindow* sub = window.GetSubWindow()) {
        const auto restore = [sub, place] {
            if (place.geometry.isValid() && !place.maximised)
                sub->setGeometry(place.geometry);
            if (place.maximised)
                sub->showMaximized();
        };
        restore();
        // A page fits its window once laid out (an interactive page grows it for its graphs);
        // the user's own place comes after that.
        QMetaObject::invokeMethod(sub, restore, Qt::QueuedConnection);
    }
    if (place.focusedControl == 0)
        return;
    for (QWidget* field : window.findChildren<QWidget*>())
        if (platform::ControlIdOf(field) == place.focusedControl && field->isVisible() && field->isEnabled()) {
            field->setFocus(Qt::OtherFocusReason);
            return;
        }
}
