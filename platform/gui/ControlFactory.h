#pragma once
// Control classes of dialog templates: the standard Windows classes are built in; further
// classes (the program's own controls, superclassed controls) register a factory by class
// name. Class names compare without regard to case, as window classes do.

#include <cstdint>
#include <functional>
#include <string_view>

#include "resources/ResourceModule.h"

class QWidget;

namespace platform {

// Makes the widget for one template control as a child of parent; null when it cannot. The
// builder then places it, sets its text, visibility, enabling and tab stop.
using ControlFactory = std::function<QWidget*(const res::DialogControl& control, QWidget* parent)>;

// Registers (or replaces) the factory of a class; registered classes take precedence over the
// built-in ones. An empty factory removes the registration.
void RegisterControlClass(std::string_view className, ControlFactory factory);

// The widget for a control: a registered factory's, else the built-in class's; null for an
// unknown class.
QWidget* CreateControl(const res::DialogControl& control, QWidget* parent);

// The built-in classes: "Static", "Button", "Edit", "ComboBox", "ListBox", "ScrollBar",
// "SysListView32", "msctls_updown32", "SysTabControl32".
QWidget* CreateStandardControl(const res::DialogControl& control, QWidget* parent);

// Whether a control's style names the symbol or carries its bits: class-specific styles that
// the resource compiler does not know by name (list-view, up-down) are matched either way.
bool HasStyle(const res::Style& style, std::string_view symbol, std::uint32_t bits);

}  // namespace platform
