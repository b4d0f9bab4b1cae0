/*
 * Binds a main-menu command to a modal report editor, whose parent widget is fetched when the
 * command runs, not when it is bound.
 */
#include "app/program/mainframe/HeatOfAdsorptionCommand.h"

#include "app/mainframe/MainFrameBase.h"
#include "app/mainframe/MenuStates.h"
#include "platform/gui/Wnd.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "sample/document/SampleBathTemperature.h"
#include "sample/hoa/gui/HOAReportEditor.h"
#include "ui/menus/zMenu.h"

void BindHeatOfAdsorptionCommand(CMainFrameBase& frame)
{
    SEventHandler entry;
    entry.kind = kEventMenuCommand;
    entry.listener = &frame;
    entry.idFirst = entry.idLast = menu_states::kHeatOfAdsorptionCommand;
    // The lambda keeps a reference to the frame, so the frame must outlive the menu entry.
    // Cancelling still counts as handled.
    entry.handler = [&frame](zEvent*) {
        RunHeatOfAdsorptionEditor(frame.GetWnd().GetWidget());
        return 1;
    };
    frame.GetMainMenu().AddHandler(entry);
}

bool RunHeatOfAdsorptionEditor(QWidget* parent)
{
    CHOAReportEditor editor(parent, &ReadSampleBathTemperature, HeatOfAdsorptionReportStarter());
    return editor.RunModal();
}
