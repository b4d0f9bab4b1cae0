#include "reports/fits/ReportsFitsLibrary.h"

#include "reports/fits/HKPhysicalParams.h"

void RegisterReportsFitsLibrary()
{
    // The first description of a class stays, so a repeated call changes nothing.
    RegisterHKPhysicalParamsDescription();
}
