/*
 * Checks the order in which calculation queues run their steps and when they release them. Steps
 * are heap objects that write each run and each deletion to a journal, so comparing journals shows
 * order, missed releases and double releases together. RunStep either runs the step at the head or
 * passes a slot whose step is gone, while RunCalcQueues gives the existing queues one such turn
 * each. What Run returns decides the slot's future: the same step stays, another step takes its
 * place, and null leaves the slot empty. The later tests let a step change or delete its own queue
 * while it is running.
 */
#include "core/calcqueue/CalcQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/calcqueue/InteruptFunc.h"

namespace VESTRA_TEST_FILE {

namespace {

// What the steps did, in order: "a" for a run of step a, "~a" for its deletion.
using Journal = std::vector<std::string>;

// A step that runs a given number of times (returning itself in between) and then
// deletes itself; or, with an action, returns what the action returns.
class CStep : public CInteruptFunc {
public:
    using Action = std::function<CInteruptFunc*(CStep&)>;

    // The journal is held by reference and written to by the destructor, so a test must declare it
    // before the queue that releases the steps. When an action is given, runs has no effect.
    CStep(std::string name, Journal& journal, int runs = 1, Action action = {})
        : m_name(std::move(name)), m_journal(journal), m_runsLeft(runs), m_action(std::move(action)) {}
    ~CStep() override { m_journal.push_back("~" + m_name); }

