#pragma once
// Calculation queues: long calculations cut into steps (CInteruptFunc) that run
// on the user-interface thread from idle time, one step per queue per idle call.
// A queue is a ring of step slots that grows by one slot whenever its last free
// slot is taken, so it never refuses a step in practice. Every queue registers
// itself in one process-wide list for RunCalcQueues; its creator owns it.

#include <cstdint>
#include <memory>

class CInteruptFunc;
class CIntrFuncPtrTable;

class CCalcQueue {
public:
    explicit CCalcQueue(std::int32_t id);  // empty, 10 slots, registered
    ~CCalcQueue();                         // unregisters and releases every queued step
    CCalcQueue(const CCalcQueue&) = delete;
    CCalcQueue& operator=(const CCalcQueue&) = delete;

    // Queues the step at the tail; the queue owns it from now on. False only when
    // the ring has reached the slot table's limit (65535 slots): the step is
    // released then.
    bool Push(CInteruptFunc* step);

    // Releases the first queued occurrence of the step and empties its slot; false
    // when it is not queued. The step now running is released once its Run returns.
    bool RemoveStep(CInteruptFunc* step);

    // Releases every queued step and empties the queue (the running step as above).
    void Clear();

    // Runs the head step once, keeping in its slot the step its Run returns, or
    // passes over an empty head slot. False when the queue is empty; true without
    // doing anything while a step of this queue is running (it re-entered the
    // idle loop).
    bool RunStep();

    std::int32_t GetId() const { return m_id; }
    bool IsEmpty() const { return m_head == m_tail; }
    bool IsRunning() const { return m_running; }
    std::uint16_t GetSlotCount() const;
    std::uint16_t GetHead() const { return m_head; }
    std::uint16_t GetTail() const { return m_tail; }
    CInteruptFunc* GetSlot(std::uint16_t index) const;  // null past the end

private:
    friend class CRunningStepGuard;

    std::uint16_t Following(std::uint16_t index) const;
    CInteruptFunc*& Slot(std::uint16_t index);
    // Marks the running step removed (its Run is still under way) when it is step.
    bool CancelIfRunning(CInteruptFunc* step);

    std::int32_t m_id;
    std::uint16_t m_head = 0;
    std::uint16_t m_tail = 0;
    std::unique_ptr<CIntrFuncPtrTable> m_table;
    bool m_running = false;
    CInteruptFunc* m_runningStep = nullptr;
    bool m_runningCancelled = false;
    bool* m_destroyedWhileRunning = nullptr;  // set by the destructor during a step's Run
};

// Steps every registered queue that holds work once, in the order the queues
// were made (a step may make or delete queues meanwhile). True when some queue
// had work. The application's idle handler calls it from its third idle call on
// and asks for more idle time while it answers true.
bool RunCalcQueues();
