// The tube section's editor operations: each hands the work to the makers the window side
// installed (sample/tube/gui).
#include "sample/base/SectionEditorMakers.h"
#include "sample/tube/SampleTube.h"

int CSampleTube::OpenEditor(CWnd* parent)
{
    const auto& makers = SectionEditorMakers<CSampleTube>();
    return makers.inWindow && makers.inWindow(*this, parent) ? 1 : 0;
}

int CSampleTube::CreateEditors(CContainer* container)
{
    const auto& makers = SectionEditorMakers<CSampleTube>();
    return container && makers.inDocumentWindow && makers.inDocumentWindow(*this, *container) ? 1 : 0;
}

bool CSampleTube::CreateNoviceEditor(CVXBaseView* owner, int comboId, int labelId)
{
    const auto& makers = SectionEditorMakers<CSampleTube>();
    return makers.novice && makers.novice(*this, owner, comboId, labelId);
}
