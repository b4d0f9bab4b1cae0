/*
 * Compares the texts of axis labels with tables of expected results. The first table covers plain
 * numbers with a given count of decimals. The second covers whole labels, which come in two parts,
 * a main text and an exponent that stays empty unless the scientific form is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "reports/output/graph/TickLabel.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(TickLabel, FixedFormGroupsThousandsAndRounds)
{
    // -0.05 is here for its sign, which its whole part of 0 cannot carry. 1234567.5 rounds up into
    // the whole part.
    struct {
        double value;
        int decimals;
        const char* text;
    } const cases[] = {
        {1234567.5, 0, "1,234,568"},
        {-0.05, 3, "-0.050"},
        {0, 2, "0.00"},
        {999, 0, "999"},
        {1000, 1, "1,000.0"},
        {0.35, 2, "0.35"},
        {-1234.5678, 2, "-1,234.57"},
        // Beyond 32 bits the whole part keeps all its digits.
        {12345678901.0, 0, "12,345,678,901"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
}

TEST(TickLabel, Labels)
{
    // Without the mantissa only the power remains, as for 1e12. The decimals come from the step: 0
    // is written 0.00 beside a step of 0.05. A step of 0 or infinity, or a NaN value, gives
    // question marks.
    struct {
        double value;
        double step;
        bool exact;
        bool scientific;
        bool mantissa;
        STickLabel label;
    } const cases[] = {
        {3e-6, 1e-6, true, true, true, {"3 x 10", "-6"}},     // value and step share the exponent
        {2.5e-6, 1e-7, true, true, true, {"2.5 x 10", "-6"}},
        {-3e-6, 1e-6, true, true, true, {"-3 x 10", "-6"}},
        {1e12, 1e12, false, true, false, {"10", "12"}},
        {0.05, 0.05, true, false, true, {"0.05", ""}},
        {0, 0.05, true, false, true, {"0.00", ""}},
        {20, 10, true, false, true, {"20", ""}},
        {2500, 500, true, false, true, {"2,500", ""}},
        // Logarithmic axes: the step is the value's power of ten times at most 1.
        {0.05, 5, false, false, true, {"0.05", ""}},
        {500, 5, false, false, true, {"500", ""}},
        {0.5, 0.5, false, false, true, {"0.50", ""}},
        {1, 0, true, false, true, {"????", ""}},
        {std::nan(""), 1, true, false, true, {"????", ""}},
        {1, std::numeric_limits<double>::infinity(), true, false, true, {"????", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(FormatTickLabel(c.value, c.step, c.exact, c.scientific, c.mantissa), c.label);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
