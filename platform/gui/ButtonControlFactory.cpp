// The "Button" class: push buttons, check boxes, radio buttons and group boxes, by the
// button type in the style's low four bits.
#include <QGroupBox>
#include <QPushButton>

#include "platform/gui/ButtonControls.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/StandardControls.h"
#include "resources/StyleFlags.h"

namespace platform {

using namespace res::style;

// Picks the widget from the button type, then applies the label side and records id, class and
// style on it. The parent given to each constructor owns the widget.
QWidget* CreateButtonControl(const res::DialogControl& control, QWidget* parent) {
    const std::uint32_t style = control.style.value;
    QWidget* widget = nullptr;
    ControlClass controlClass = ControlClass::Button;
    // The type is a number, not a set of flags, so the masked value is compared whole; testing
    // single bits would confuse one type with another.
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_3STATE: {
        auto* box = new CheckBoxControl(CheckBoxControl::Behaviour::Manual, parent);
        // The constructor turns tristate on for Automatic3State only, so a manual three-state box
        // needs it set here.
        box->setTristate((style & BS_TYPEMASK) == BS_3STATE);
        widget = box;
        break;
    }
    case BS_AUTOCHECKBOX: widget = new CheckBoxControl(CheckBoxControl::Behaviour::Automatic, parent); break;
    case BS_AUTO3STATE: widget = new CheckBoxControl(CheckBoxControl::Behaviour::Automatic3State, parent); break;
    case BS_RADIOBUTTON: widget = new RadioButtonControl(false, parent); break;
    case BS_AUTORADIOBUTTON: widget = new RadioButtonControl(true, parent); break;
    case BS_GROUPBOX: {
        auto* box = new QGroupBox(parent);
        // BS_CENTER is the left and right bits together. It therefore serves as the mask and must
        // be matched whole, before BS_RIGHT.
        const std::uint32_t align = style & BS_CENTER;
        box->setAlignment(align == BS_CENTER ? Qt::AlignHCenter : align == BS_RIGHT ? Qt::AlignRight : Qt::AlignLeft);
        box->setFocusPolicy(Qt::NoFocus);
        // Windows draws group boxes behind their neighbours and lets clicks through.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        widget = box;
        controlClass = ControlClass::GroupBox;
        break;
    }
    // Any type without a case of its own becomes a push button, so widget is never null below.
    default: {
        auto* button = new QPushButton(parent);
        button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        button->setFlat((style & BS_FLAT) || (style & BS_TYPEMASK) == BS_PUSHBOX);
        widget = button;
        break;
    }
    }
    const std::uint32_t type = style & BS_TYPEMASK;
    const bool checkOrRadio = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
                              type == BS_AUTO3STATE || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    // A right-to-left layout moves the box or circle to the right of its label. The type is
    // checked first so that the flag has no effect on push buttons and group boxes.
    if (checkOrRadio && (style & BS_LEFTTEXT)) widget->setLayoutDirection(Qt::RightToLeft);
    // controlClass stays Button except for a group box, which lets later code tell the two apart.
    SetControlInfo(widget, control.id, controlClass, style);
    return widget;
}

}  // namespace platform
