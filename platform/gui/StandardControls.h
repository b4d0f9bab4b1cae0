#pragma once
// The makers of the built-in control classes, one per class. Each makes the widget that
// stands for the Windows control with the template's style and records the control's id,
// class and style on it (platform/gui/ControlInfo.h).

#include "resources/ResourceModule.h"

class QWidget;

namespace platform {

QWidget* CreateStaticControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateButtonControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateEditControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateComboBoxControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateListBoxControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateScrollBarControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateListViewControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateUpDownControl(const res::DialogControl& control, QWidget* parent);
QWidget* CreateTabControl(const res::DialogControl& control, QWidget* parent);

}  // namespace platform
