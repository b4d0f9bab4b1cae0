#pragma once
// The window side of report destinations, which the report subsystem installs: the
// destination sub-editor placed in a form, and the report- and export-destination
// dialogs. Without them no sub-editor is made and a dialog counts as cancelled.

#include <functional>

#include "core/text/Str.h"

class IReportDestEditing;
class CSubEditor;
class CVXBaseView;
class QWidget;

// A new sub-editor for the destination in the parent form (which owns it); forExport
// asks for the export form. Null when it cannot be made.
using ReportDestSubEditorFactory =
    std::function<CSubEditor*(IReportDestEditing& destination, CVXBaseView* parent, bool forExport)>;
struct SReportDestSubEditorFactoryTag;
void SetReportDestSubEditorFactory(ReportDestSubEditorFactory factory);
CSubEditor* CreateReportDestSubEditor(IReportDestEditing& destination, CVXBaseView* parent, bool forExport = false);

// Runs the report-destination dialog modally over the copy; true when the user
// accepted, false when cancelled.
using ReportDestDialogRunner = std::function<bool(QWidget* parent, IReportDestEditing& copy, bool multipleFiles)>;
struct SReportDestDialogRunnerTag;
void SetReportDestDialogRunner(ReportDestDialogRunner runner);
bool RunReportDestDialog(QWidget* parent, IReportDestEditing& copy, bool multipleFiles);

// Runs the export-destination dialog (template 1266) modally over the copy, with one
// text entry in its list; true when the user accepted.
using ExportDestDialogRunner =
    std::function<bool(QWidget* parent, IReportDestEditing& copy, bool multipleFiles, const CStr& listEntry)>;
struct SExportDestDialogRunnerTag;
void SetExportDestDialogRunner(ExportDestDialogRunner runner);
bool RunExportDestDialog(QWidget* parent, IReportDestEditing& copy, bool multipleFiles, const CStr& listEntry);

// Upward hooks: the destination forms and dialogs live in reports/output/gui, above the
// file layer. True when all three are installed.
bool AreReportDestWindowsInstalled();
