/*
 * Lets the file layer use report-destination windows it does not link to, through three
 * std::function slots told apart by function type and tag. Each setter moves a function into its
 * slot, and the matching Create or Run function looks the slot up again on every call, so a
 * replaced function takes effect at the next use.
 */
#include "storage/gui/ReportDestEditing.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetReportDestSubEditorFactory(ReportDestSubEditorFactory factory)
{
    HookSlot<ReportDestSubEditorFactory, SReportDestSubEditorFactoryTag>() = std::move(factory);
}

CSubEditor* CreateReportDestSubEditor(IReportDestEditing& destination, CVXBaseView* parent, bool forExport)
{
    const ReportDestSubEditorFactory& factory = HookSlot<ReportDestSubEditorFactory, SReportDestSubEditorFactoryTag>();
    // The test matters: calling an empty std::function throws, whereas callers here get null and
    // go on without a sub-editor.
    return factory ? factory(destination, parent, forExport) : nullptr;
}

void SetReportDestDialogRunner(ReportDestDialogRunner runner)
{
    HookSlot<ReportDestDialogRunner, SReportDestDialogRunnerTag>() = std::move(runner);
}

bool RunReportDestDialog(QWidget* parent, IReportDestEditing& copy, bool multipleFiles)
{
    const ReportDestDialogRunner& runner = HookSlot<ReportDestDialogRunner, SReportDestDialogRunnerTag>();
    // An empty slot gives false, which callers cannot tell from a dialog the user cancelled.
    return runner && runner(parent, copy, multipleFiles);
}

void SetExportDestDialogRunner(ExportDestDialogRunner runner)
{
    HookSlot<ExportDestDialogRunner, SExportDestDialogRunnerTag>() = std::move(runner);
}

bool RunExportDestDialog(QWidget* parent, IReportDestEditing& copy, bool multipleFiles, const CStr& listEntry)
{
    const ExportDestDialogRunner& runner = HookSlot<ExportDestDialogRunner, SExportDestDialogRunnerTag>();
    return runner && runner(parent, copy, multipleFiles, listEntry);
}

bool AreReportDestWindowsInstalled()
{
    // Tests only whether the slots are filled and calls none of the functions; a single empty slot
    // makes the result false.
    return HookSlot<ReportDestSubEditorFactory, SReportDestSubEditorFactoryTag>() && HookSlot<ReportDestDialogRunner, SReportDestDialogRunnerTag>() &&
           HookSlot<ExportDestDialogRunner, SExportDestDialogRunnerTag>();
}
