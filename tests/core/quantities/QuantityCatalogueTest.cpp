/*
 * Runs the whole catalogue of quantity types through their formatters and checks that base value,
 * display value and text agree in both directions. A table of samples fixes exact texts in chosen
 * units, while a sweep over every listed type checks only that its values read back and keep their
 * order. The active units are shared state reached through GetBaseUnits, so both tests restore the
 * defaults first, then apply their choices, and only then format. The German expectations are
 * derived from the English ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/quantities/QuantityCatalogue.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

using Choices = std::vector<std::pair<const CUnitsType*, std::uint16_t>>;

// The same text as a German user sees it: the point and the comma change places.
std::u16string InGerman(std::u16string text)
{
    // Both characters are swapped in a single pass, since two replacements in turn would merge
    // them: "1,013.250240" becomes "1.013,250240".
    for (char16_t& c : text)
        c = c == u'.' ? u',' : c == u',' ? u'.' : c;
    return text;
}

// One value in base units with the unit choices to apply on top of the defaults. An empty list of
// choices means the default units.
struct SampleCase {
    const char* type;
    TFormatter<double>& (*formatter)();
    Choices choices;
    double base;
    const char16_t* english;  // field text under en_US
};

// Declared here because the table stands at the end, after the tests; the unnamed namespace
// reopened there is the same one.
const std::vector<SampleCase>& Samples();

}  // namespace

using QuantityCatalogueTest = ActiveUnitsTest;

TEST_F(QuantityCatalogueTest, ListsEveryTypeOnce)
{
    BuildQuantityFormatters();
    BuildQuantityFormatters();  // a second call makes nothing new
    EXPECT_EQ(GetDoubleQuantityTypes().size(), 150u);
    EXPECT_EQ(GetUnsignedQuantityTypes().size(), 5u);
    std::set<std::string> names;
    // Plain addresses let formatters of double and of unsigned short go into one set.
    std::set<const void*> formatters;
    for (const auto& type : GetDoubleQuantityTypes()) {
        names.insert(type.name);
        formatters.insert(&type.formatter());
        EXPECT_EQ(type.name[0], 'D') << type.name;
    }
    for (const auto& type : GetUnsignedQuantityTypes()) {
        names.insert(type.name);
        formatters.insert(&type.formatter());
        EXPECT_EQ(type.name[0], 'U') << type.name;
    }
    // 150 + 5 = 155. A name listed twice, or two types sharing one formatter, would make a set
    // smaller than that.
    EXPECT_EQ(names.size(), 155u);
    EXPECT_EQ(formatters.size(), 155u);
    // The catalogue must hand out the type's own shared formatter, not a copy of it.
    EXPECT_EQ(&GetDoubleQuantityTypes()[0].formatter(), &DAbsPressTolerance::StaticFormatter());
}

// A sample of types from every unit family, shown in each family's units.
TEST_F(QuantityCatalogueTest, SampleShownInTheUsersUnitsAndReadBack)
{
    for (const SampleCase& c : Samples()) {
        // Without this the choices of the previous row would carry over, and rows with no choices
        // would no longer show default units.
        GetBaseUnits().RestoreDefaults();
        for (const auto& [type, choice] : c.choices)
            Use(*type, choice);
        const TFormatter<double>& formatter = c.formatter();
        SCOPED_TRACE(::testing::Message() << c.type << " of " << c.base);

        // Base to display units and back.
        const double shown = formatter.ToDisplay(c.base);
        // The tolerance is relative above 1 and absolute below it: 7.6e-10 for 760, but 1e-12 for
        // 0.01.
        EXPECT_NEAR(formatter.FromDisplay(shown), c.base, 1e-12 * std::max(1.0, std::fabs(c.base)));

        for (const bool german : {false, true}) {
            // The locale lasts for one pass of the loop, so German is undone before the next row
            // starts in English.
            ThreadLocale locale(german ? "de_DE.UTF-8" : "en_US.UTF-8");
            if (!locale.IsActive())
                GTEST_SKIP() << locale.Name() << " is not installed";
            const std::u16string expected = german ? InGerman(c.english) : std::u16string(c.english);
            const CStr text = formatter.Format(c.base);
            EXPECT_EQ(text.Text(), expected) << (german ? "German" : "English");

            // What is shown reads back as the value it stands for.
            double typed = 0.0;
            // The text is parsed with its leading padding still in place, just as a field would
            // show it.
            ASSERT_TRUE(formatter.Parse(text, typed));
            // Exact equality is expected, because parsing the shown text and RoundToDisplay must
            // arrive at the same base value.
            EXPECT_EQ(typed, formatter.RoundToDisplay(c.base));
            // One unit in the last place shown: 760 mmHg in kPa has seven decimals, so the step is
            // 1e-7.
            const double step = std::pow(10.0, -formatter.GetFormatForValue(shown).decimals);
            // In scientific notation the decimals belong to the mantissa, so the error allowed
            // grows with the value: with three decimals, a thousandth of it. Otherwise rounding
            // costs at most half a step, and the factor leaves a little room for floating-point
            // error.
            const double tolerance = formatter.GetFormat().mode == number_format_mode::Scientific
                                         ? std::fabs(shown) * step
                                         : step / 2 * (1 + 1e-9);
            EXPECT_NEAR(formatter.ToDisplay(typed), shown, tolerance);

            // So does the report text.
            ASSERT_TRUE(formatter.Parse(CStr(formatter.FormatSecond(c.base)).Trim(), typed));
        }
    }
}

// Every type, in the default units and in the alternative units of every
// family, under both locales: its default, minimum and maximum are shown,
// read back, and lie in order.
TEST_F(QuantityCatalogueTest, EveryTypeRoundTripsInEveryUnitFamily)
{
    // One other choice for each unit type listed; unit types not named here stay at their defaults
    // in both rounds.
    const Choices alternatives = {
        {&GasPressure_T::Instance(), 32},     {&AbsTemp_T::Instance(), 53},
        {&AbsAnlTemp_T::Instance(), 56},      {&GasAmountAdsorbed_T::Instance(), 28},
        {&SmallLength_T::Instance(), 18},     {&BJHPoreDim_T::Instance(), 30},
        {&GasPressureSym_T::Instance(), 38},
    };
    for (const bool alternative : {false, true}) {
        GetBaseUnits().RestoreDefaults();
        if (alternative)
            for (const auto& [type, choice] : alternatives)
                Use(*type, choice);
        for (const char* localeName : {"en_US.UTF-8", "de_DE.UTF-8"}) {
            USE_THREAD_LOCALE(locale, localeName);
            for (const auto& type : GetDoubleQuantityTypes()) {
                SCOPED_TRACE(::testing::Message() << type.name << (alternative ? " in other units" : "") << " "
                                                  << localeName);
                const TFormatter<double>& f = type.formatter();
                // These are rounded and in the display unit, so the order is tested on the numbers
                // a user would see.
                const double low = f.GetDisplayedValue(f.GetMinimum());
                const double high = f.GetDisplayedValue(f.GetMaximum());
                const double start = f.GetDisplayedValue(f.GetDefault());
                // Equality is allowed, since a default may sit on a limit: DActiveGasPctConc has 0
                // for both its minimum and its default.
                EXPECT_LE(low, start);
                EXPECT_LE(start, high);
                for (const double value : {f.GetMinimum(), f.GetDefault(), f.GetMaximum()}) {
                    const CStr text = f.Format(value);
                    double back = 0.0;
                    // An expectation rather than an assertion, so one failing type does not hide
                    // the results of those after it.
                    EXPECT_TRUE(f.Parse(text, back)) << text;
                    EXPECT_TRUE(std::isfinite(back));
                    EXPECT_TRUE(f.Parse(CStr(f.FormatSecond(value)).Trim(), back));
                    const double display = f.ToDisplay(value);
                    // Compares the unit conversion alone, without text, so rounding to the shown
                    // decimals plays no part.
                    EXPECT_NEAR(f.FromDisplay(display), value, 1e-12 * std::max(1.0, std::fabs(value)));
                }
            }
            for (const auto& type : GetUnsignedQuantityTypes()) {
                SCOPED_TRACE(type.name);
                const TFormatter<unsigned short>& f = type.formatter();
                for (const unsigned short value : {f.GetMinimum(), f.GetDefault(), f.GetMaximum()}) {
                    unsigned short back = 0;
                    ASSERT_TRUE(f.Parse(f.Format(value), back));
                    // These are whole numbers, so unlike the doubles they must come back exactly,
                    // whatever the locale's grouping.
                    EXPECT_EQ(back, value);
                }
            }
        }
    }
}

namespace {

// Made on first use: the unit types are not to be made during static initialisation.
const std::vector<SampleCase>& Samples()
{
    // The texts follow from the unit factors. One mmHg is 0.1333224 kPa, so 760 shows 101.325024,
    // a rate of 5 shows 0.67, the logarithm of 1 mmHg shows log10(0.1333224) = -0.87510 and an
    // inverse of 1 shows 1 / 0.1333224 = 7.50062. Temperatures subtract the single-precision
    // offset, 295.1499938964844 - 273.1499938964844 = 22, but a rate takes no offset and stays
    // 5.0. The Langmuir row combines two factors: 0.1333224 / 0.0446148 = 2.988.
    static const std::vector<SampleCase> samples = {
        // Gas pressure and its followers, in each pressure unit.
        {"DPressureAbs", &DPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 34}}, 760, u" 760.000000"},
        {"DPressureAbs", &DPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 32}}, 760, u" 101.3250240"},
        {"DPressureAbs", &DPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 33}}, 760, u"1,013.250240"},
        {"DPressureAbs", &DPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 35}}, 760, u" 1.000000000"},
        {"DPressureAbs", &DPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 36}}, 760, u" 1.013247200"},
        {"DPressureAbs", &DPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 37}}, 760, u" 14.6960000"},
        {"DEvacRate", &DEvacRate::StaticFormatter, {{&GasPressure_T::Instance(), 32}}, 5, u"  0.67"},
        {"DLogPressureAbs", &DLogPressureAbs::StaticFormatter, {{&GasPressure_T::Instance(), 32}}, 0, u"-0.87510"},
        {"DInversePressure", &DInversePressure::StaticFormatter, {{&GasPressure_T::Instance(), 32}}, 1, u"  7.50062"},
        {"DVacLevelStd", &DVacLevelStd::StaticFormatter, {{&GasPressure_T::Instance(), 33}}, 0.01, u" 1.33e-02"},
        // Temperatures: kelvin and Celsius, an internal Celsius value and a rate.
        {"DBathTemp", &DBathTemp::StaticFormatter, {{&AbsAnlTemp_T::Instance(), 56}}, 77.3, u"-195.850"},
        {"DAmbientTemperature", &DAmbientTemperature::StaticFormatter, {}, 295.1499938964844, u"295.15"},
        {"DAmbientTemperature", &DAmbientTemperature::StaticFormatter, {{&AbsTemp_T::Instance(), 53}},
         295.1499938964844, u" 22.00"},
        {"DManifoldTemperature", &DManifoldTemperature::StaticFormatter, {{&AbsTemp_T::Instance(), 53}},
         293.1499938964844, u"  20.00"},
        {"DCelsius0", &DCelsius0::StaticFormatter, {}, 0, u" 273"},
        {"DCelsius0", &DCelsius0::StaticFormatter, {{&AbsTemp_T::Instance(), 53}}, 0, u"   0"},
        {"DHeaterRate", &DHeaterRate::StaticFormatter, {{&AbsTemp_T::Instance(), 53}}, 5, u" 5.0"},
        // Adsorbed amounts, absolute amounts, their logarithm and an inverse in a compound unit.
        {"DVolumeAds", &DVolumeAds::StaticFormatter, {}, 100, u"  100.0000"},
        {"DVolumeAds", &DVolumeAds::StaticFormatter, {{&GasAmountAdsorbed_T::Instance(), 26}}, 100, u"   4.46148"},
        {"DVolumeAds", &DVolumeAds::StaticFormatter, {{&GasAmountAdsorbed_T::Instance(), 28}}, 100, u"  4,461.477"},
        {"DVolAds1", &DVolAds1::StaticFormatter, {{&GasAmountAdsorbed_T::Instance(), 26}}, 100, u"  4.46"},
        {"DLogVolumeAds", &DLogVolumeAds::StaticFormatter, {{&GasAmountAdsorbed_T::Instance(), 28}}, 0, u"1.6495"},
        {"DLangmuirTransform", &DLangmuirTransform::StaticFormatter,
         {{&GasAmountAdsorbed_T::Instance(), 26}, {&GasPressure_T::Instance(), 32}}, 1, u"     2.988"},
        // Lengths and pore sizes.
        {"DPoreSize", &DPoreSize::StaticFormatter, {}, 25, u"   2.5000"},
        {"DPoreSize", &DPoreSize::StaticFormatter,
         {{&BJHPoreDim_T::Instance(), 30}, {&SmallLength_T::Instance(), 1}}, 25, u"   12.500"},
        {"DThickness", &DThickness::StaticFormatter, {{&SmallLength_T::Instance(), 18}}, 1, u"0.000100"},
        // Relative pressure, single-unit types and dimensionless ones.
        {"DPressureRel", &DPressureRel::StaticFormatter, {{&GasPressureSym_T::Instance(), 38}}, 0.5, u"0.500000000"},
        {"DEquilibrationInterval", &DEquilibrationInterval::StaticFormatter, {}, 5, u"    5"},
        {"DSampleMass", &DSampleMass::StaticFormatter, {}, 1, u"  1.0000"},
        {"DGeneric", &DGeneric::StaticFormatter, {}, -1234.5, u" -1,234.5000"},
        {"DHKParamDensity", &DHKParamDensity::StaticFormatter, {}, 1e14, u" 1.000e+14"},
    };
    return samples;
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
