#include "scripting/ScriptingLibrary.h"

#include <memory>

#include "reports/model/reporttypes/ReportTypeBase.h"
#include "sample/reportopt/GasAdsReportTypes.h"
#include "scripting/python/ScriptWaitHook.h"
#include "scripting/report/UDRType.h"

NHooks::HookList ScriptingLibraryHooks() {
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<ScriptWaitWindowMaker, SScriptWaitWindowMakerTag>(
            "ScriptWaitWindowMakerHook",
            "a script run keeps the windows working and offers Cancel in a progress window of scripting/gui"),
    };
    return hooks;
}

void RegisterScriptingLibrary()
{
    SetGasAdsReportTypeFactory(EGasAdsReportType::UserDefined, [](Hub* hub, const CFileSpec& file, int openMode) {
        return std::unique_ptr<CReportTypeBase>(
            std::make_unique<NGasAds::CUDRType>(hub, file, openMode, NGasAds::CUDRType::kOptionIndex));
    });
}
