/*
 * Both functions look for a child window of the form first and build an editor only in a window
 * that is new. The block is handed over as the window's data and again to the editor, which works
 * on it by reference, so the block has to outlive the page.
 */
#include "conditions/gui/ConditionPageOpeners.h"

#include "conditions/gui/CombinedPoAndTEditor.h"
#include "conditions/gui/GasAdsPressTableEditor.h"
#include "conditions/gui/SeparatePoAndTEditor.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoEditorChoices.h"
#include "conditions/tables/PressureTable.h"
#include "storage/gui/container/ChildWindows.h"
#include "storage/gui/container/Container.h"
#include "storage/options/SubsetOptions.h"
#include "ui/frames/VXFormView.h"

namespace {
// The child window of the form: an open one brought forward, else a new one; -1 when the
// form cannot be made.
int ChildFor(CContainer& container, unsigned int templateId, CDataContainer* data, bool& existed)
{
    return OpenChildWindow(container, templateId, data, existed);
}
}  // namespace

bool OpenPoAndTEditor(PoAndTDC& block, const CSubsetOptions& flags, CContainer& container, Hub* hub,
                      const CFileSpec& file, bool restricted)
{
    const unsigned int templateId = po_editor::PoEditorTemplateId(flags);
    bool existed = false;
    const int index = ChildFor(container, templateId, &block, existed);
    if (index < 0)
        return false;
    // An open editor is only brought forward. The restricted argument reaches new editors alone,
    // so a restriction that has changed since must be passed to the open page through
    // SetRestricted.
    if (existed)
        return true;
    CContainer* child = container.GetChild(index);
    // The same flags chose the template above, so the form and the editor class have to be decided
    // from them together.
    if (po_editor::UsesSeparatePoEditor(flags))
        new CSeparatePoAndTEditor(templateId, hub, block, child, file, flags, restricted);
    else
        new CCombinedPoAndTEditor(templateId, hub, block, child, file, flags, restricted);
    container.RecalcChildLayout(index);
    return true;
}

bool OpenPressTableEditor(CPressureTable& table, CGasAdsAnalysisCond* section, CContainer& container, Hub* hub,
                          const CFileSpec& file)
{
    const unsigned int templateId = CGasAdsPressTableEditor::kTemplateId;
    bool existed = false;
    const int index = ChildFor(container, templateId, &table, existed);
    if (index < 0)
        return false;
    // Without this return a second editor would be built over the window that already holds one.
    if (existed)
        return true;
    new CGasAdsPressTableEditor(templateId, container.GetChild(index), table, hub, file, section);
    container.RecalcChildLayout(index);
    return true;
}
