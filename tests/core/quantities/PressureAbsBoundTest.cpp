// The absolute pressure as an inclusive upper bound: larger, or equal as the report
// format shows it in the user's active unit (six decimals).
#include <gtest/gtest.h>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kKPa = 32;

DPressureAbs Pressure(double mmHg)
{
    DPressureAbs pressure;
    pressure.SetRawValue(mmHg);
    return pressure;
}

using PressureAbsBoundTest = ActiveUnitsTest;

TEST_F(PressureAbsBoundTest, LargerOrEqualAsShownBounds)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    struct Case {
        double value;
        double bound;
        bool atMost;
    };
    // In mmHg: 100.000000 and 100.000001 show apart; 100.0000004 shows as 100.000000.
    const Case cases[] = {
        {100.0, 100.1, true},        {100.1, 100.0, false},      {100.0, 100.0, true},
        {100.0000004, 100.0, true},  {100.000001, 100.0, false}, {0.0, 0.0, true},
        {100.0, 100.0000004, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pressure(c.value).IsAtMost(Pressure(c.bound)), c.atMost) << c.value << " <= " << c.bound;
}

TEST_F(PressureAbsBoundTest, EqualityFollowsTheActiveUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const DPressureAbs value = Pressure(100.0000004);
    const DPressureAbs bound = Pressure(100.0);
    EXPECT_TRUE(value.IsAtMost(bound)) << "both show 100.000000 mmHg";
    // kPa shows one decimal more: 13.3322401 against 13.3322400.
    Use(GasPressure_T::Instance(), kKPa);
    EXPECT_EQ(value.GetSecondText(), CStr(u"13.3322401"));
    EXPECT_EQ(bound.GetSecondText(), CStr(u"13.3322400"));
    EXPECT_FALSE(value.IsAtMost(bound));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
