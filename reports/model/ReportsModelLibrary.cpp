/*
 * Gathers the start-up duties of the report model in two functions. One registers the descriptions
 * of the record classes, which has to happen before a document holding such records is read. The
 * other lists the hooks through which the model reaches windows and sub-editors of the output
 * layer, so that the model itself need not depend on that layer.
 */
#include "reports/model/ReportsModelLibrary.h"

#include "reports/model/options/GraphAxisOptions.h"
#include "reports/model/options/GraphAxisSubEditorMaker.h"
#include "reports/model/options/ImportedPoreDataSet.h"
#include "reports/model/options/ReportOptionsSubset.h"
#include "reports/model/overlay/OverlayList.h"
#include "reports/model/plot/BJHPlotData.h"
#include "reports/model/plot/PlotData.h"
#include "reports/model/reporttypes/BaseReportList.h"
#include "reports/model/reporttypes/ReportDescriptions.h"
#include "reports/model/options/ImportedPoreDataSetList.h"

void RegisterReportsModelLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterBaseReportDescription();
    // The report lists, plot data, overlays and axis options follow one by one; a new record class
    // of this library needs its own call here.
    RegisterReportListBaseDescription();
    RegisterBaseReportListDescription();
    RegisterPlotDataDescription();
    RegisterOverlayListDescription();
    RegisterImportedPoreDataSetDescription();
    RegisterReportOptionsSubsetDescription();
    RegisterGraphAxisOptionsDescription();
    RegisterBJHPlotDataDescription();
}

// The tag tells hooks apart, not the function type alone: the editing and clipboard dialogs for
// imported pore data share one runner type and differ only by tag. The static entries are built on
// the first call and reused afterwards.
NHooks::HookList ReportsModelLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<OverlaySelectorRunner, SOverlaySelectorRunnerTag>(
            "SetOverlaySelectorRunner", "the overlay list lets the user choose files in the overlay selector, a window of reports/output/gui"),
        NHooks::Hook<ReportSelectDialogRunner, SReportSelectDialogRunnerTag>(
            "SetReportSelectDialogRunner", "the report options let the user tick their report types in the selection dialog, a window of reports/output/gui"),
        NHooks::Hook<ImportedDataRunner, SImportedDataEditRunnerTag>(
            "SetImportedDataEditRunner", "the imported pore data open their editing dialog, a window of reports/output/gui"),
        NHooks::Hook<ImportedDataRunner, SImportedDataClipboardRunnerTag>(
            "SetImportedDataClipboardRunner", "the imported pore data open their clipboard dialog, a window of reports/output/gui"),
        NHooks::Hook<GraphAxisSubEditorMaker, SGraphAxisSubEditorMakerTag>(
            "SetGraphAxisSubEditorMaker", "a graph axis's options make the fields that edit them, a sub-editor of reports/output/gui"),
    };
    return hooks;
}
