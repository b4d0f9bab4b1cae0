// The isotherm report's four checks, against limits worked out by hand.
#include "reports/micropore/IsothermConditions.h"

#include <gtest/gtest.h>

#include "core/text/Str.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace NIsothermConditions;

// Feeds the four isotherm checks small hand-made inputs and compares the warning flag, status id
// and remark id that come back. Each test is a table of cases: a case becomes plain arguments,
// rows or a filled SIsothermCheckInputs, the check runs on it, and one shared helper compares the
// outcome. Passing cases share a single constant, so ids are spelled out only where a warning is
// due.
struct SExpected {
    bool warns;
    unsigned int status;
    unsigned int remark;
};

void Expect(const SIsothermCheck& check, const SExpected& expected)
{
    EXPECT_EQ(check.warns, expected.warns);
    EXPECT_EQ(check.status, expected.status);
    EXPECT_EQ(check.remark, expected.remark);
}

constexpr SExpected kPass{false, kPassed, 0};

// Each pair is a pressure in mmHg and a quantity; the relative pressure is derived with 760, so
// {250, 25.05} becomes {0.3289, 250, 25.05}.
std::vector<SIsothermRow> Rows(std::initializer_list<std::pair<double, double>> pq)
{
    std::vector<SIsothermRow> rows;
    for (const auto& [p, q] : pq)
        rows.push_back({p / 760.0, p, q});
    return rows;
}

}  // namespace

TEST(IsothermConditions, FreeSpaceRatio)
{
    struct SCase {
        double cold;
        SExpected expected;
    };
    // Both ends of the band pass: against 10, the values 30 and 34 are ratios of 3.0 and 3.4. Just
    // outside, 2.99 and 3.41 warn, each side with its own ids.
    for (const SCase& c : {SCase{30, kPass}, SCase{34, kPass}, SCase{32, kPass}, SCase{29.9, {true, 7992, 7993}},
                           SCase{34.1, {true, 7994, 7995}}}) {
        SCOPED_TRACE(c.cold);
        Expect(CheckFreeSpaceRatio(10, c.cold), c.expected);
    }
}

TEST(IsothermConditions, SaturationPressures)
{
    struct SCase {
        std::vector<double> readings;
        bool table;
        SExpected expected;
    };
    // A spread of 8 passes and one of 20 warns. {800, 760} spreads by 40, but 800 also exceeds the
    // table's 790, and that result takes precedence: 7996 with no remark.
    const SCase cases[] = {
        {{759, 760, 767}, true, kPass},
        {{750, 770}, true, {true, 7997, 7998}},
        {{800, 760}, true, {true, 7996, 0}},
        {{}, true, kPass},
        // An empty table gives no range: only the spread is judged.
        {{759, 760, 767}, false, kPass},
        {{750, 770}, false, {true, 7997, 7998}},
    };
    for (const SCase& c : cases) {
        SIsothermCheckInputs inputs;
        inputs.saturationReadings = c.readings;
        inputs.hasSaturationTable = c.table;
        // With no table both limits are 0, so 759 passes only if the flag above really switches
        // the range check off.
        inputs.saturationMinimum = c.table ? 700 : 0;
        inputs.saturationMaximum = c.table ? 790 : 0;
        Expect(CheckSaturationPressures(inputs), c.expected);
    }
    EXPECT_FALSE(CStr(kPassed).IsEmpty());
}

TEST(IsothermConditions, Shape)
{
    struct SCase {
        const char* what;
        std::vector<SIsothermRow> rows;
        SExpected expected;
    };
    const SExpected warn{true, 7999, 8000};
    // In the third case the step from 2 to 5 comes right after the highest pressure, so it is
    // excused; the same kind of rise one row later, 1.4 to 1.45, warns.
    const SCase cases[] = {
        {"rising then falling", Rows({{10, 1}, {20, 2}, {15, 1.9}, {12, 1.8}}), kPass},
        {"quantity falls while pressure rises", Rows({{10, 1}, {20, 0.9}, {30, 3}}), warn},
        {"the turning row is not judged", Rows({{10, 1}, {20, 2}, {15, 5}, {12, 1.8}}), kPass},
        {"quantity rises on desorption", Rows({{10, 1}, {20, 2}, {15, 1.5}, {12, 1.4}, {11, 1.45}}), warn},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        Expect(CheckIsothermShape(c.rows), c.expected);
    }
}

TEST(IsothermConditions, LowPressureHysteresis)
{
    struct SCase {
        const char* what;
        std::int32_t reference;
        std::vector<SIsothermRow> desorption;
        bool judged;
        SExpected expected;
    };
    const SExpected warn{true, 8001, 8002};
    // Limit with flag 1056 and 0.5 g: 0.104 x + 0.024 at x = 250/760, 0.0582; the
    // adsorption branch gives 25 at 250 mmHg.
    const SCase cases[] = {
        {"inside the limit", 1056, Rows({{250, 25.05}}), true, kPass},
        {"outside the limit", 1056, Rows({{250, 25.07}}), true, warn},
        {"no reference material: any difference", 0, Rows({{250, 25.0001}}), true, warn},
        {"no reference material, no difference", 0, Rows({{250, 25}}), true, kPass},
        {"at 0.4 and above nothing is judged", 0, {{0.4, 304, 99}, {0.5, 380, 99}}, true, kPass},
        {"no desorption rows", 0, {}, false, kPass},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        SIsothermCheckInputs inputs;
        // These rows follow q = p / 10, so interpolating between 200 and 300 mmHg gives the 25
        // that the desorption rows are held against.
        inputs.rows = Rows({{100, 10}, {200, 20}, {300, 30}, {400, 40}});
        // Must be taken before the desorption rows are appended: it is 4 here and marks where the
        // adsorption branch ends.
        inputs.adsorptionCount = inputs.rows.size();
        inputs.rows.insert(inputs.rows.end(), c.desorption.begin(), c.desorption.end());
        inputs.referenceMaterial = c.reference;
        inputs.sampleMass = 0.5;
        SIsothermCheck check;
        EXPECT_EQ(CheckLowPressureHysteresis(inputs, check), c.judged);
        // A false return means there was nothing to judge, so the contents of the check are not
        // compared then.
        if (c.judged)
            Expect(check, c.expected);
    }
}

}  // namespace VESTRA_TEST_FILE
