/*
 * Builds one child control in the owner's window from a class name, style and id, then gives it
 * its place, font, text and state. With no owner, no parent window or no widget made it returns
 * null, so callers must test the result.
 */
#include "ui/fields/edit/ControlCreation.h"

#include <QComboBox>
#include <QRect>
#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ControlFactory.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/WindowText.h"
#include "resources/StyleFlags.h"
#include "ui/fields/FieldOwner.h"

QWidget* CreateFieldControl(IFieldOwner* owner, const char* className, const QRect& rect, std::uint32_t style,
                            int controlId, const CStr& text) {
    QWidget* parent = owner ? owner->GetWnd() : nullptr;
    if (!parent) return nullptr;
    res::DialogControl control;
    control.id = controlId;
    control.className = className;
    control.style.value = style;
    QWidget* widget = platform::CreateControl(control, parent);
    if (!widget) return nullptr;
    widget->setGeometry(rect);
    widget->setFont(platform::DialogFont());
    // As in a dialog template, a combo box's height counts its dropped-down list: the closed
    // box takes the height its font needs.
    if (auto* combo = qobject_cast<QComboBox*>(widget)) combo->resize(rect.width(), combo->sizeHint().height());
    platform::SetWindowText(widget, ToQString(text));
    if (style & res::style::WS_DISABLED) widget->setEnabled(false);
    // Done last, so the control appears already placed and filled; without WS_VISIBLE it is hidden
    // explicitly and stays hidden when the parent is shown.
    widget->setVisible(style & res::style::WS_VISIBLE);
    return widget;
}
