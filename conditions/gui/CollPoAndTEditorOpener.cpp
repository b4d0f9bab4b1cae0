/*
 * Opens the editor form at most once per container. The template id is the key by which an already
 * open child window is found again.
 */
#include "conditions/gui/CollPoAndTEditorOpener.h"

#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/gui/ConditionPageConstants.h"
#include "conditions/gui/GasCollPoAndTEditor.h"
#include "conditions/gui/SeparateCollPoAndTEditor.h"
#include "conditions/pot/PoEditorChoices.h"
#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

bool OpenCollPoAndTEditor(CGasCollPoAndT& block, unsigned int templateId, CContainer& container, Hub* hub,
                          const CFileSpec& file, bool entryOnly)
{
    const int existing = container.FindChild(static_cast<int>(templateId));
    if (existing >= 0) {
        container.ShowChild(existing, kShowRestoring);
        return true;
    }
    // Checked before the child window is created, so a form that can't be made leaves no empty
    // window behind.
    if (!GetDialogTemplateSize(templateId).created)
        return false;
    const int created = container.CreateChild(&block);
    if (created < 0)
        return false;
    CContainer* child = container.GetChild(created);
    if (block.HasDocumentFlag(po_editor::kFlagSeparateEditor))
        new CSeparateCollPoAndTEditor(templateId, hub, block, child, file, entryOnly);
    else
        new CGasCollPoAndTEditor(templateId, block, child, hub, file, entryOnly);
    // Laid out last, once the child has its editor.
    container.RecalcChildLayout(created);
    return true;
}
