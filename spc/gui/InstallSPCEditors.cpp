/*
 * Supplies the dialogs behind the options editor, the save question and the report editors as
 * callbacks. Each callback creates its dialog for the one call, runs it modal and hands back the
 * outcome. Without a main window or parent the dialog gets a null parent widget.
 */
#include "spc/gui/InstallSPCEditors.h"

#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "spc/gui/GLSPCOptionsEditor.h"
#include "spc/gui/SPCControlEdit.h"
#include "spc/gui/SPCRegressionEdit.h"
#include "spc/gui/SPCSaveMessageBox.h"
#include "spc/report/SPCReport.h"
#include "spc/report/SPCReportEditors.h"
#include "spc/variables/SPCVarList.h"

SPCOptionsEditor MakeSPCOptionsEditor()
{
    return [](CGasLibSPCVarList& list) {
        CWnd* main = platform::GetMainWnd();
        CGLSPCOptionsEditor editor(main ? main->GetWidget() : nullptr, list);
        return editor.Edit();
    };
}

void InstallSPCSaveQuestion()
{
    CSPCReport::SetWriteQuestion([] {
        CWnd* main = platform::GetMainWnd();
        CSPCSaveMessageBox box(main ? main->GetWidget() : nullptr);
        SSPCWriteAnswer answer;
        answer.write = box.RunModal();
        // The tick is read after the dialog has ended and is passed on for either answer.
        answer.dontAskAgain = box.DontAskAgain();
        return answer;
    });
}

SSPCReportEditors MakeSPCReportEditors()
{
    SSPCReportEditors editors;
    editors.control = [](CSPCControl& report, CWnd* parent) {
        CSPCControlEdit editor(parent ? parent->GetWidget() : nullptr, report);
        editor.RunModal();
        // The outcome is taken from IsCancelled, not from RunModal's result.
        return !editor.IsCancelled();
    };
    editors.regression = [](CSPCRegression& report, CWnd* parent) {
        CSPCRegressionEdit editor(parent ? parent->GetWidget() : nullptr, report);
        editor.RunModal();
        return !editor.IsCancelled();
    };
    return editors;
}
