/*
 * Runs the dialog that fits the report's class between taking and dropping an undo snapshot. The
 * dialogs work on the report itself, so the snapshot must be pushed before one opens.
 */
#include "service/gui/ScrRptEditing.h"

#include "service/gui/ScrRptDataEdit.h"
#include "service/gui/ScrRptSummaryEdit.h"
#include "service/reports/ScrRptData.h"
#include "service/summary/ScrRptSummary.h"

namespace {

// The dialog of a data or summary report; a log report has none.
bool RunScrRptDialog(CScrRpt& report, QWidget* parent, const CRecordingRegistry* directory)
{
    if (auto* summary = dynamic_cast<CScrRptSummary*>(&report))
        return CScrRptSummaryEdit::Edit(parent, *summary, directory);
    auto* data = dynamic_cast<CScrRptData*>(&report);
    if (!data)
        return false;
    CScrRptDataEdit dialog(parent, *data, directory);
    return dialog.RunModal();
}

}  // namespace

bool EditScrRpt(CScrRpt& report, QWidget* parent, const CRecordingRegistry* directory)
{
    report.PushSnapshot();
    const bool ok = RunScrRptDialog(report, parent, directory);
    // A report without a dialog also comes through here, since RunScrRptDialog answers false for
    // it.
    if (!ok && report.HasSnapshot())
        report.RestoreSnapshot();
    // The snapshot is dropped on either result, so each push has its pop.
    report.PopSnapshot();
    return ok;
}
