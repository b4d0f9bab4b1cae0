#pragma once
// A thread that runs an object's Run once and is never joined: whoever starts it does
// not wait for its end. A detached-thread object created with new is deleted by its own
// thread when the last reference (the one it holds from construction) is released.

#include <cstdint>
#include <memory>

namespace NThread {

class CDetachedThread {
public:
    CDetachedThread();
    virtual ~CDetachedThread();
    CDetachedThread(const CDetachedThread&) = delete;
    CDetachedThread& operator=(const CDetachedThread&) = delete;

    // 0 started, 1 the thread could not be created. The level is kept for callers that
    // name one; every thread runs at the normal priority.
    int Start(int level, unsigned int stackSize);

    // 0 created, 1 running, 3 finished.
    int GetState() const;

    // Set by whoever creates the object with new and wants the thread to delete it at its end.
    void DeleteAtEnd();

protected:
    virtual std::int32_t Run() = 0;
    virtual void OnIdleHook() {}
    virtual void OnExit() {}

private:
    struct SRecord;
    static void ThreadMain(std::shared_ptr<SRecord> record);

    std::shared_ptr<SRecord> m_record;
};

}  // namespace NThread
