#pragma once
// The caller's wait for one posted script job. The job runs on the interpreter's thread;
// the caller keeps its own work going between slices of the wait (pump), can ask for a
// stop (cancel), and stops the job itself at the time limit. A job that has not ended a
// grace period after the stop request is abandoned: its outputs are no longer read, and
// the interpreter refuses posts until it ends.

#include <functional>
#include <memory>

class CPyScriptBase;
class CPySemaphore;

struct SScriptTimeLimits {
    double limitSeconds = 300.0;  // "ScriptTimeLimit"
    double graceSeconds = 5.0;    // "ScriptStopGrace"
};

// The limits from the program settings (section "private").
SScriptTimeLimits ReadScriptTimeLimits();

enum class EScriptWait {
    Ended,      // the job ended (it may have failed, a stopped one with its traceback)
    Abandoned,  // the job did not end in time after the stop request
};

// Seconds on a clock that never goes back; the wait's limits are measured on it.
using ScriptWaitClock = std::function<double()>;

// pump is called every few milliseconds with the seconds waited so far and answers
// true when the user asks for a stop. clock: the steady clock when empty.
EScriptWait WaitForScriptJob(const std::shared_ptr<CPyScriptBase>& job, CPySemaphore& done,
                             const SScriptTimeLimits& limits, const std::function<bool(double)>& pump,
                             const ScriptWaitClock& clock = {});
