/*
 * Gives the degas dialogs their caption, a way to enable controls by id and the program's file
 * manager, passing over a missing configuration, control or file subsystem.
 */
#include "operation/degas/gui/DegasDialogSupport.h"

#include <QWidget>

#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"

namespace degas_dialogs {

CStr Caption(unsigned formatId, const CInstrument& instrument)
{
    const auto config = instrument.GetConfig();
    // Without a configuration the format is filled with an empty title.
    return CStr(LoadFormat(formatId) % (config ? config->GetTitle() : CStr()).ToWide());
}

void EnableControl(CVXBaseView& dialog, int controlId, bool enable)
{
    // A field goes first; the bare control is looked up just for an id without a field.
    if (CVXField* field = dialog.FindField(controlId))
        field->Enable(enable);
    else if (QWidget* control = dialog.GetDlgItem(controlId))
        control->setEnabled(enable);
}

CFileManager* ProgramFileManager()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

}  // namespace degas_dialogs
