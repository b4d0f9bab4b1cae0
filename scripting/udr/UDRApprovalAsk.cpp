#include "scripting/udr/UDRApprovalAsk.h"

#include "core/hooks/HookSlot.h"
#include "scripting/udr/UDRApprovals.h"

UDRApprovalAsker& UDRApprovalAskerHook()
{
    return HookSlot<UDRApprovalAsker, SUDRApprovalAskerTag>();
}

bool ApproveUDRScriptForRun(const SUDRApprovalRequest& request, bool mayAsk)
{
    if (IsUDRScriptApproved(request.scriptText))
        return true;
    const UDRApprovalAsker& ask = UDRApprovalAskerHook();
    if (!mayAsk || !ask || !ask(request))
        return false;
    // When the list cannot be written the script still runs this once; the next run asks again.
    (void)ApproveUDRScript(request.scriptText);
    return true;
}