    CInteruptFunc* Run() override
    {
        m_journal.push_back(m_name);
        if (m_action) {
            const Action action = m_action;  // the action may delete this step
            return action(*this);
        }
        // With runs = 4 the counter goes 3, 2, 1 and returns the step each time, then reaches 0 on
        // the fourth run and deletes it.
        if (--m_runsLeft > 0)
            return this;
        // The step releases itself, and null tells the queue that nothing is left in the slot to
        // run or delete.
        delete this;
        return nullptr;
    }

private:
    std::string m_name;
    Journal& m_journal;
    int m_runsLeft;
    Action m_action;
};

// Runs the queue until it is empty; the number of RunStep calls that answered true.
int Drain(CCalcQueue& queue)
{
    int calls = 0;
    while (queue.RunStep()) {
        // A queue that never empties would hang the test; the limit ends the loop so that the
        // expectations can fail instead.
        if (++calls > 10000)
            break;
    }
    return calls;
}

TEST(CalcQueueTest, NewQueueHasNoWork)
{
    CCalcQueue queue(4);
    EXPECT_EQ(queue.GetId(), 4);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.GetSlotCount(), 10);
    EXPECT_FALSE(queue.RunStep());
    // The queue exists but has nothing to do, so the round over the queues answers false as well.
    EXPECT_FALSE(RunCalcQueues());
}

TEST(CalcQueueTest, RingGrowsByOneSlotWhenItFillsAndKeepsTheOrder)
{
    Journal journal;
    CCalcQueue queue(2);
    std::vector<CStep*> steps;
    for (int i = 0; i < 12; ++i) {
        steps.push_back(new CStep("s" + std::to_string(i), journal));
        ASSERT_TRUE(queue.Push(steps.back()));
        // One slot stays free behind the last step, so 10 slots hold 9 steps. From the tenth step
        // on, each push adds a slot: i = 9 gives 11 and i = 11 gives 13.
        const int expectedSlots = i < 9 ? 10 : i + 2;  // the tenth step makes 11 slots
        EXPECT_EQ(queue.GetSlotCount(), expectedSlots) << "after step " << i;
        EXPECT_EQ(queue.GetSlot(queue.GetHead()), steps.front());
        // The tail is the next free slot, which is kept null.
        EXPECT_EQ(queue.GetSlot(queue.GetTail()), nullptr);
    }
    EXPECT_EQ(Drain(queue), 24);  // every step runs once, and every finished slot costs one call
    Journal expected;
    for (int i = 0; i < 12; ++i) {
        expected.push_back("s" + std::to_string(i));
        expected.push_back("~s" + std::to_string(i));
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(queue.GetSlotCount(), 13);  // never shrinks
}

TEST(CalcQueueTest, RingGrowsAfterWrappingAround)
{
    Journal journal;
    CCalcQueue queue(2);
    // Seven finished steps move the head away from slot 0. The next pushes fill slots 7 to 9 and
    // go on from 0, so the ring has to grow while its contents are split over its end.
    for (int i = 0; i < 7; ++i)
        queue.Push(new CStep("old" + std::to_string(i), journal));
    Drain(queue);  // head and tail now stand at slot 7
    journal.clear();
    for (int i = 0; i < 11; ++i)
        queue.Push(new CStep(std::to_string(i), journal));
    // Eleven waiting steps and the free slot.
    EXPECT_EQ(queue.GetSlotCount(), 12);
    Drain(queue);
    Journal expected;
    for (int i = 0; i < 11; ++i) {
        expected.push_back(std::to_string(i));
        expected.push_back("~" + std::to_string(i));
    }
    EXPECT_EQ(journal, expected);
}

TEST(CalcQueueTest, StepRunsUntilItReturnsNullAndItsSlotCostsOneMoreCall)
{
    Journal journal;
    CCalcQueue queue(4);
    queue.Push(new CStep("a", journal, 4));
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(queue.RunStep());
    EXPECT_EQ(journal, (Journal{"a", "a", "a", "a", "~a"}));
    // The step is deleted, but the head still stands on its emptied slot, so the queue does not
    // yet count as empty.
    EXPECT_FALSE(queue.IsEmpty());
    EXPECT_TRUE(queue.RunStep());  // passes the finished slot
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_FALSE(queue.RunStep());
}

TEST(CalcQueueTest, StepReturningAnotherStepIsReplacedInItsSlot)
{
    Journal journal;
    CCalcQueue queue(4);
    queue.Push(new CStep("first", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        delete &self;
        // The lambda still uses its captures after the step is deleted. That works because
        // CStep::Run calls a local copy of the action, not the member that went with the step.
        return new CStep("second", journal, 2);
    }));
    queue.Push(new CStep("later", journal));
    Drain(queue);
    EXPECT_EQ(journal, (Journal{"first", "~first", "second", "second", "~second", "later", "~later"}));
}

TEST(CalcQueueTest, RemoveStepReleasesOnlyAQueuedStep)
{
    Journal journal;
    CCalcQueue queue(4);
    auto* a = new CStep("a", journal);
    auto* b = new CStep("b", journal);
    queue.Push(a);
    queue.Push(b);

    // Lives on the stack and was never pushed, so a queue that released it would delete an object
    // it does not own.
    CStep stranger("stranger", journal);
    EXPECT_FALSE(queue.RemoveStep(&stranger));
    EXPECT_FALSE(queue.RemoveStep(nullptr));
    EXPECT_TRUE(journal.empty());

    EXPECT_TRUE(queue.RemoveStep(a));
    EXPECT_EQ(journal, (Journal{"~a"}));
    // The pointer already dangles; false shows that no slot holds it any more.
    EXPECT_FALSE(queue.RemoveStep(a));
    // One call passes the slot of a, one runs b, and one passes the slot of b.
    EXPECT_EQ(Drain(queue), 3);  // the emptied slot is passed over
    EXPECT_EQ(journal, (Journal{"~a", "b", "~b"}));
}

TEST(CalcQueueTest, ClearReleasesEveryStep)
{
    Journal journal;
    CCalcQueue queue(8);
    for (int i = 0; i < 12; ++i)
        queue.Push(new CStep(std::to_string(i), journal));
    queue.RunStep();
    queue.RunStep();  // 0 has run and its slot is passed
    journal.clear();
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    // Twelve steps were pushed and step 0 had already deleted itself, which leaves eleven
    // deletions for Clear.
    EXPECT_EQ(journal.size(), 11u);
    EXPECT_FALSE(queue.RunStep());
    // A cleared queue must stay usable for new steps.
    queue.Push(new CStep("again", journal));
    Drain(queue);
    EXPECT_EQ(journal.back(), "~again");
}

TEST(CalcQueueTest, DestroyingAQueueReleasesItsStepsAndUnregistersIt)
{
    Journal journal;
    {
        CCalcQueue queue(8);
        queue.Push(new CStep("a", journal, 5));
        queue.Push(new CStep("b", journal));
        // Runs a once out of its five runs, so the destructor meets a step that is still
        // unfinished.
        EXPECT_TRUE(RunCalcQueues());
    }
    EXPECT_EQ(journal, (Journal{"a", "~a", "~b"}));
    EXPECT_FALSE(RunCalcQueues());
}

TEST(CalcQueueTest, RunCalcQueuesStepsEveryQueueOnceInOrder)
{
    Journal journal;
    CCalcQueue first(2);
    // Has no steps: it must neither end the round before the last queue nor turn the answer to
    // false.
    CCalcQueue idle(4);
    CCalcQueue last(8);
    first.Push(new CStep("f", journal, 2));
    last.Push(new CStep("l", journal, 1));

    EXPECT_TRUE(RunCalcQueues());
    EXPECT_EQ(journal, (Journal{"f", "l", "~l"}));
    // A round answers true as long as one queue had something to do, and passing an emptied slot
    // counts. The two runs of f and its slot therefore make three true rounds.
    EXPECT_TRUE(RunCalcQueues());  // f's second run; l's slot is passed
    EXPECT_TRUE(RunCalcQueues());  // f's slot is passed
    EXPECT_EQ(journal, (Journal{"f", "l", "~l", "f", "~f"}));
    EXPECT_FALSE(RunCalcQueues());
}

TEST(CalcQueueTest, StepThatRunsTheQueuesDoesNotRunItselfAgain)
{
    Journal journal;
    CCalcQueue queue(4);
    CCalcQueue other(8);
    other.Push(new CStep("other", journal));
    int runs = 0;
    queue.Push(new CStep("pumping", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        ++runs;
        EXPECT_TRUE(queue.IsRunning());
        // The nested round also comes to the queue that is running now and must not enter its step
        // again. In the second run the step of the other queue is finished, but its slot still
        // waits to be passed.
        EXPECT_TRUE(RunCalcQueues());  // the other queue still runs
        EXPECT_TRUE(queue.RunStep());  // answers without running
        if (runs < 2)
            return &self;
        delete &self;
        return nullptr;
    }));
    EXPECT_TRUE(queue.RunStep());
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(queue.IsRunning());
    EXPECT_TRUE(queue.RunStep());
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(journal, (Journal{"pumping", "other", "~other", "pumping", "~pumping"}));
}

