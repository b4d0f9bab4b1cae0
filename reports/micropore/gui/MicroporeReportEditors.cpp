#include "reports/micropore/gui/MicroporeReportEditors.h"

#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/ManuIsothermReport.h"
#include "reports/micropore/ValidationReportType.h"
#include "reports/micropore/gui/IsothermEditor.h"
#include "reports/micropore/gui/ManuIsothermEditor.h"
#include "reports/micropore/gui/ValidationEditor.h"
#include "storage/gui/container/Container.h"

void RegisterMicroporeReportEditors()
{
    RegisterOptionsEditor(CIsothermReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* isotherm = dynamic_cast<CIsothermReportType*>(&edited);
        return isotherm != nullptr && new IsothermEditor(*isotherm, &window) != nullptr;
    });
    RegisterOptionsEditor(CManuIsothermReport::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* manual = dynamic_cast<CManuIsothermReport*>(&edited);
        return manual != nullptr && new CManuIsothermEditor(*manual, &window) != nullptr;
    });
    RegisterOptionsEditor(CValidationReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* validation = dynamic_cast<CValidationReportType*>(&edited);
        return validation != nullptr &&
               new CValidationEditor(CValidationReportType::kEditorTemplate, *validation, &window) != nullptr;
    });
}
