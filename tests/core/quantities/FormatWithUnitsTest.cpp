// A quantity's report text with its unit label: the report-format text, one blank and
// the label of the active unit, or the text of a given string id instead.
#include <gtest/gtest.h>

#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitTypes.h"
#include "core/text/Str.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

constexpr std::uint16_t kKPa = 32;
constexpr unsigned int kCubicCentimetres = 1464;

using FormatWithUnitsTest = ActiveUnitsTest;

CStr Text(const char* utf8)
{
    return CStr::FromUtf8(utf8);
}

TEST_F(FormatWithUnitsTest, ReportTextBlankAndTheActiveUnitLabel)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    DPressureAbs pressure;
    pressure = 760.0;  // report format: width 0, six decimals
    const CStr mmHg = pressure.GetUnitText();
    ASSERT_FALSE(mmHg.IsEmpty());
    EXPECT_EQ(pressure.FormatWithUnits(), Text("760.000000 ") + mmHg);
    EXPECT_EQ(pressure.FormatWithUnits(0), pressure.FormatWithUnits());

    // Another active unit: the converted number with that unit's label.
    Use(GasPressure_T::Instance(), kKPa);
    const CStr kPa = pressure.GetUnitText();
    EXPECT_NE(kPa, mmHg);
    const CStr text = pressure.FormatWithUnits();
    EXPECT_EQ(text, pressure.GetSecondText() + Text(" ") + kPa);
    EXPECT_EQ(text.ToUtf8().rfind("101.32", 0), 0u) << text.ToUtf8();
    EXPECT_EQ(pressure.GetValue(), 760.0) << "the held value stays in base units";
}

TEST_F(FormatWithUnitsTest, GivenStringIdReplacesTheOwnLabel)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    DPressureAbs pressure;
    pressure = 12.5;
    const CStr label(kCubicCentimetres);
    ASSERT_FALSE(label.IsEmpty());
    EXPECT_EQ(pressure.FormatWithUnits(kCubicCentimetres), Text("12.500000 ") + label);
}

TEST_F(FormatWithUnitsTest, ReportFormatNotFieldFormat)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Report format width 0: no leading blanks, although the field format pads to 4.
    DKTRampRate rate;
    rate = 10.0;
    EXPECT_EQ(rate.FormatWithUnits(), Text("10.0 ") + rate.GetUnitText());
    rate = 1.0;
    EXPECT_EQ(rate.GetText(), Text(" 1.0"));
    EXPECT_EQ(rate.FormatWithUnits(), Text("1.0 ") + rate.GetUnitText());

    // A 16-bit value whose report format pads the whole number to width 5.
    UISoakTime soak;
    soak = 10;
    EXPECT_EQ(soak.FormatWithUnits(), Text("   10 ") + soak.GetUnitText());
}

// A degas vacuum level keeps its digits in every pressure unit: 0.01 mmHg is 1.333 Pa,
// 0.001333 kPa, 0.01333 mbar.
TEST_F(FormatWithUnitsTest, AVacuumLevelKeepsItsDigitsInEveryUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const struct {
        std::uint16_t choice;
        const char* text;
    } cases[] = {{34, "1.00e-02 mmHg"}, {kKPa, "1.33e-03 kPa"}, {33, "1.33e-02 mbar"}};
    for (const auto& c : cases) {
        Use(GasPressure_T::Instance(), c.choice);
        DVacLevelStd level;
        level = 0.01;
        EXPECT_EQ(level.FormatWithUnits().ToUtf8(), c.text);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
