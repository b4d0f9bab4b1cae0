/*
 * Supplies the three callbacks through which report code opens a pressure-range dialog without
 * depending on its classes: a window test, the modal run and the modified mark.
 */
#include "reports/framework/gui/InstallPressureRangeDialog.h"

#include <memory>

#include "reports/framework/PressureRangeDialogMaker.h"
#include "reports/framework/gui/ReportPressuresDialog.h"
#include "ui/views/VXBaseView.h"

void InstallPressureRangeDialog()
{
    SPressureRangeDialogMaker maker;
    maker.hasWindow = [](CVXBaseView* editor) { return editor != nullptr && editor->GetWnd() != nullptr; };
    // The editor and the range are dereferenced unchecked, so both must be set; hasWindow is the
    // test for the editor and its window.
    maker.run = [](const SPressureRangeDialogRequest& request) {
        std::unique_ptr<CReportPressuresDialog> dialog;
        // The BET dialog needs both the table and its switch; with either one missing, the plain
        // range dialog opens instead.
        if (request.table != nullptr && request.tableSwitch != nullptr)
            dialog = std::make_unique<CReportPressuresDialogBET>(
                request.editor->GetWnd(), CReportPressuresDialogBET::kTemplate, request.isotherm,
                request.reportNumber, request.title, *request.range, *request.table, *request.tableSwitch);
        else
            dialog = std::make_unique<CReportPressuresDialog>(request.editor->GetWnd(),
                                                              CReportPressuresDialog::kTemplate, request.isotherm,
                                                              request.reportNumber, request.title, *request.range);
        dialog->RunModal();
        return !dialog->IsCancelled();
    };
    maker.markModified = [](CVXBaseView* editor) { editor->SetModified(true); };
    SetPressureRangeDialogMaker(std::move(maker));
}
