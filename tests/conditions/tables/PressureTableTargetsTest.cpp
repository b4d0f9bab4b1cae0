// The target list an analysis is set up with, worked out by hand from the rows.
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/conditions/tables/TableFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

struct SRowSpec {
    double target;
    double increment = 0.0;
    double dose = 0.0;
    std::uint16_t interval = 5;
};

struct STargets {
    std::vector<DPressureAbs> absolute;
    std::vector<DPressureRel> relative;
    std::vector<DVolumeAds> doses;
    std::vector<DEquilibrationInterval> intervals;
    int count = -1;
    bool built = false;
};

CPressureTableBase& Fill(CPressureTableBase& table, const std::vector<SRowSpec>& rows, double start)
{
    for (const SRowSpec& spec : rows) {
        CPressureData row = Row(spec.target);
        row.GetPressureIncrement().SetRawValue(spec.increment);
        row.GetDoseIncrement().SetRawValue(spec.dose);
        row.GetEquilibrationInterval().SetRawValue(spec.interval);
        EXPECT_TRUE(table.InsertRow(row, table.GetCount()));
    }
    if (!table.IsEmpty())
        table.GetRow(0).SetStartPressure(start);
    return table;
}

STargets Build(const CPressureTableBase& table)
{
    STargets targets;
    // Lists that already hold something are emptied first.
    targets.absolute.resize(2);
    targets.relative.resize(3);
    targets.doses.resize(1);
    targets.intervals.resize(4);
    targets.built =
        table.BuildTargetList(targets.absolute, targets.relative, targets.doses, targets.intervals, targets.count);
    return targets;
}

std::vector<double> Values(const auto& list)
{
    std::vector<double> values;
    for (const auto& quantity : list)
        values.push_back(quantity.GetValue());
    return values;
}

void ExpectNear(const std::vector<double>& actual, const std::vector<double>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
        EXPECT_NEAR(actual[index], expected[index], 1e-12) << "target " << index;
}

TEST(PressureTableTargetsTest, TargetsAndAdsorptionCountAsWorkedOutByHand)
{
    struct SCase {
        const char* name;
        std::vector<SRowSpec> rows;
        double start;
        std::vector<double> targets;
        int count;
    };
    const SCase cases[] = {
        {"empty table", {}, 0.05, {}, 0},
        {"rows without increments", {{0.1}, {0.2}, {0.3}}, 0.0, {0.1, 0.2, 0.3}, 3},
        // 0.1 + 0.1 lies below 0.3 - 5e-10; 0.3 itself is not added twice.
        {"rising increment", {{0.1}, {0.3, 0.1}}, 0.0, {0.1, 0.2, 0.3}, 3},
        // 0.2 + 0.1 lands on 0.3 within the half step: no intermediate there.
        {"increment reaching the target", {{0.2}, {0.3, 0.1}}, 0.0, {0.2, 0.3}, 2},
        {"start pressure counted first", {{0.1}, {0.2}}, 0.05, {0.05, 0.1, 0.2}, 3},
        {"start pressure at the threshold", {{0.1}, {0.2}}, 1e-9, {0.1, 0.2}, 2},
        {"start pressure above the threshold", {{0.1}}, 2e-9, {2e-9, 0.1}, 2},
        // The descent at 0.3 ends the count; the later rise to 0.6 does not count.
        {"descent ends the count", {{0.1}, {0.5}, {0.3}, {0.6}}, 0.0, {0.1, 0.5, 0.3, 0.6}, 2},
        {"descending increment", {{0.5}, {0.1, 0.2}}, 0.0, {0.5, 0.3, 0.1}, 1},
        // Intermediates after the descent are appended but not counted.
        {"rising increment after a descent", {{0.5}, {0.2}, {0.4, 0.1}}, 0.0, {0.5, 0.2, 0.3, 0.4}, 1},
        {"equal target is not a rise", {{0.2}, {0.2}, {0.4}}, 0.0, {0.2, 0.2, 0.4}, 1},
        {"first target below the start", {{0.01}, {0.2}}, 0.05, {0.05, 0.01, 0.2}, 1},
        // An increment below 0 is no increment.
        {"negative increment", {{0.1}, {0.5, -0.1}, {0.2, -0.1}}, 0.0, {0.1, 0.5, 0.2}, 2},
        {"increment not a number", {{0.1}, {0.5, std::nan("")}}, 0.0, {0.1, 0.5}, 2},
        // The largest target whose absolute value is still a finite number.
        {"largest finite target", {{0.1}, {1.7e305}}, 0.0, {0.1, 1.7e305}, 2},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPressureTableBase table{CTableReportList()};
        const STargets targets = Build(Fill(table, c.rows, c.start));
        EXPECT_TRUE(targets.built);
        EXPECT_EQ(targets.count, c.count);
        const std::vector<double> relative = Values(targets.relative);
        ASSERT_EQ(relative.size(), c.targets.size());
        for (std::size_t index = 0; index < c.targets.size(); ++index) {
            if (std::isnan(c.targets[index]))
                EXPECT_TRUE(std::isnan(relative[index])) << index;
            else
                EXPECT_NEAR(relative[index], c.targets[index], 1e-12) << index;
        }
        EXPECT_EQ(targets.absolute.size(), c.targets.size());
        EXPECT_EQ(targets.doses.size(), c.targets.size());
        EXPECT_EQ(targets.intervals.size(), c.targets.size());
    }
}

