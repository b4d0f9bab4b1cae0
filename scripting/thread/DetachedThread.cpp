#include "scripting/thread/DetachedThread.h"

#include <atomic>
#include <mutex>
#include <system_error>
#include <thread>

namespace NThread {

// The thread's record outlives the object when the object is deleted first (a static
// object at process exit), so the thread never reads freed memory.
struct CDetachedThread::SRecord {
    CDetachedThread* owner = nullptr;
    std::atomic<std::int32_t> references{1};
    bool deleteOwner = false;
    std::int32_t state = 0;
    std::mutex section;
};

CDetachedThread::CDetachedThread() : m_record(std::make_shared<SRecord>()) {
    m_record->owner = this;
}

CDetachedThread::~CDetachedThread() {
    std::lock_guard lock(m_record->section);
    m_record->owner = nullptr;
}

void CDetachedThread::DeleteAtEnd() {
    std::lock_guard lock(m_record->section);
    m_record->deleteOwner = true;
}

int CDetachedThread::GetState() const {
    std::lock_guard lock(m_record->section);
    return m_record->state;
}

int CDetachedThread::Start(int /*level*/, unsigned int /*stackSize*/) {
    std::lock_guard lock(m_record->section);
    try {
        std::thread(&CDetachedThread::ThreadMain, m_record).detach();
    } catch (const std::system_error&) {
        return 1;
    }
    m_record->state = 1;
    return 0;
}

void CDetachedThread::ThreadMain(std::shared_ptr<SRecord> record) {
    CDetachedThread* owner = nullptr;
    {
        // Waits for Start to finish its own bookkeeping.
        std::lock_guard lock(record->section);
        owner = record->owner;
    }
    if (owner) {
        try {
            owner->Run();
        } catch (...) {
        }
        try {
            owner->OnExit();
        } catch (...) {
        }
    }
    bool deleteOwner = false;
    {
        std::lock_guard lock(record->section);
        record->state = 3;
        deleteOwner = record->deleteOwner && record->owner;
        owner = record->owner;
    }
    if (record->references.fetch_sub(1) - 1 <= 0 && deleteOwner)
        delete owner;
}

}  // namespace NThread
