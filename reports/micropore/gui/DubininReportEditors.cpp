/*
 * Registers two factory lambdas under the Dubinin report number, one for the options editor and
 * one for the interactive page. Each downcasts the report it receives and creates its editor on
 * the container window it is given. The pointer from new is only compared with null, not kept, so
 * the caller learns from the bool alone whether an editor was made.
 */
#include "reports/micropore/gui/DubininReportEditors.h"

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "reports/micropore/DubininReportType.h"
#include "reports/micropore/gui/DubininEditor.h"
#include "reports/micropore/gui/DubininInteractiveEditor.h"
#include "storage/gui/container/Container.h"

void RegisterDubininReportEditors()
{
    RegisterOptionsEditor(CDubininReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* dubinin = dynamic_cast<CDubininReportType*>(&edited);
        // The null test comes first and short-circuits: a report of another type gives false, and
        // the null pointer is not dereferenced.
        return dubinin != nullptr &&
               new DubininEditor(CDubininReportType::kEditorTemplate, *dubinin, &window) != nullptr;
    });
    RegisterInteractiveEditor(CDubininReportType::kReportNumber,
                              [](CReportType& edited, CReportType& isothermReport,
                                 const std::shared_ptr<GADList>& isotherms, CContainer& window, int page) {
                                  auto* dubinin = dynamic_cast<CDubininReportType*>(&edited);
                                  return dubinin != nullptr &&
                                         new CDubininInteractiveEditor(*dubinin, page, &isothermReport, isotherms,
                                                                       &window,
                                                                       CDubininReportType::kInteractiveTemplate) !=
                                             nullptr;
                              });
}
