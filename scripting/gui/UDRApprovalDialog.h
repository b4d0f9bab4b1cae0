#pragma once
// The question a report run for the screen asks before it runs a script that came inside a
// sample file and was never approved on this computer: the sample file and the script's
// name, a button that shows the script's text, Run and Don't Run. Don't Run is the default
// (Enter and Escape run nothing).

class QWidget;
struct SUDRApprovalRequest;

// True: the user chose Run.
bool AskUDRScriptApproval(const SUDRApprovalRequest& request, QWidget* owner = nullptr);

// Makes the question, over the main window, the asker of every report run
// (UDRApprovalAskerHook).
void InstallUDRApprovalDialog();
