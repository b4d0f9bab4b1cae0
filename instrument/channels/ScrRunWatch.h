#pragma once
// CScrRunWatch: what a script channel tells the watcher of its runs (the script log
// monitor, which lives above the instrument side): a run started at a time, a run stopped.
// The watcher also names the log monitor it is, so that those above the channel that run
// a script can give the monitor the run's script and sample log.

class CScrLogMonitor;
class CTimeStamp;

class CScrRunWatch {
public:
    virtual ~CScrRunWatch() = default;
    virtual void OnScriptStarted(const CTimeStamp& start) = 0;
    virtual void OnScriptStopped() = 0;
    // The log monitor behind this watch; null when the watch is none.
    virtual CScrLogMonitor* GetLogMonitor() = 0;
};
