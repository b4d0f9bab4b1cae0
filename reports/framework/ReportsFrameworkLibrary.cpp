#include "reports/framework/ReportsFrameworkLibrary.h"

#include "reports/framework/PressureRangeDialogMaker.h"
#include "reports/framework/ReportType.h"

void RegisterReportsFrameworkLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterReportTypeDescription();
}

NHooks::HookList ReportsFrameworkLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<SPressureRangeDialogMaker, SPressureRangeDialogMakerTag>(
            "PressureRangeDialogMaker",
            "the report types open the pressure-range dialog, a window of reports/framework/gui"),
    };
    return hooks;
}
