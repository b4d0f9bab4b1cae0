#pragma once
// Asking the user to approve a script that came inside a sample file. Only a run whose
// report goes to the screen may ask (GADList::MayAskUser); the question box is the window
// side's (scripting/gui), so it installs the asker at start-up (core/hooks/HookSlot.h).

#include <functional>

#include "core/text/Str.h"

struct SUDRApprovalRequest {
    CStr sampleFile;  // the file the script is stored in
    CStr scriptName;
    CStr scriptText;
};

// True: the user chose to run the script.
using UDRApprovalAsker = std::function<bool(const SUDRApprovalRequest& request)>;
struct SUDRApprovalAskerTag;
UDRApprovalAsker& UDRApprovalAskerHook();

// Whether the script may run: approved on this computer already, or the run may ask and
// the user chose Run, which approves it for every later run. A run that may not ask, a
// missing asker and a refusal all answer false.
bool ApproveUDRScriptForRun(const SUDRApprovalRequest& request, bool mayAsk);
