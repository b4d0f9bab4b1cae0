/*
 * Checks what the file subsystem owns: the calculation queues, which exist only as long as it
 * does, and the report prototypes registered with it. Both tests hand objects over, destroy the
 * subsystem and then look at what became of them. The flags and lists that record this live in the
 * test, outside the subsystem.
 */
#include <gtest/gtest.h>

#include "core/calcqueue/CalcQueue.h"
#include "core/calcqueue/InteruptFunc.h"
#include "tests/storage/subsystem/FileSubsystemTestSupport.h"

namespace subsystem_test {
namespace VESTRA_TEST_FILE {

namespace {

// A step that runs forever and tells when it is deleted.
class EndlessStep : public CInteruptFunc {
public:
    // Keeps references, so both variables must outlive the step, which reports to them even from
    // its destructor.
    EndlessStep(int& runs, bool& deleted) : m_runs(runs), m_deleted(deleted) {}
    ~EndlessStep() override { m_deleted = true; }
    CInteruptFunc* Run() override
    {
        ++m_runs;
        // Returning itself means there is more to do, so the step stays queued and can only go
        // when its queue does.
        return this;
    }

private:
    int& m_runs;
    bool& m_deleted;
};

TEST_F(FileSubsystemTest, CalculationQueuesLiveWithTheSubsystem)
{
    // No subsystem exists yet, so there is nothing to run.
    ASSERT_FALSE(RunCalcQueues());
    auto subsystem = MakeSubsystem();
    for (int id : {2, 4, 8}) {
        ASSERT_NE(subsystem->GetCalcQueue(id), nullptr) << id;
        EXPECT_EQ(subsystem->GetCalcQueue(id)->GetId(), id);
        EXPECT_TRUE(subsystem->GetCalcQueue(id)->IsEmpty());
    }
    for (int id : {0, 1, 3, 16})
        EXPECT_EQ(subsystem->GetCalcQueue(id), nullptr) << id;

    int runs = 0;
    bool deleted = false;
    subsystem->GetCalcQueue(4)->Push(new EndlessStep(runs, deleted));
    EXPECT_TRUE(RunCalcQueues());
    // One call runs the step once, although it asks to go on.
    EXPECT_EQ(runs, 1);

    subsystem.reset();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(RunCalcQueues());
}

TEST_F(FileSubsystemTest, PrototypesAreKeptOnceAndEmptiedAsOwners)
{
    // Declared before the subsystem, so it is still there when the prototype reports its clearing.
    std::vector<std::uint16_t> clearedOwning;
    auto subsystem = MakeSubsystem();
    auto first = std::make_unique<FakeReportList>(3, &clearedOwning);
    // Taken before the move, because the unique_ptr is empty afterwards.
    IReportTypeList* registered = first.get();
    EXPECT_EQ(subsystem->RegisterPrototype(300, std::move(first)), nullptr);

    // The id has one: the second list comes back, untouched.
    auto second = std::make_unique<FakeReportList>(5);
    IReportTypeList* refused = second.get();
    EXPECT_EQ(subsystem->RegisterPrototype(300, std::move(second)).get(), refused);
    EXPECT_EQ(subsystem->RegisterPrototype(301, nullptr), nullptr);

    EXPECT_EQ(subsystem->GetPrototype(300), registered);
    EXPECT_EQ(subsystem->GetPrototype(300)->GetCount(), 3);
    EXPECT_EQ(subsystem->GetPrototype(301), nullptr);

    subsystem.reset();
    // A single entry: the kept list was cleared exactly once, with the argument 1.
    EXPECT_EQ(clearedOwning, std::vector<std::uint16_t>{1});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace subsystem_test
