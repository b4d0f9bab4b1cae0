#include "scripting/gui/ScriptingReportEditors.h"

#include "reports/framework/gui/InteractiveEditors.h"
#include "reports/framework/gui/ReportOptionsEditors.h"
#include "scripting/gui/UDRInteractiveEdit.h"
#include "scripting/gui/UDREditor.h"
#include "scripting/report/UDRType.h"
#include "scripting/udr/UDRState.h"
#include "storage/gui/container/Container.h"

void RegisterScriptingReportEditors()
{
    RegisterOptionsEditor(NGasAds::CUDRType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* udr = dynamic_cast<NGasAds::CUDRType*>(&edited);
        return udr != nullptr && new CUDREditor(udr->GetEditorTemplateId(), *udr, &window) != nullptr;
    });
    // One interactive page per configuration (the page number is the configuration's);
    // there is none past the fifth.
    RegisterInteractiveEditor(NGasAds::CUDRType::kReportNumber,
                              [](CReportType& edited, CReportType& isothermReport,
                                 const std::shared_ptr<GADList>& isotherms, CContainer& window, int page) {
                                  auto* udr = dynamic_cast<NGasAds::CUDRType*>(&edited);
                                  return udr != nullptr && page >= 0 && page < kUDRConfigCount &&
                                         new NGasAds::CUDRInteractiveEdit(*udr, &isothermReport, isotherms, page,
                                                                          &window) != nullptr;
                              });
}
