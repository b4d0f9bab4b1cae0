#pragma once
// The embedded interpreter's own thread: it initialises the interpreter, then runs the
// posted jobs one at a time in posting order. No other thread runs the interpreter's
// code; a stop request only asks it, from a short-lived helper thread, to raise
// KeyboardInterrupt in the running job.

#include "scripting/thread/DetachedThread.h"

#include <memory>

class CPyScriptBase;

class CPyManager : public NThread::CDetachedThread {
public:
    // Made, and its thread started, on the first call. It is never destroyed: its worker
    // may still be inside a job that would not stop when the process ends.
    static CPyManager& Instance();

    // Appends the job to the queue. False, with nothing posted, while the worker is still
    // held by a job that was abandoned because it did not stop.
    bool PostJob(const std::shared_ptr<CPyScriptBase>& job);

    // Raises KeyboardInterrupt in the job when it is the one running, or as it starts when
    // it still waits to run; a job that has ended is left alone, and so is the next one.
    void RequestStop(const std::shared_ptr<CPyScriptBase>& job);

    // The job did not stop in time: posts are refused until it ends.
    void Abandon(const std::shared_ptr<CPyScriptBase>& job);
    bool IsHeldByAbandonedJob() const;

    ~CPyManager() override;

protected:
    std::int32_t Run() override;

private:
    CPyManager();
    void RaiseInterrupt(const std::shared_ptr<CPyScriptBase>& job);

    struct SPyJobQueue;
    std::unique_ptr<SPyJobQueue> m_queue;
};
