#include "reports/poresize/gui/PoresizeReportEditors.h"

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/poresize/DFTReportType.h"
#include "reports/poresize/gui/DFTInteractiveEditor.h"
#include "reports/poresize/gui/DFTReportEditor.h"
#include "storage/gui/container/Container.h"

const std::vector<std::uint16_t>& PoresizeEditedReports()
{
    static const std::vector<std::uint16_t> numbers{118, 119, 125};
    return numbers;
}

void RegisterPoresizeReportEditors()
{
    for (std::uint16_t number : PoresizeEditedReports()) {
        RegisterOptionsEditor(number, [](CReportType& edited, CContainer& window) {
            auto* dft = dynamic_cast<CDFTReportType*>(&edited);
            return dft != nullptr && new CDFTReportEditor(dft->GetEditorTemplateId(), *dft, &window) != nullptr;
        });
        RegisterInteractiveEditor(number, [](CReportType& edited, CReportType& isothermReport,
                                             const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
            auto* dft = dynamic_cast<CDFTReportType*>(&edited);
            return dft != nullptr && new CDFTInteractiveEditor(dft->GetInteractiveTemplateId(), *dft, &isothermReport,
                                                               isotherms, &window) != nullptr;
        });
    }
}
