#include "reports/output/gui/dest/InstallReportDestinations.h"

#include "storage/reportservices/ReportDestRecord.h"
#include "reports/output/gui/dest/ReportDestDlg.h"
#include "reports/output/gui/dest/ReportDestSubEditor.h"
#include "storage/gui/ReportDestEditing.h"

namespace {

CReportDest* AsRecord(IReportDestEditing& destination)
{
    return dynamic_cast<CReportDest*>(&destination);
}

}  // namespace

void InstallReportDestinations()
{
    SetReportDestSubEditorFactory([](IReportDestEditing& destination, CVXBaseView* parent,
                                     bool forExport) -> CSubEditor* {
        CReportDest* record = AsRecord(destination);
        if (!record || !parent)
            return nullptr;
        if (forExport)
            return new CExportDestSubEditor(parent, record);
        return new CReportDestSubEditor(parent, record, true);
    });
    // Several files at once leave the name to each source file.
    SetReportDestDialogRunner([](QWidget* parent, IReportDestEditing& copy, bool multipleFiles) {
        CReportDest* record = AsRecord(copy);
        if (!record)
            return false;
        CReportDestDlg dialog(parent, *record, false, multipleFiles);
        return dialog.RunModal();
    });
    SetExportDestDialogRunner([](QWidget* parent, IReportDestEditing& copy, bool multipleFiles, const CStr& listEntry) {
        CReportDest* record = AsRecord(copy);
        if (!record)
            return false;
        CExportDestDlg dialog(parent, *record, multipleFiles);
        dialog.GetExportEditor()->AddExportChoice(listEntry, 0, true);
        return dialog.RunModal();
    });
}
