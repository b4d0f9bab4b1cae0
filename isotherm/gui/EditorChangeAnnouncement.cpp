/*
 * Wraps the change code in a local request and passes it through the editor's NotifyHolders.
 */
#include "isotherm/gui/EditorChangeAnnouncement.h"

#include "storage/gui/editors/VXIEditor.h"
#include "storage/hub/CodeRequest.h"

void AnnounceEditorChange(CVXIEditor& editor)
{
    CodeRequest change(0, kEditorDataChanged);
    editor.NotifyHolders(&change);
}
