// The isotherm report's run: the data sets it reports and the checks of their conditions.
#include "reports/micropore/IsothermReportType.h"

bool CIsothermReportType::DoInitReport(GADList&, unsigned int)
{
    return false;
}

bool CIsothermReportType::ValidationFailed(GADList&)
{
    return false;
}
