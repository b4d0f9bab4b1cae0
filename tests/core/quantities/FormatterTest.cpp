/*
 * Checks how TFormatter turns a value held in base units into text in the user's active unit, and
 * typed text back into base units. The active units and the thread's locale live outside the
 * formatter and are read at each call, so one const formatter gives different text as Use or the
 * locale changes. A test therefore sets both before it formats or parses. Most expected strings
 * are compared whole, with their padding, so a change of width, grouping or decimals shows up as
 * well as a change of value.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/quantities/Formatter.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

// Range limits so wide that the values used with them lie far inside, which keeps the range out of
// tests about formats.
constexpr double kHuge = 1e300;

// The upper bound comes before the lower one. Automatic(10, 2, 10000, 0.001, 3) means two decimals
// in fixed notation between 0.001 and 10000, and three decimals in scientific notation elsewhere.
SNumberFormat Automatic(int width, int decimals, double upper, double lower, int sciDecimals)
{
    return SNumberFormat{width, decimals, number_format_mode::Automatic, upper, lower, sciDecimals};
}

// In this mode the second field holds the count of significant digits, not of decimals; the bounds
// and the scientific decimals are left at zero.
SNumberFormat Significant(int width, int digits)
{
    return SNumberFormat{width, digits, number_format_mode::Significant, 0.0, 0.0, 0};
}

}  // namespace

using FormatterTest = ActiveUnitsTest;

TEST_F(FormatterTest, BathTemperatureInKelvinAndCelsius)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const DBathTemp bath;
    EXPECT_EQ(bath.GetValue(), 77.3);
    EXPECT_EQ(bath.GetText().Text(), u" 77.300");
    // Celsius: 77.3 - 273.15 = -195.85. The stored value stays in kelvin and only the text
    // changes.
    Use(AbsAnlTemp_T::Instance(), 56);
    EXPECT_EQ(bath.GetText().Text(), u"-195.850");
    EXPECT_EQ(bath.GetSecondText().Text(), u"-195.850");
    {
        USE_THREAD_LOCALE(german, "de_DE.UTF-8");
        EXPECT_EQ(bath.GetText().Text(), u"-195,850");
        double typed = 0.0;
        // As a float, 273.15 is about 273.149994, so -195.85 reads back as about 77.299994. That
        // is some 6e-6 below the stored value, which is why the tolerance is 1e-5 and not tighter.
        ASSERT_TRUE(bath.ParseText(CStr(L"-195,85"), typed));
        EXPECT_NEAR(typed, 77.3, 1e-5);  // the Celsius offset is a single-precision number
    }
}

TEST_F(FormatterTest, FixedFormatFollowsTheDisplayUnit)
{
    // Range 0 to 1000 and default 0, then the field format, the report format and the unit the
    // quantity follows.
    const TFormatter<double> pressure(0, 1000, 0, FixedFormat(9, 2), FixedFormat(0, 2), GasPressure_T::Instance());
    Use(GasPressure_T::Instance(), 32);  // kPa: the unit is about ten times larger
    // 1 kPa is about 7.5 mmHg, so the numbers shrink by nearly one power of ten. One more decimal
    // keeps the resolution, and the width grows with it to leave room for the same whole digits.
    EXPECT_EQ(pressure.GetFormat(), FixedFormat(10, 3));
    Use(GasPressure_T::Instance(), 34);  // mmHg, the base unit
    EXPECT_EQ(pressure.GetFormat(), FixedFormat(9, 2));
    Use(GasPressure_T::Instance(), 35);  // atm
    // One atm is 760 mmHg, close to three powers of ten, so 2 decimals become 5.
    EXPECT_EQ(pressure.GetFormat().decimals, 5);
    // A width of 0 means no padding and stays 0, while the decimals still follow the unit.
    EXPECT_EQ(pressure.GetSecondFormat(), FixedFormat(0, 5));
    // The stored formats never change.
    EXPECT_EQ(pressure.GetStoredFormat(), FixedFormat(9, 2));
    EXPECT_EQ(pressure.GetStoredSecondFormat(), FixedFormat(0, 2));
}

// A pressure the analyser sent as a single float shows as the number it stood for at
// the stated precision: "498.999970", not the float's "498.999969".
TEST_F(FormatterTest, AWidenedFloatShowsWithoutItsBinaryTail)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const TFormatter<double> pressure(0, 1000, 0, FixedFormat(0, 6), FixedFormat(0, 3), GasPressure_T::Instance());
    Use(GasPressure_T::Instance(), 34);  // mmHg, the base unit
    EXPECT_EQ(pressure.Format(static_cast<double>(498.99997f)).ToUtf8(), "498.999970");
    // The double widened from 27.8f is about 27.79999924, which plain rounding to six decimals
    // would show as 27.799999.
    EXPECT_EQ(pressure.Format(static_cast<double>(27.8f)).ToUtf8(), "27.800000");
    EXPECT_EQ(pressure.FormatSecond(static_cast<double>(12.6f)).ToUtf8(), "12.600");
    // A true double is shown as it is.
    EXPECT_EQ(pressure.Format(498.9999694).ToUtf8(), "498.999969");
}

TEST_F(FormatterTest, AutomaticFormatSwitchesToScientificOutsideItsBounds)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const TFormatter<double> automatic(-kHuge, kHuge, 0, Automatic(10, 2, 10000, 0.001, 3), FixedFormat(0, 2));
    struct Case { double value; int mode; const char16_t* text; };
    // The bounds apply to the magnitude, so -12.5 stays fixed. Zero stays fixed too, although it
    // lies below the lower bound.
    const Case cases[] = {
        {12.5, number_format_mode::Fixed, u"     12.50"},
        {123456, number_format_mode::Scientific, u" 1.235e+05"},
        {0.0001, number_format_mode::Scientific, u" 1.000e-04"},
        {0.0, number_format_mode::Fixed, u"      0.00"},
        {10000, number_format_mode::Scientific, u" 1.000e+04"},  // the bounds themselves are outside
        {-12.5, number_format_mode::Fixed, u"     -12.50"},     // one more place for the sign
    };
    for (const Case& c : cases) {
        // GetFormatForValue resolves Automatic to the notation used for this one value, and the
        // text from Format must agree with it.
        EXPECT_EQ(automatic.GetFormatForValue(c.value).mode, c.mode) << c.value;
        EXPECT_EQ(automatic.Format(c.value).Text(), c.text) << c.value;
    }
}

TEST_F(FormatterTest, SignificantDigits)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const TFormatter<double> digits(-kHuge, kHuge, 0, Significant(10, 4), Significant(10, 4));
    // The report text resolves to fixed decimals for the value ...
    EXPECT_EQ(digits.FormatSecond(1234.56).Text(), u"   1,234.6");
    // Below one the decimals stop at four, so leading zeros use some of them up and only three
    // significant digits remain.
    EXPECT_EQ(digits.FormatSecond(0.0123456).Text(), u"    0.0123");
    // The decimals are chosen from the rounded value: 100 gets two, where 99.999999 taken
    // unrounded would count as a two-digit number and get three.
    EXPECT_EQ(digits.FormatSecond(99.999999).Text(), u"    100.00");  // rounds up to a power of ten
    // ... the field text is general notation with that many significant digits.
    EXPECT_EQ(digits.Format(1234.56).Text(), u"     1,235");
    EXPECT_EQ(digits.Format(0.0123456).Text(), u"   0.01235");
    // General notation drops trailing zeros, so 2.5 is not filled up to four digits, only padded
    // to the width of 10.
    EXPECT_EQ(digits.Format(2.5).Text(), u"       2.5");
}

TEST_F(FormatterTest, ParsingInDisplayUnits)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const TFormatter<double> plain(-kHuge, kHuge, 0, FixedFormat(10, 3), FixedFormat(0, 3));
    // Starting from 9 shows that empty text succeeds and really writes 0.
    double value = 9.0;
    EXPECT_TRUE(plain.Parse(CStr(), value));
    EXPECT_EQ(value, 0.0);
    value = 9.0;
    int end = -1;
    // Reading stops at index 2, the letter, and the refused text leaves the 9 in place.
    EXPECT_FALSE(plain.Parse(CStr(L"12a"), &end, value));
    EXPECT_EQ(end, 2);
    EXPECT_EQ(value, 9.0);
    EXPECT_TRUE(plain.Parse(CStr(L"1,234.5"), value));
    EXPECT_EQ(value, 1234.5);

    // A pressure typed in kPa is stored in mmHg.
    const TFormatter<double> pressure(0, 1000, 0, FixedFormat(9, 2), FixedFormat(0, 2), GasPressure_T::Instance());
    // The formatter was built before this choice and still follows it, because the unit is looked
    // up when parsing.
    Use(GasPressure_T::Instance(), 32);
    ASSERT_TRUE(pressure.Parse(CStr(L"101.325024"), value));
    // 101.325024 / 0.1333224 = 760; the tolerance only covers floating-point rounding.
    EXPECT_NEAR(value, 760.0, 1e-9);
}

TEST_F(FormatterTest, SixteenBitQuantities)
{
    const TFormatter<unsigned short>& soak = UISoakTime::StaticFormatter();
    // The 7 must survive the three refusals below: 70000 is above 65535, -1 is negative and 2.5 is
    // not whole.
    unsigned short value = 7;
    EXPECT_FALSE(soak.Parse(CStr(L"70000"), value));
    EXPECT_FALSE(soak.Parse(CStr(L"-1"), value));
    EXPECT_FALSE(soak.Parse(CStr(L"2.5"), value));
    EXPECT_EQ(value, 7);
    {
        USE_THREAD_LOCALE(english, "en_US.UTF-8");
        EXPECT_EQ(soak.Format(10000).Text(), u"10,000");
        EXPECT_TRUE(soak.Parse(CStr(L"10,000"), value));
        EXPECT_EQ(value, 10000);
    }
    {
        USE_THREAD_LOCALE(german, "de_DE.UTF-8");
        // The width is a minimum: this text takes six places in a field of five and is not cut.
        EXPECT_EQ(soak.Format(10000).Text(), u"10.000");
        EXPECT_EQ(soak.Format(5).Text(), u"    5");
    }

    // The range spans the whole of a 16-bit short, so the lowest value must parse and 32768, one
    // past the top, must be refused.
    const TFormatter<short> count(-32768, 32767, 0, FixedFormat(4, 0), FixedFormat(0, 0));
    short signedValue = 1;
    EXPECT_TRUE(count.Parse(CStr(L"-32768"), signedValue));
    EXPECT_EQ(signedValue, -32768);
    EXPECT_FALSE(count.Parse(CStr(L"32768"), signedValue));
    EXPECT_EQ(count.Format(-5).Text(), u"   -5");  // width 4, one more for the sign
}

TEST_F(FormatterTest, RoundToDisplay)
{
    USE_THREAD_LOCALE(german, "de_DE.UTF-8");
    const TFormatter<double> three(-kHuge, kHuge, 0, FixedFormat(8, 3), FixedFormat(0, 3));
    // Exact comparison works because the result is read from the rounded text, which gives the
    // same double as the literal.
    EXPECT_EQ(three.RoundToDisplay(0.123456), 0.123);
    EXPECT_EQ(three.RoundToDisplay(-1234.5678), -1234.568);  // grouped text reads back
    EXPECT_TRUE(std::isnan(three.RoundToDisplay(std::nan(""))));  // text that does not read back

    // In Celsius the displayed value is in Celsius, rounded.
    Use(AbsAnlTemp_T::Instance(), 56);
    const DBathTemp bath;
    // GetDisplayedValue stays in the display unit, whereas RoundToDisplay returns to base units.
    // Unrounded, the value would be about -195.849994, so the tight tolerance proves that it was
    // rounded to three decimals.
    EXPECT_NEAR(bath.GetFormatter().GetDisplayedValue(77.3), -195.850, 1e-12);
}

TEST_F(FormatterTest, CopiesKeepTheUnitsInOrder)
{
    const TFormatter<double>& poreSize = DPoreSize::StaticFormatter();
    const TFormatter<double> copy(poreSize);
    std::vector<std::uint16_t> original;
    std::vector<std::uint16_t> copied;
    for (const CUnitsType& type : poreSize.GetUnits())
        original.push_back(type.GetTypeId());
    for (const CUnitsType& type : copy.GetUnits())
        copied.push_back(type.GetTypeId());
    // Vectors rather than sets, because the order of the units is part of what a copy must keep.
    EXPECT_EQ(original, (std::vector<std::uint16_t>{127, 101}));
    EXPECT_EQ(copied, original);
    EXPECT_EQ(copy.GetUnitsText().Text(), poreSize.GetUnitsText().Text());
    EXPECT_EQ(copy.GetUnitsText().Text(), GetBaseUnits().GetLabel(poreSize.GetUnits(), true).Text());
}

TEST_F(FormatterTest, IsInRangeComparesTheValuesAsShownEndsIncluded)
{
    const TFormatter<double>& mass = DSampleMass::StaticFormatter();  // 0.0001 to 999.9999, four decimals
    struct Case { double value; bool inRange; };
    // Since the value is rounded before it is compared, a raw value may lie outside a limit by
    // almost half of the last place, here 0.00005, and still count as inside.
    const Case cases[] = {
        {0.0001, true},      {999.9999, true},  {12.25, true},
        {0.00006, true},     // shows 0.0001
        {0.00004, false},    // shows 0.0000
        {999.99994, true},   // shows 999.9999
        {999.99996, false},  // shows 1000.0000
        {-1.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mass.IsInRange(c.value), c.inRange) << c.value;
}

TEST_F(FormatterTest, TheFiveSharedFormattersHoldTheirRangesDefaultsAndFormats)
{
    struct Case {
        const TFormatter<double>* formatter;
        double minimum, maximum, defaultValue;
        int width, decimals, secondDecimals;
        bool hasUnits;
    };
    const Case cases[] = {
        {&DActiveGasPctConc::StaticFormatter(), 0, 100, 0, 7, 3, 3, false},
        {&DAdsorbateCSArea::StaticFormatter(), 0.001, 99.999, 0.162, 6, 3, 3, true},
        {&DAdsorbateMolWeight::StaticFormatter(), 2, 1000, 28.01, 7, 2, 2, false},
        {&DBETTransform::StaticFormatter(), 0, 99.999999, 1, 9, 6, 6, true},
        {&DBitmapHeight::StaticFormatter(), 0.1, 7.5, 0.25, 5, 3, 3, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.formatter->GetMinimum(), c.minimum);
        EXPECT_EQ(c.formatter->GetMaximum(), c.maximum);
        EXPECT_EQ(c.formatter->GetDefault(), c.defaultValue);
        // The stored formats do not depend on the active unit, so the table holds whatever units
        // are chosen.
        const SNumberFormat first = c.formatter->GetStoredFormat();
        const SNumberFormat second = c.formatter->GetStoredSecondFormat();
        EXPECT_EQ(first.width, c.width) << c.minimum;
        EXPECT_EQ(first.decimals, c.decimals) << c.minimum;
        EXPECT_EQ(second.width, 0) << c.minimum;
        EXPECT_EQ(second.decimals, c.secondDecimals) << c.minimum;
        EXPECT_EQ(c.formatter->HasUnits(), c.hasUnits) << c.minimum;
    }
}

}  // namespace VESTRA_TEST_FILE
