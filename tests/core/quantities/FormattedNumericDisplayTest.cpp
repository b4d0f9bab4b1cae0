// A quantity as a person sees it: its value in display units, the store of a value typed in
// display units (held to the range only when it shows inside it) and the comparison of two
// values as they are shown.
#include <gtest/gtest.h>

#include "core/quantities/FormattedNumeric.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kKPa = 32;
constexpr double kMmHgPerKPa = 1.0 / 0.1333224;

// 0 to 100 mmHg, two decimals (three in kPa).
TFormatter<double>& Pressure()
{
    static TFormatter<double> formatter(0.0, 100.0, 0.0, FixedFormat(8, 2), FixedFormat(8, 2),
                                        CUnitsTypeList(GasPressure_T::Instance()));
    return formatter;
}

using FormattedNumericDisplayTest = ActiveUnitsTest;

TEST_F(FormattedNumericDisplayTest, DisplayValueFollowsTheActiveUnit)
{
    TFormattedNumeric<double> pressure(Pressure(), 75.0);
    EXPECT_DOUBLE_EQ(pressure.GetDisplayValue(), 75.0);
    Use(GasPressure_T::Instance(), kKPa);
    EXPECT_NEAR(pressure.GetDisplayValue(), 75.0 / kMmHgPerKPa, 1e-6);
    EXPECT_EQ(pressure.GetValue(), 75.0) << "the stored value stays in base units";
}

TEST_F(FormattedNumericDisplayTest, SetClampedHoldsOnlyWhatShowsInsideTheRange)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    constexpr double kAsConverted = -1.0;
    struct Case {
        bool kPa;
        double display;
        double held;  // base units; kAsConverted: the display value converted, unclamped
    };
    const Case cases[] = {
        {false, 50.0, 50.0},
        {false, 100.004, 100.0},          // shows 100.00: the exact limit
        {false, -0.004, 0.0},             // shows 0.00 (signed): the exact limit
        {false, 100.006, 100.006},        // shows 100.01: outside, kept for the field to report
        {false, -1.0, -1.0},
        {true, 13.3323, 100.0},           // 100.0005 mmHg, shown as the maximum's 13.332 kPa
        {true, 13.334, kAsConverted},     // shown above the maximum
        {true, 5.0, kAsConverted},
    };
    for (const Case& c : cases) {
        GetBaseUnits().RestoreDefaults();
        if (c.kPa)
            Use(GasPressure_T::Instance(), kKPa);
        const double held = c.held == kAsConverted ? Pressure().FromDisplay(c.display) : c.held;
        TFormattedNumeric<double> pressure(Pressure(), 20.0);
        EXPECT_DOUBLE_EQ(pressure.SetClamped(c.display), held) << c.display << (c.kPa ? " kPa" : " mmHg");
        EXPECT_DOUBLE_EQ(pressure.GetValue(), held) << c.display;
        if (c.kPa) {
            EXPECT_NEAR(held, c.display * kMmHgPerKPa, 1e-3) << "converted to base units";
        }
    }
}

TEST_F(FormattedNumericDisplayTest, ValuesThatShowAlikeCompareAsEqual)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(GasPressure_T::Instance(), kKPa);
    TFormattedNumeric<double> typed(Pressure());
    typed.SetClamped(5.0);                                  // 37.5031 mmHg
    const TFormattedNumeric<double> stored(Pressure(), 37.5);  // 4.99959 kPa, shown 5.000
    ASSERT_GT(typed.GetValue(), stored.GetValue());
    EXPECT_TRUE(stored.IsAtLeastAsDisplayed(typed)) << "smaller in base units, equal as shown";
    EXPECT_TRUE(typed.IsAtLeastAsDisplayed(stored));

    const TFormattedNumeric<double> below(Pressure(), 37.49);  // 4.998 kPa
    EXPECT_FALSE(below.IsAtLeastAsDisplayed(typed));
    EXPECT_TRUE(typed.IsAtLeastAsDisplayed(below));

    // Another formatter with a wider field: only the shown number counts.
    TFormatter<double> wide(0.0, 100.0, 0.0, FixedFormat(12, 2), FixedFormat(12, 2),
                            CUnitsTypeList(GasPressure_T::Instance()));
    const TFormattedNumeric<double> widely(wide, 37.5);
    EXPECT_TRUE(widely.IsAtLeastAsDisplayed(typed));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
