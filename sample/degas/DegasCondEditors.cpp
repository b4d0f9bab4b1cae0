// The degas conditions' editor operations: each hands the work to the makers the window side
// installed (sample/degas/gui).
#include "sample/base/SectionEditorMakers.h"
#include "sample/degas/DegasCond.h"

int CDegasCond::OpenEditor(CWnd* parent)
{
    const auto& makers = SectionEditorMakers<CDegasCond>();
    return makers.inWindow && makers.inWindow(*this, parent) ? 1 : 0;
}

int CDegasCond::CreateEditors(CContainer* container)
{
    const auto& makers = SectionEditorMakers<CDegasCond>();
    return container && makers.inDocumentWindow && makers.inDocumentWindow(*this, *container) ? 1 : 0;
}

bool CDegasCond::CreateNoviceEditor(CVXBaseView* owner, int comboId, int labelId)
{
    const auto& makers = SectionEditorMakers<CDegasCond>();
    return makers.novice && makers.novice(*this, owner, comboId, labelId);
}
