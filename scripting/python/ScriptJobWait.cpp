#include "scripting/python/ScriptJobWait.h"

#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Str.h"
#include "scripting/python/PyManager.h"
#include "scripting/thread/PySemaphore.h"

#include <chrono>
#include <optional>

namespace {

constexpr unsigned int kSliceMs = 20;

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SScriptTimeLimits ReadScriptTimeLimits() {
    SScriptTimeLimits limits;
    int seconds = 0;
    GetProgramSettings().GetInt(CIniFile::Private, CStr(u"ScriptTimeLimit"), seconds, 300);
    limits.limitSeconds = seconds > 0 ? seconds : 300;
    GetProgramSettings().GetInt(CIniFile::Private, CStr(u"ScriptStopGrace"), seconds, 5);
    limits.graceSeconds = seconds >= 0 ? seconds : 5;
    return limits;
}

EScriptWait WaitForScriptJob(const std::shared_ptr<CPyScriptBase>& job, CPySemaphore& done,
                             const SScriptTimeLimits& limits, const std::function<bool(double)>& pump,
                             const ScriptWaitClock& clock) {
    const ScriptWaitClock now = clock ? clock : ScriptWaitClock(SteadySeconds);
    const double start = now();
    std::optional<double> stopAsked;
    for (;;) {
        if (done.Wait(kSliceMs) == 0)
            return EScriptWait::Ended;
        const double sliceStart = now();
        const double waited = sliceStart - start;
        const bool cancel = pump && pump(waited);
        if (!stopAsked && (cancel || waited >= limits.limitSeconds)) {
            // The grace runs from the request: the pump may have taken its time to ask.
            stopAsked = now();
            CPyManager::Instance().RequestStop(job);
        }
        if (stopAsked && sliceStart - *stopAsked >= limits.graceSeconds) {
            // Ended after all between the last slice and now.
            if (done.Wait(0) == 0)
                return EScriptWait::Ended;
            CPyManager::Instance().Abandon(job);
            return EScriptWait::Abandoned;
        }
    }
}
