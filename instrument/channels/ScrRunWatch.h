#pragma once
// CScrRunWatch: what a script channel tells the watcher of its runs (the script log
// monitor, which lives above the instrument side): a run started at a time, a run stopped.

class CTimeStamp;

class CScrRunWatch {
public:
    virtual ~CScrRunWatch() = default;
    virtual void OnScriptStarted(const CTimeStamp& start) = 0;
    virtual void OnScriptStopped() = 0;
};
