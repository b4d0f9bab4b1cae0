/*
 * Gives start-up code two calls: one registers the description of the report-type base, the other
 * lists the hooks through which the framework opens windows that rank above it. Each entry ties a
 * hook's maker type and tag to the name of its setter and the reason it exists.
 */
#include "reports/framework/ReportsFrameworkLibrary.h"

#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/OptionsEditorMaker.h"
#include "reports/framework/PressureRangeDialogMaker.h"
#include "reports/framework/ReportType.h"
#include "reports/framework/columns/ColumnArray.h"

void RegisterReportsFrameworkLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterReportTypeDescription();
}

NHooks::HookList ReportsFrameworkLibraryHooks()
{
    // Static storage keeps the entries alive after the return, whether or not the list copies
    // them.
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<SPressureRangeDialogMaker, SPressureRangeDialogMakerTag>(
            "SetPressureRangeDialogMaker",
            "the report types open the pressure-range dialog, a window of reports/framework/gui"),
        NHooks::Hook<ColumnChooserMaker, SColumnChooserMakerTag>(
            "SetColumnChooserMaker", "a report table's column array opens its chooser, a dialog of reports/framework/gui"),
        NHooks::Hook<InteractiveEditorMaker, SInteractiveEditorMakerTag>(
            "SetInteractiveEditorMaker",
            "the report types open their interactive pages, editor windows of reports/framework/gui"),
        NHooks::Hook<OptionsEditorMaker, SOptionsEditorMakerTag>(
            "SetOptionsEditorMaker", "the report types open their options editors, windows of reports/framework/gui"),
    };
    return hooks;
}
