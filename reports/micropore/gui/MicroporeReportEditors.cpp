#include "reports/micropore/gui/MicroporeReportEditors.h"

#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/gui/IsothermEditor.h"
#include "storage/gui/container/Container.h"

void RegisterMicroporeReportEditors()
{
    RegisterOptionsEditor(CIsothermReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* isotherm = dynamic_cast<CIsothermReportType*>(&edited);
        return isotherm != nullptr && new IsothermEditor(*isotherm, &window) != nullptr;
    });
}
