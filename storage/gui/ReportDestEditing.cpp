#include "storage/gui/ReportDestEditing.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetReportDestSubEditorFactory(ReportDestSubEditorFactory factory)
{
    HookSlot<ReportDestSubEditorFactory>() = std::move(factory);
}

CSubEditor* CreateReportDestSubEditor(IReportDestEditing& destination, CVXBaseView* parent, bool forExport)
{
    const ReportDestSubEditorFactory& factory = HookSlot<ReportDestSubEditorFactory>();
    return factory ? factory(destination, parent, forExport) : nullptr;
}

void SetReportDestDialogRunner(ReportDestDialogRunner runner)
{
    HookSlot<ReportDestDialogRunner>() = std::move(runner);
}

bool RunReportDestDialog(QWidget* parent, IReportDestEditing& copy, bool multipleFiles)
{
    const ReportDestDialogRunner& runner = HookSlot<ReportDestDialogRunner>();
    return runner && runner(parent, copy, multipleFiles);
}

void SetExportDestDialogRunner(ExportDestDialogRunner runner)
{
    HookSlot<ExportDestDialogRunner>() = std::move(runner);
}

bool RunExportDestDialog(QWidget* parent, IReportDestEditing& copy, bool multipleFiles, const CStr& listEntry)
{
    const ExportDestDialogRunner& runner = HookSlot<ExportDestDialogRunner>();
    return runner && runner(parent, copy, multipleFiles, listEntry);
}

bool AreReportDestWindowsInstalled()
{
    return HookSlot<ReportDestSubEditorFactory>() && HookSlot<ReportDestDialogRunner>() &&
           HookSlot<ExportDestDialogRunner>();
}
