#include "ui/fields/edit/ControlCreation.h"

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
    platform::SetWindowText(widget, ToQString(text));
    if (style & res::style::WS_DISABLED) widget->setEnabled(false);
    widget->setVisible(style & res::style::WS_VISIBLE);
    return widget;
}
