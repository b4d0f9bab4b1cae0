/*
 * Builds the table of hooks that the file layer's windows expect others to install, pairing each
 * with the name of its setter or service and the reason it is needed. Most entries are identified
 * by the function or service type and its tag, which must match those used where the hook is set
 * and read. The main-frame services entry brings its own test instead, which looks at the
 * saveContainerAs member.
 */
#include "storage/gui/StorageGuiHooks.h"

#include "storage/gui/ReportDestEditing.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/gui/container/ContainerServices.h"

NHooks::HookList StorageGuiLibraryHooks()
{
    // Static, so the entries are built once, on the first call, and remain valid after the
    // function has returned.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ReportDestSubEditorFactory, SReportDestSubEditorFactoryTag>(
            "SetReportDestSubEditorFactory", "the destination editors embed the destination forms, windows of reports/output/gui"),
        NHooks::Hook<ReportDestDialogRunner, SReportDestDialogRunnerTag>(
            "SetReportDestDialogRunner", "the file layer opens the report destination dialog, a window of reports/output/gui"),
        NHooks::Hook<ExportDestDialogRunner, SExportDestDialogRunnerTag>(
            "SetExportDestDialogRunner", "the file layer opens the export destination dialog, a window of reports/output/gui"),
        NHooks::Hook<ActiveDocumentSource, SActiveDocumentSourceTag>(
            "SetActiveDocumentSource", "the combo boxes ask for the document of the active window, which the main frame (app/) arranges"),
        NHooks::Hook<SSampleDocumentServices, SSampleDocumentServicesTag>(
            "SetSampleDocumentServices", "a document window asks the sample documents (sample/document) for report pages, log entries and their reports"),
        NHooks::HookWith<SContainerMainFrameServices, SContainerMainFrameServicesTag>(
            "SContainerMainFrameServices", "a document window's Save As runs the main frame's save-as (app/program), which chooses the file type and reopens the window",
            [] { return static_cast<bool>(GetContainerMainFrameServices().saveContainerAs); }),
    };
    return hooks;
}
