#include "core/calcqueue/CalcQueue.h"

#include <algorithm>
#include <vector>

#include "core/calcqueue/InteruptFunc.h"
#include "core/calcqueue/IntrFuncPtrTable.h"

namespace {

constexpr std::uint16_t kInitialSlots = 10;

std::vector<CCalcQueue*>& CalcQueueRegistry()
{
    static std::vector<CCalcQueue*> queues;
    return queues;
}

}  // namespace

// Ends a step's run, also when Run throws; touches nothing when the step
// deleted the queue.
class CRunningStepGuard {
public:
    CRunningStepGuard(CCalcQueue& queue, CInteruptFunc* step) : m_queue(queue)
    {
        queue.m_running = true;
        queue.m_runningStep = step;
        queue.m_runningCancelled = false;
        queue.m_destroyedWhileRunning = &m_destroyed;
    }
    ~CRunningStepGuard()
    {
        if (m_destroyed)
            return;
        m_queue.m_running = false;
        m_queue.m_runningStep = nullptr;
        m_queue.m_destroyedWhileRunning = nullptr;
    }
    CRunningStepGuard(const CRunningStepGuard&) = delete;
    CRunningStepGuard& operator=(const CRunningStepGuard&) = delete;

    bool QueueDestroyed() const { return m_destroyed; }

private:
    CCalcQueue& m_queue;
    bool m_destroyed = false;
};

CCalcQueue::CCalcQueue(std::int32_t id) : m_id(id), m_table(std::make_unique<CIntrFuncPtrTable>())
{
    m_table->SetSize(kInitialSlots);
    CalcQueueRegistry().push_back(this);
}

CCalcQueue::~CCalcQueue()
{
    std::vector<CCalcQueue*>& queues = CalcQueueRegistry();
    const auto found = std::find(queues.begin(), queues.end(), this);
    if (found != queues.end())
        queues.erase(found);
    Clear();
    if (m_destroyedWhileRunning != nullptr)
        *m_destroyedWhileRunning = true;
}

std::uint16_t CCalcQueue::GetSlotCount() const
{
    return m_table->GetCount();
}

CInteruptFunc* CCalcQueue::GetSlot(std::uint16_t index) const
{
    return index < m_table->GetCount() ? (*m_table)[index] : nullptr;
}

std::uint16_t CCalcQueue::Following(std::uint16_t index) const
{
    return static_cast<std::uint16_t>((index + 1) % m_table->GetCount());
}

CInteruptFunc*& CCalcQueue::Slot(std::uint16_t index)
{
    return (*m_table)[index];
}

bool CCalcQueue::Push(CInteruptFunc* step)
{
    const std::uint16_t tail = Following(m_tail);
    if (tail == m_head && m_table->GetCount() == CIntrFuncPtrTable::MaxCount) {
        // One more slot cannot be addressed; taking the step would make the full
        // ring look empty.
        if (step != nullptr)
            step->Release();
        return false;
    }
    Slot(m_tail) = step;
    m_tail = tail;
    if (m_tail == m_head) {
        // The ring has just filled up: a new empty slot goes in at the head, which
        // moves up with the oldest step, so the new slot is the free one at the tail.
        m_table->Insert(m_head, nullptr);
        m_head = Following(m_head);
    }
    return true;
}

bool CCalcQueue::CancelIfRunning(CInteruptFunc* step)
{
    if (step == nullptr || step != m_runningStep)
        return false;
    m_runningCancelled = true;
    return true;
}

bool CCalcQueue::RemoveStep(CInteruptFunc* step)
{
    if (step == nullptr)
        return false;
    for (std::uint16_t i = m_head; i != m_tail; i = Following(i)) {
        if (Slot(i) == step) {
            Slot(i) = nullptr;
            if (!CancelIfRunning(step))
                step->Release();
            return true;
        }
    }
    return false;
}

void CCalcQueue::Clear()
{
    // The slots are emptied first, so that a step's destructor that touches the
    // queue finds it consistent.
    std::vector<CInteruptFunc*> released;
    for (std::uint16_t i = m_head; i != m_tail; i = Following(i)) {
        CInteruptFunc* step = Slot(i);
        Slot(i) = nullptr;
        if (step != nullptr && !CancelIfRunning(step))
            released.push_back(step);
    }
    m_head = m_tail;
    for (CInteruptFunc* step : released)
        step->Release();
}

bool CCalcQueue::RunStep()
{
    if (IsEmpty())
        return false;
    if (m_running)
        return true;
    CInteruptFunc* step = Slot(m_head);
    if (step == nullptr) {
        m_head = Following(m_head);
        return true;
    }
    CInteruptFunc* next = nullptr;
    bool cancelled = false;
    {
        CRunningStepGuard guard(*this, step);
        next = step->Run();
        if (guard.QueueDestroyed()) {
            if (next != nullptr)
                next->Release();
            return true;
        }
        cancelled = m_runningCancelled;
    }
    if (cancelled) {
        // Removed while it ran: its slot is empty already, and whatever was to
        // run next is dropped with it (a null answer means it deleted itself).
        if (next != nullptr)
            next->Release();
    } else {
        // Steps pushed meanwhile may have grown the ring, but the head still
        // designates the slot of the step that ran.
        Slot(m_head) = next;
    }
    return true;
}

bool RunCalcQueues()
{
    bool hadWork = false;
    std::vector<CCalcQueue*>& queues = CalcQueueRegistry();
    for (std::size_t i = 0; i < queues.size(); ++i) {
        CCalcQueue* queue = queues[i];
        if (!queue->IsEmpty() && queue->RunStep())
            hadWork = true;
    }
    return hadWork;
}
