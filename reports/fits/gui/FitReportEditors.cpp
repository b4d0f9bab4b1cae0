#include "reports/fits/gui/FitReportEditors.h"

#include "reports/fits/AlphaSReportType.h"
#include "reports/fits/gui/AlphaSEditor.h"
#include "reports/fits/gui/AlphaSInteractiveEditor.h"
#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "storage/gui/container/Container.h"

void RegisterFitReportEditors()
{
    RegisterOptionsEditor(CAlphaSReportType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* alphaS = dynamic_cast<CAlphaSReportType*>(&edited);
        return alphaS != nullptr &&
               new CAlphaSEditor(CAlphaSReportType::kEditorTemplate, *alphaS, &window) != nullptr;
    });
    RegisterInteractiveEditor(CAlphaSReportType::kReportNumber,
                              [](CReportType& edited, CReportType& isothermReport,
                                 const std::shared_ptr<GADList>& isotherms, CContainer& window, int) {
                                  auto* alphaS = dynamic_cast<CAlphaSReportType*>(&edited);
                                  return alphaS != nullptr &&
                                         new CAlphaSInteractiveEditor(*alphaS, &isothermReport, isotherms, &window,
                                                                      CAlphaSReportType::kInteractiveTemplate) !=
                                             nullptr;
                              });
}
