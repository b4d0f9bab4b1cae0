#include "reports/poresize/gui/PoresizeReportEditors.h"

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/poresize/BJHBaseReportType.h"
#include "reports/poresize/gui/BJHEditor.h"
#include "reports/poresize/gui/BJHInteractiveEditor.h"
#include "storage/gui/container/Container.h"

namespace {

constexpr std::uint16_t kReportNumbers[] = {106, 107, 120, 121};

}  // namespace

void RegisterPoresizeReportEditors()
{
    for (const std::uint16_t number : kReportNumbers) {
        RegisterOptionsEditor(number, [](CReportType& edited, CContainer& window) {
            auto* bjh = dynamic_cast<CBJHBaseReportType*>(&edited);
            return bjh != nullptr && new CBJHEditor(bjh->GetOptionsTemplateId(), *bjh, &window) != nullptr;
        });
        RegisterInteractiveEditor(number, [](CReportType& edited, CReportType& isothermReport,
                                             const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
            auto* bjh = dynamic_cast<CBJHBaseReportType*>(&edited);
            return bjh != nullptr && new CBJHInteractiveEditor(bjh->GetInteractiveTemplateId(), *bjh, &isothermReport,
                                                               isotherms, &window) != nullptr;
        });
    }
}
