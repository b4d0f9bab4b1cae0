/*
 * Runs the installed editor directly on a report and takes its changes back unless the user
 * confirms them.
 */
#include "service/reports/ScrRptEditorHook.h"

#include "core/hooks/HookSlot.h"
#include "service/reports/ScrRpt.h"

ScrRptEditor& ScrRptEditorHook() { return HookSlot<ScrRptEditor, SScrRptEditorTag>(); }

bool EditScrRpt(CScrRpt& report, CWnd* parent, const CRecordingRegistry* directory)
{
    const ScrRptEditor& editor = ScrRptEditorHook();
    if (!editor)
        return false;
    // Must come before the editor, which changes the report itself; the pop below runs on both
    // outcomes, so the snapshots stay balanced.
    report.PushSnapshot();
    const bool ok = editor(report, parent, directory);
    if (!ok && report.HasSnapshot())
        report.RestoreSnapshot();
    report.PopSnapshot();
    return ok;
}
