/*
 * Keeps the reason shown on a greyed method combo in step with the entered-data bit of the
 * sample's lock mask, which comes either from asking the holders or from a change notice.
 */
#include "sample/info/gui/MethodComboReason.h"

#include "sample/base/SampleBase.h"
#include "storage/gui/editors/VXIEditor.h"
#include "storage/hub/BaseVXI.h"
#include "storage/hub/CodeRequest.h"

void CMethodComboReason::ExplainNow(CVXIEditor& editor, CVXField* combo)
{
    CodeRequest request(0, CodeRequest::kAskLockMask);
    if (editor.RequestHolders(request) == CBaseVXI::kAgree)
        m_reason.Explain(&editor, combo, (request.GetMask() & CSampleBase::kEnteredDataState) != 0);
}

void CMethodComboReason::OnItemChanged(CVXIEditor& editor, CVXField* combo, const SHubCode& code,
                                       CBaseRequest* argument)
{
    // A null code identifies no item, so two null codes must not count as a match.
    if (editor.GetCode().IsNull() || code != editor.GetCode())
        return;
    if (const CodeRequest* change = CodeRequest::Of(argument, CodeRequest::kLockMaskChanged))
        m_reason.Explain(&editor, combo, (change->GetMask() & CSampleBase::kEnteredDataState) != 0);
}