// A target the analyser cannot be sent to - not a finite number in the relative or
// the absolute list, as only a damaged file holds - refuses the whole list.
TEST(PressureTableTargetsTest, ATargetThatIsNoFiniteNumberRefusesTheList)
{
    struct SCase {
        const char* name;
        std::vector<SRowSpec> rows;
        double start;
    };
    const double infinity = std::numeric_limits<double>::infinity();
    const SCase cases[] = {
        {"infinite target without increment", {{0.1}, {infinity}}, 0.0},
        {"infinite first target", {{infinity}}, 0.0},
        {"target below minus infinity", {{0.5}, {-infinity}}, 0.0},
        {"target not a number", {{0.1}, {std::nan(""), 0.1}, {0.3, 0.1}}, 0.0},
        {"infinite start pressure", {{0.1}}, infinity},
        // Finite, but 1000 times it is not: the absolute list would carry infinity.
        {"target beyond the absolute range", {{0.1}, {1e306}}, 0.0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPressureTableBase table{CTableReportList()};
        const STargets targets = Build(Fill(table, c.rows, c.start));
        EXPECT_FALSE(targets.built);
        EXPECT_EQ(targets.count, 0);
        EXPECT_TRUE(targets.absolute.empty());
        EXPECT_TRUE(targets.relative.empty());
        EXPECT_TRUE(targets.doses.empty());
        EXPECT_TRUE(targets.intervals.empty());
    }
}

// Each target carries the dose increment and interval of the row whose segment
// it belongs to, and its absolute value is 1000 times the stored one.
TEST(PressureTableTargetsTest, EachTargetCarriesItsRowsDoseAndInterval)
{
    CPressureTableBase table{CTableReportList()};
    table.SetPressureModeDirect(CPressureTableBase::kAbsoluteMode);
    Fill(table, {{0.76, 0.0, 2.5, 10}, {0.9, 0.05, 4.0, 30}}, 0.3);
    const STargets targets = Build(table);
    ASSERT_TRUE(targets.built);
    EXPECT_EQ(targets.count, 5);
    ExpectNear(Values(targets.relative), {0.3, 0.76, 0.81, 0.86, 0.9});
    ExpectNear(Values(targets.absolute), {300, 760, 810, 860, 900});
    EXPECT_EQ(Values(targets.doses), (std::vector<double>{2.5, 2.5, 4.0, 4.0, 4.0}));
    EXPECT_EQ(Values(targets.intervals), (std::vector<double>{10, 10, 30, 30, 30}));
}

// An increment too small to be seen, or one that could never reach its target,
// ends at the bound with a failure the analysis set-up reports, quickly and
// without holding on to what it built.
TEST(PressureTableTargetsTest, RunawayIncrementsEndAtTheBoundWithAFailure)
{
    struct SCase {
        const char* name;
        std::vector<SRowSpec> rows;
    };
    const double tiny = std::numeric_limits<double>::denorm_min();
    const SCase cases[] = {
        {"rising by nothing", {{0.1}, {0.9, tiny}}},
        {"falling by nothing", {{0.9}, {0.1, tiny}}},
        {"rising towards infinity", {{0.1}, {std::numeric_limits<double>::infinity(), 0.1}}},
        {"more steps than the bound", {{0.0}, {1.0, 1e-6}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        CPressureTableBase table{CTableReportList()};
        Fill(table, c.rows, 0.0);
        const auto began = std::chrono::steady_clock::now();
        const STargets targets = Build(table);
        EXPECT_LT(std::chrono::steady_clock::now() - began, std::chrono::seconds(5));
        EXPECT_FALSE(targets.built);
        EXPECT_EQ(targets.count, 0);
        EXPECT_TRUE(targets.absolute.empty());
        EXPECT_TRUE(targets.relative.empty());
        EXPECT_TRUE(targets.doses.empty());
        EXPECT_TRUE(targets.intervals.empty());
    }

    // Right at the bound the list is still whole.
    CPressureTableBase table{CTableReportList()};
    const double step = 1.0 / 65536.0;  // exact in binary: no rounding drift
    Fill(table, {{step}, {step * static_cast<double>(CPressureTableBase::kMaxTargets), step}}, 0.0);
    const STargets targets = Build(table);
    EXPECT_TRUE(targets.built);
    EXPECT_EQ(targets.relative.size(), CPressureTableBase::kMaxTargets);
    EXPECT_EQ(targets.count, static_cast<int>(CPressureTableBase::kMaxTargets));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