TEST(CalcQueueTest, StepRemovingItselfIsReleasedOnceItsRunReturns)
{
    Journal journal;
    CCalcQueue queue(4);
    auto* step = new CStep("self", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        // Removal succeeds at once, but deleting the step here would destroy the object whose Run
        // is still on the call stack.
        EXPECT_TRUE(queue.RemoveStep(&self));
        EXPECT_TRUE(journal.back() == "self");  // still alive while it runs
        // Returning the step must not put it back into the slot it was removed from.
        return &self;
    });
    queue.Push(step);
    queue.Push(new CStep("next", journal));
    EXPECT_TRUE(queue.RunStep());
    EXPECT_EQ(journal, (Journal{"self", "~self"}));
    Drain(queue);
    EXPECT_EQ(journal, (Journal{"self", "~self", "next", "~next"}));
}

TEST(CalcQueueTest, StepRemovingItselfAndFinishingIsNotReleasedTwice)
{
    Journal journal;
    CCalcQueue queue(4);
    queue.Push(new CStep("self", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        queue.RemoveStep(&self);
        // The step is removed and also deletes itself. The null result has to cancel the queue's
        // own release, or the step would be deleted twice.
        delete &self;
        return nullptr;
    }));
    Drain(queue);
    EXPECT_EQ(journal, (Journal{"self", "~self"}));
}

TEST(CalcQueueTest, StepClearingItsQueueEndsEverything)
{
    Journal journal;
    CCalcQueue queue(4);
    queue.Push(new CStep("clearing", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        queue.Clear();
        // Handed back after the queue was cleared, so it has no slot to go to: the queue deletes
        // it without running it, and the journal holds no plain "replacement" entry.
        auto* replacement = new CStep("replacement", journal);
        delete &self;
        return replacement;
    }));
    queue.Push(new CStep("waiting", journal));
    EXPECT_TRUE(queue.RunStep());
    EXPECT_TRUE(queue.IsEmpty());
    // The running step is left to its run; what it hands on goes with the queue.
    EXPECT_EQ(journal, (Journal{"clearing", "~waiting", "~clearing", "~replacement"}));
    EXPECT_FALSE(queue.RunStep());
}

TEST(CalcQueueTest, StepDeletingItsQueueIsReleasedAfterItsRun)
{
    Journal journal;
    auto* queue = new CCalcQueue(4);
    queue->Push(new CStep("deleting", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        // The queue goes away inside its own call. The waiting step is released right here, while
        // the running one has to survive until its Run has returned.
        delete queue;
        return &self;
    }));
    queue->Push(new CStep("waiting", journal));
    EXPECT_TRUE(RunCalcQueues());
    EXPECT_EQ(journal, (Journal{"deleting", "~waiting", "~deleting"}));
    EXPECT_FALSE(RunCalcQueues());
}

TEST(CalcQueueTest, StepPushingOntoItsFullQueueKeepsItsSlot)
{
    Journal journal;
    CCalcQueue queue(4);
    int runs = 0;
    queue.Push(new CStep("pusher", journal, 1, [&](CStep& self) -> CInteruptFunc* {
        if (++runs == 2) {
            delete &self;
            return nullptr;
        }
        queue.Push(new CStep("p0", journal));  // takes the last free slot: the ring grows under the pusher
        queue.Push(new CStep("p1", journal));  // and once more
        return &self;
    }));
    // The pusher and these eight make nine steps, which is as many as 10 slots hold.
    for (int i = 0; i < 8; ++i)
        queue.Push(new CStep("w" + std::to_string(i), journal));
    EXPECT_EQ(queue.GetSlotCount(), 10);
    // The ring has been replaced by a larger one during the first run, and the returned pusher
    // must still land in its own slot: it runs again before w0, and p0 and p1 come last.
    Drain(queue);
    EXPECT_EQ(runs, 2);
    Journal expected{"pusher", "pusher", "~pusher"};
    for (const char* name : {"w0", "w1", "w2", "w3", "w4", "w5", "w6", "w7", "p0", "p1"}) {
        expected.push_back(name);
        expected.push_back(std::string("~") + name);
    }
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(queue.GetSlotCount(), 12);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
