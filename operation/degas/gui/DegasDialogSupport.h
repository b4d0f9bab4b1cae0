#pragma once
// What the degas start dialogs share: their caption (a format filled with the unit's
// name) and enabling a control that may or may not be a field of the dialog.

#include "core/text/Str.h"

class CFileManager;
class CInstrument;
class CVXBaseView;

namespace degas_dialogs {

// The text of the format filled with the unit's title.
CStr Caption(unsigned formatId, const CInstrument& instrument);
// Enables the dialog's field of the control, else the control itself.
void EnableControl(CVXBaseView& dialog, int controlId, bool enable);
// The program's file manager, through which the chosen sample files open; null without a
// file subsystem.
CFileManager* ProgramFileManager();

}  // namespace degas_dialogs
