// The record's editor operations: each hands the work to the makers the window side installed.
#include "conditions/analysiscond/AnalysisCondEditorMaker.h"
#include "conditions/analysiscond/GasAdsAnalysisCond.h"
#include "core/hooks/HookSlot.h"

namespace {
// Returned by reference so that the setter and the editor operations work on the same slot.
SAnalysisCondEditorMakers& Makers()
{
    return HookSlot<SAnalysisCondEditorMakers, SAnalysisCondEditorMakersTag>();
}
}  // namespace

void SetAnalysisCondEditorMakers(SAnalysisCondEditorMakers makers)
{
    // Both makers are replaced together; one left empty in the argument becomes unset.
    Makers() = std::move(makers);
}

const SAnalysisCondEditorMakers& GetAnalysisCondEditorMakers()
{
    return Makers();
}

bool CGasAdsAnalysisCond::CreateEditor(CWnd* parent)
{
    const SAnalysisCondEditorMakers& makers = GetAnalysisCondEditorMakers();
    // The installed test comes first, so without a maker no template is chosen and the answer is
    // false.
    return makers.inWindow && makers.inWindow(GetEditorTemplateId(), *this, parent);
}

int CGasAdsAnalysisCond::OpenEditor(CWnd* parent)
{
    return CreateEditor(parent) ? 1 : 0;
}

int CGasAdsAnalysisCond::CreateEditors(CContainer* container)
{
    const SAnalysisCondEditorMakers& makers = GetAnalysisCondEditorMakers();
    // The container is dereferenced below, so null must be turned away here; it counts as no form
    // made.
    if (!container || !makers.inDocumentWindow)
        return 0;
    return makers.inDocumentWindow(GetEditorTemplateId(), *this, *container) ? 1 : 0;
}
