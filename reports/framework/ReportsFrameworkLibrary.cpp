#include "reports/framework/ReportsFrameworkLibrary.h"

#include "reports/framework/ReportType.h"

void RegisterReportsFrameworkLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterReportTypeDescription();
}
