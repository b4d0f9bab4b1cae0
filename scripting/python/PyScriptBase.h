#pragma once
// One job for the interpreter's thread. Run executes there and answers true on success;
// OnSuccess or OnFailure follows on the same thread and releases whoever waits.

#include "scripting/thread/PyMutex.h"

#include <atomic>

class CPyScriptBase {
public:
    virtual ~CPyScriptBase() = default;
    virtual bool Run() = 0;
    virtual void OnSuccess() {}
    virtual void OnFailure() {}

    // Set when the caller stopped waiting for a job that would not stop: the job then
    // hands nothing back.
    void MarkAbandoned() { m_abandoned = true; }
    bool IsAbandoned() const { return m_abandoned; }

protected:
    // Held while the job exchanges data with the interpreter.
    CPyMutex m_scriptMutex;

private:
    std::atomic<bool> m_abandoned{false};
};
