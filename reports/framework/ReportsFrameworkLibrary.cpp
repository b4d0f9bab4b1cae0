#include "reports/framework/ReportsFrameworkLibrary.h"

#include "reports/framework/InteractiveEditorMaker.h"
#include "reports/framework/ReportType.h"

void RegisterReportsFrameworkLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterReportTypeDescription();
}

NHooks::HookList ReportsFrameworkLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<InteractiveEditorMaker, SInteractiveEditorMakerTag>(
            "InteractiveEditorMakerSlot",
            "the report types open their interactive pages, editor windows of reports/framework/gui"),
    };
    return hooks;
}
