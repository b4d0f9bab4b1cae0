#pragma once
// Builds the controls of a dialog template into a host widget, as Windows creates a dialog
// from its template: the host takes the template's font (through the dialog-font
// substitutions), its client size and caption; each control becomes the widget of its class
// at its rectangle converted from dialog units, with its text, visibility, enabling and tab
// stop; automatic radio buttons of one group (from a WS_GROUP control to the next) exclude
// each other; an up-down control with UDS_AUTOBUDDY takes the control before it as buddy.

#include <QString>
#include <memory>

#include "platform/gui/DialogTemplateInstance.h"

class QWidget;

namespace platform {

// Null when a control's class is unknown (unless the template has DS_NOFAILCREATE, which
// skips that control); the controls made so far are removed again and `error` names the
// control. The template must outlive the instance.
std::unique_ptr<DialogTemplateInstance> BuildDialogTemplate(const res::DialogTemplate& dialogTemplate, QWidget* host,
                                                            QString* error = nullptr);

}  // namespace platform
