#include "scripting/ScriptingLibrary.h"

#include <memory>

#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "scripting/python/ScriptWaitHook.h"
#include "scripting/report/UDRType.h"
#include "scripting/report/UDRTypeDescription.h"
#include "scripting/udr/UDRApprovalAsk.h"

NHooks::HookList ScriptingLibraryHooks() {
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScriptWaitWindowMaker, SScriptWaitWindowMakerTag>(
            "ScriptWaitWindowMakerHook",
            "a script run keeps the windows working and offers Cancel in a progress window of scripting/gui"),
        NHooks::Hook<UDRApprovalAsker, SUDRApprovalAskerTag>(
            "UDRApprovalAskerHook",
            "a report run for the screen asks in a question box of scripting/gui before it runs an unapproved script"),
    };
    return hooks;
}

void RegisterScriptingLibrary()
{
    RegisterUDRDescriptions();
    SetGasAdsReportTypeFactory(EGasAdsReportType::UserDefined, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<NGasAds::CUDRType>(hub, file, openMode, NGasAds::CUDRType::kOptionIndex));
    });
}
