#include "reports/micropore/gui/MicroporeReportEditors.h"

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/IsothermReportType.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/gui/HKEditor.h"
#include "reports/micropore/gui/HKInteractiveEditor.h"
#include "reports/micropore/gui/IsothermEditor.h"
#include "reports/micropore/gui/MPEditor.h"
#include "storage/gui/container/Container.h"

void RegisterMicroporeReportEditors()
{
    RegisterOptionsEditor(CIsothermReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* isotherm = dynamic_cast<CIsothermReportType*>(&edited);
        return isotherm != nullptr && new IsothermEditor(*isotherm, &window) != nullptr;
    });
    RegisterOptionsEditor(CHKReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* hk = dynamic_cast<CHKReportType*>(&edited);
        return hk != nullptr && new CHKEditor(CHKReportType::kEditorTemplate, *hk, &window) != nullptr;
    });
    RegisterOptionsEditor(CMPMethodReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* mp = dynamic_cast<CMPMethodReportType*>(&edited);
        return mp != nullptr && new CMPEditor(mp->GetEditorTemplateId(), *mp, &window) != nullptr;
    });
    RegisterInteractiveEditor(CHKReportType::kReportNumber,
                              [](CReportType& edited, CReportType& isothermReport,
                                 const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
                                  auto* hk = dynamic_cast<CHKReportType*>(&edited);
                                  return hk != nullptr &&
                                         new CHKInteractiveEditor(*hk, &isothermReport, isotherms, &window,
                                                                  CHKReportType::kInteractiveTemplate) != nullptr;
                              });
}
