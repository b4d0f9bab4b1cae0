#include "scripting/udr/UDRScriptRun.h"

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "scripting/python/PyManager.h"
#include "scripting/python/PythonInstalled.h"
#include "scripting/python/ScriptJobWait.h"
#include "scripting/python/ScriptWaitHook.h"
#include "scripting/udr/UDRScript.h"

namespace {

constexpr unsigned int kAbandonedMessage = 33501;
constexpr unsigned int kRefusedMessage = 33502;
constexpr unsigned int kScriptErrorHeading = 3057;  // script name, report name

}  // namespace

EUDRScriptRun RunUDRScript(const std::shared_ptr<CUDRScript>& job, const CStr& scriptName) {
    if (!IsPythonInstalled())
        return EUDRScriptRun::NotInstalled;
    job->SetScriptName(scriptName);
    if (!CPyManager::Instance().PostJob(job)) {
        CLogMessage().Warning(kRefusedMessage);
        return EUDRScriptRun::Refused;
    }
    const ScriptWaitWindowMaker& maker = ScriptWaitWindowMakerHook();
    const ScriptWaitPump pump = maker ? maker(scriptName) : ScriptWaitPump();
    if (WaitForScriptJob(job, job->Completion(), ReadScriptTimeLimits(), pump) == EScriptWait::Abandoned) {
        CLogMessage().Warning(CStr(LoadFormat(kAbandonedMessage) % scriptName.ToWide()));
        return EUDRScriptRun::Abandoned;
    }
    return EUDRScriptRun::Ended;
}

CStr UDRScriptErrorText(const CUDRScript& job, const CStr& scriptName, const CStr& reportName) {
    const CStr traceback = job.GetErrorText();
    if (traceback.IsEmpty())
        return CStr();
    return CStr(LoadFormat(kScriptErrorHeading) % scriptName.ToWide() % reportName.ToWide()) + CStr(u"\r\n") +
           traceback;
}
