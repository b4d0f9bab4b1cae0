/*
 * Runs the observer list behind CBaseUnitsNotify through walks during which observers come and go.
 * A Probe joins the list when constructed and leaves it when destroyed, and each call appends its
 * number to the test's log, so the log shows the order of the walk. Actions attached to a Probe
 * change the list from inside a notification. The log is held by reference and must outlive its
 * probes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

// An observer that records its number and then runs an optional action.
class Probe : public CBaseUnitsNotify {
public:
    Probe(std::vector<int>& log, int number) : m_log(log), m_number(number) {}
    void OnUnitChanged(const CUnitsType&, std::uint16_t) override { Called(); }
    void OnUnitsChanged() override { Called(); }
    std::function<void()> action;

private:
    void Called()
    {
        // Logged before the action runs, because the action may destroy this object and its
        // members with it.
        m_log.push_back(m_number);
        if (action)
            action();
    }
    std::vector<int>& m_log;
    int m_number;
};

TEST(BaseUnitsNotifyTest, NewestObserverHearsFirstAndDestroyedOnesNoMore)
{
    std::vector<int> log;
    Probe first(log, 1);
    auto second = std::make_unique<Probe>(log, 2);
    Probe third(log, 3);

    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(log, (std::vector<int>{3, 2, 1}));

    log.clear();
    second.reset();
    CBaseUnitsNotify::NotifyUnitChanged(GasPressure_T::Instance(), 32);
    EXPECT_EQ(log, (std::vector<int>{3, 1}));
}

TEST(BaseUnitsNotifyTest, ACopyIsAnObserverOfItsOwn)
{
    std::vector<int> log;
    Probe original(log, 1);
    {
        // The copy carries the same log and number, so being told separately shows up as a second
        // 1; a copy that did not register itself would leave just {1}.
        Probe copy(original);
        CBaseUnitsNotify::NotifyUnitsChanged();
        EXPECT_EQ(log, (std::vector<int>{1, 1}));
    }
    log.clear();
    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST(BaseUnitsNotifyTest, ObserverMayDestroyItselfOrTheNextWhileBeingTold)
{
    std::vector<int> log;
    Probe last(log, 1);
    auto next = std::make_unique<Probe>(log, 2);
    auto closing = std::make_unique<Probe>(log, 3);
    closing->action = [&] {
        next.reset();     // the one the walk would reach next
        closing.reset();  // and itself, as a window closing on a change would
    };

    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(log, (std::vector<int>{3, 1}));
    EXPECT_EQ(next, nullptr);
    EXPECT_EQ(closing, nullptr);
}

TEST(BaseUnitsNotifyTest, ObserverMadeDuringAWalkHearsOnlyLaterChanges)
{
    std::vector<int> log;
    std::unique_ptr<Probe> made;
    Probe maker(log, 1);
    maker.action = [&] {
        if (!made)
            made = std::make_unique<Probe>(log, 2);
    };
    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(log, (std::vector<int>{1}));
    log.clear();
    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST(BaseUnitsNotifyTest, NestedWalksEachReachTheRemainingObservers)
{
    std::vector<int> log;
    Probe bottom(log, 1);
    auto middle = std::make_unique<Probe>(log, 2);
    Probe top(log, 3);
    bool nested = false;
    // The outer walk tells 3, whose action removes 2 and starts an inner walk. That one tells 3
    // again, which returns at the flag, then 1; the outer walk then goes on to 1, giving 3, 3, 1,
    // 1. Without the flag the walks would nest without end.
    top.action = [&] {
        if (nested)
            return;
        nested = true;
        middle.reset();
        CBaseUnitsNotify::NotifyUnitChanged(AbsTemp_T::Instance(), 53);  // a change made while told of one
    };
    CBaseUnitsNotify::NotifyUnitsChanged();
    EXPECT_EQ(log, (std::vector<int>{3, 3, 1, 1}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
