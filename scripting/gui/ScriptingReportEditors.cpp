#include "scripting/gui/ScriptingReportEditors.h"

#include "reports/framework/gui/ReportOptionsEditors.h"
#include "scripting/gui/UDREditor.h"
#include "scripting/report/UDRType.h"
#include "storage/gui/container/Container.h"

void RegisterScriptingReportEditors()
{
    RegisterOptionsEditor(NGasAds::CUDRType::kReportNumber, [](CReportType& edited, CContainer& window) {
        auto* udr = dynamic_cast<NGasAds::CUDRType*>(&edited);
        return udr != nullptr && new CUDREditor(udr->GetEditorTemplateId(), *udr, &window) != nullptr;
    });
}
