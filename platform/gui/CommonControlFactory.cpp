// The remaining built-in classes: "ScrollBar", "msctls_updown32" and "SysTabControl32".
#include <QScrollBar>
#include <QSizeGrip>
#include <QTabWidget>

#include "platform/gui/ControlFactory.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/UpDownControl.h"
#include "resources/StyleFlags.h"

namespace platform {

using namespace res::style;

QWidget* CreateScrollBarControl(const res::DialogControl& control, QWidget* parent) {
    const std::uint32_t style = control.style.value;
    QWidget* widget = nullptr;
    if (style & (SBS_SIZEBOX | SBS_SIZEGRIP)) {
        widget = new QSizeGrip(parent);
    } else {
        auto* bar = new QScrollBar((style & SBS_VERT) ? Qt::Vertical : Qt::Horizontal, parent);
        bar->setRange(0, 100);  // Windows' default range for scroll bar controls
        widget = bar;
    }
    SetControlInfo(widget, control.id, ControlClass::ScrollBar, style);
    return widget;
}

QWidget* CreateUpDownControl(const res::DialogControl& control, QWidget* parent) {
    const res::Style& style = control.style;
    auto* upDown = new UpDownControl(HasStyle(style, "UDS_HORZ", 0x0040) ? Qt::Horizontal : Qt::Vertical, parent);
    UpDownControl::Options options;
    options.wrap = HasStyle(style, "UDS_WRAP", 0x0001);
    options.setBuddyInt = HasStyle(style, "UDS_SETBUDDYINT", 0x0002);
    options.arrowKeys = HasStyle(style, "UDS_ARROWKEYS", 0x0020);
    options.thousands = !HasStyle(style, "UDS_NOTHOUSANDS", 0x0080);
    upDown->SetOptions(options);
    SetControlInfo(upDown, control.id, ControlClass::UpDown, style.value);
    return upDown;
}

QWidget* CreateTabControl(const res::DialogControl& control, QWidget* parent) {
    // The tabs and the frame of the display area; the pages are sibling windows that the
    // owner places over the display area, as on Windows.
    auto* tabs = new QTabWidget(parent);
    SetControlInfo(tabs, control.id, ControlClass::Tab, control.style.value);
    return tabs;
}

}  // namespace platform
