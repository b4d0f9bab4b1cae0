/*
 * Stores a control's id, class and style as dynamic properties on the widget, so they live exactly
 * as long as it does. Null widgets are tolerated throughout: setters ignore them and getters
 * answer zero or None.
 */
#include "platform/gui/ControlInfo.h"

#include <QVariant>
#include <QWidget>

namespace platform {
namespace {
constexpr const char* kIdProperty = "vestraControlId";
constexpr const char* kClassProperty = "vestraControlClass";
constexpr const char* kStyleProperty = "vestraControlStyle";
}  // namespace

void SetControlInfo(QWidget* widget, int controlId, ControlClass controlClass, std::uint32_t style) {
    if (!widget) return;
    widget->setProperty(kIdProperty, controlId);
    widget->setProperty(kClassProperty, static_cast<int>(controlClass));
    widget->setProperty(kStyleProperty, static_cast<uint>(style));
}

int ControlIdOf(const QWidget* widget) {
    return widget ? widget->property(kIdProperty).toInt() : 0;
}

ControlClass ControlClassOf(const QWidget* widget) {
    // A widget without the property yields 0, which is None, so None has to remain the first
    // enumerator.
    return widget ? static_cast<ControlClass>(widget->property(kClassProperty).toInt()) : ControlClass::None;
}

std::uint32_t StyleOf(const QWidget* widget) {
    return widget ? widget->property(kStyleProperty).toUInt() : 0;
}

// Replaces the whole style value, so callers changing one bit start from StyleOf.
void SetStyleBits(QWidget* widget, std::uint32_t style) {
    if (widget) widget->setProperty(kStyleProperty, static_cast<uint>(style));
}

}  // namespace platform
