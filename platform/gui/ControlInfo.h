#pragma once
// What a widget made from a dialog template remembers of its control: the control id, the
// Windows control class it stands for and its style bits. Kept on the widget itself, so that
// any code holding the widget (the window gaining the focus, a child found by position) can
// ask for its id as a dialog asks a control for its id.

#include <cstdint>

class QWidget;

namespace platform {

enum class ControlClass : std::uint8_t {
    None,       // not a dialog control
    Static,     // text, frames, icons
    Button,     // push buttons, check boxes, radio buttons
    GroupBox,
    Edit,
    ComboBox,
    ListBox,
    ScrollBar,
    ListView,   // "SysListView32"
    UpDown,     // "msctls_updown32"
    Tab,        // "SysTabControl32"
    Custom,     // made by a registered factory
};

void SetControlInfo(QWidget* widget, int controlId, ControlClass controlClass, std::uint32_t style);

// The control id; 0 for a widget that is not a dialog control (as for a window without id).
int ControlIdOf(const QWidget* widget);
ControlClass ControlClassOf(const QWidget* widget);
// The style bits as the template gave them and ModifyStyle changed them since.
std::uint32_t StyleOf(const QWidget* widget);
void SetStyleBits(QWidget* widget, std::uint32_t style);

}  // namespace platform
