#include "spc/gui/InstallSPCEditors.h"

#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "spc/gui/GLSPCOptionsEditor.h"
#include "spc/gui/SPCSaveMessageBox.h"
#include "spc/report/SPCReport.h"
#include "spc/variables/SPCVarList.h"

void InstallSPCOptionsEditor()
{
    CGasLibSPCVarList::SetOptionsEditor([](CGasLibSPCVarList& list) {
        CWnd* main = platform::GetMainWnd();
        CGLSPCOptionsEditor editor(main ? main->GetWidget() : nullptr, list);
        return editor.Edit();
    });
}

void InstallSPCSaveQuestion()
{
    CSPCReport::SetWriteQuestion([] {
        CWnd* main = platform::GetMainWnd();
        CSPCSaveMessageBox box(main ? main->GetWidget() : nullptr);
        SSPCWriteAnswer answer;
        answer.write = box.RunModal();
        answer.dontAskAgain = box.DontAskAgain();
        return answer;
    });
}
