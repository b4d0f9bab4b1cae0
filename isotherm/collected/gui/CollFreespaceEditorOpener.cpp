/*
 * Shows the free-space page in a child window of the container, reusing the child that already has
 * the block's template id. Otherwise it checks the template, creates the child and builds the
 * editor in it.
 */
#include "isotherm/collected/gui/CollFreespaceEditorOpener.h"

#include "conditions/collfreespace/GasCollFreespace.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/gui/GasCollFreespaceEditor.h"
#include "storage/gui/container/Container.h"
#include "ui/frames/VXFormView.h"

namespace {
constexpr int kShowRestoring = 5;
}  // namespace

bool OpenCollFreespaceEditor(CGasAdsCollectedData& data, CContainer& container, Hub* hub, const CFileSpec& file)
{
    CGasCollFreespace& block = data.GetFreeSpaceBlock();
    const unsigned int templateId = block.GetEditorTemplateId();
    const int existing = container.FindChild(static_cast<int>(templateId));
    if (existing >= 0) {
        container.ShowChild(existing, kShowRestoring);
        return true;
    }
    // Checked before CreateChild, so a layout that cannot be made leaves no empty child window
    // behind.
    if (!GetDialogTemplateSize(templateId).created)
        return false;
    const int created = container.CreateChild(&block);
    if (created < 0)
        return false;
    new CGasCollFreespaceEditor(templateId, data, container.GetChild(created), hub, file);
    container.RecalcChildLayout(created);
    return true;
}
