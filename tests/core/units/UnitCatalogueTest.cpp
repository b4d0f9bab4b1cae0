/*
 * Checks the catalogue of unit types: conversions in both directions, ids, settings keys and
 * labels. A table of hand-computed values pins the real factors and offsets, while the tests that
 * loop over GetAllUnitTypes check rules for the whole catalogue. Both are needed, because a wrong
 * factor still survives a round trip as long as both directions use it. Apart from the last test,
 * the types are asked directly with an explicit choice id, so no active choice plays a part.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

// One expected conversion: base is the value in the unit the program holds, display the same
// quantity in the unit named by choice. The type is stored as a function pointer, so that Instance
// is first called when the test runs and not while the table is being initialised.
struct ConversionCase {
    const char* what;
    const CUnitsType& (*type)();
    std::uint16_t choice;
    double base;
    double display;
};

// Gives each catalogue type a function of the one signature that the table can store.
template <class T>
const CUnitsType& Type()
{
    return T::Instance();
}

// Hand-computed from the standard relations between the units; a sample of
// every family, converted both ways.
const ConversionCase kConversions[] = {
    {"760 mmHg in atm", Type<GasPressure_T>, 35, 760.0, 1.0},
    {"760 mmHg in kPa", Type<GasPressure_T>, 32, 760.0, 101.325024},
    {"760 mmHg in mbar", Type<GasPressure_T>, 33, 760.0, 1013.25024},
    {"760 mmHg in bar", Type<GasPressure_T>, 36, 760.0, 1.0132472},
    {"760 mmHg in psi", Type<GasPressure_T>, 37, 760.0, 14.696},
    {"mmHg is the base", Type<GasPressure_T>, 34, 12.5, 12.5},
    {"14.696 psi in Pa", Type<Pressure_T>, 22, 14.696, 101325.0},
    {"14.696 psi in kPa", Type<Pressure_T>, 21, 14.696, 101.325},
    {"14.696 psi in mmHg", Type<Pressure_T>, 14, 14.696, 760.0},
    {"14.696 psi in atm", Type<Pressure_T>, 15, 14.696, 1.0},
    {"1 psi in MPa", Type<Pressure_T>, 13, 1.0, 0.006894757},
    {"1 psi gauge in kPa", Type<GaugePressure_T>, 21, 1.0, 6.8947332607512255},
    {"1/psi in 1/MPa", Type<Pressure_Inv_T>, 13, 1.0, 145.03773773},
    {"1/mmHg in 1/kPa", Type<GasPressureInv_T>, 32, 1.0, 7.500615050434135},
    {"1/mmHg in 1/bar", Type<GasPressureInv_T>, 36, 1.0, 750.0637554192107},
    {"1 umHg in Pa", Type<GasVacLevel_T>, 32, 1.0, 0.133322},
    {"60 mmHg/s in kPa/s", Type<GasPressureRate_T>, 32, 60.0, 7.99932},
    {"22.4141 cm3/g in mmol/g", Type<GasAmountAdsorbed_T>, 26, 22.4141, 1.0},
    {"22.4141 cm3/g in umol/g", Type<GasAmountAdsorbed_T>, 28, 22.4141, 1000.0},
    {"22.4141 cm3 in mmol", Type<GasAmountAdsorbedAbs_T>, 26, 22.4141, 1.0},
    {"1 g/cm3 in g/mmol", Type<GasAmountAdsorbedInv_T>, 26, 1.0, 22.4141},
    {"77.35 K in C", Type<AbsAnlTemp_T>, 56, 77.35, -195.79999389648438},
    {"77.35 K in K", Type<AbsAnlTemp_T>, 57, 77.35, 77.35},
    {"0 C in C", Type<AbsTemp_T>, 53, 273.1499938964844, 0.0},
    {"-196 C held, shown in K", Type<AbsTempInternalC_T>, 54, -196.0, 77.14999389648438},
    {"a temperature step is the same in C", Type<RelTemp_T>, 53, 10.0, 10.0},
    {"a rate is the same in C", Type<AbsTempRate_T>, 53, 10.0, 10.0},
    {"10 A in nm", Type<SmallLength_T>, 0, 10.0, 1.0},
    {"10 A in um", Type<SmallLength_T>, 18, 10.0, 0.001},
    {"100 A2 in nm2", Type<SmallLength_Sqr_T>, 0, 100.0, 1.0},
    {"0.1 1/A in 1/nm", Type<SmallLength_Inv_T>, 0, 0.1, 1.0},
    {"dV/dD per A in per nm", Type<DifferentialVolume_T>, 0, 0.5, 5.0},
    {"diameter 10 as radius", Type<CircleArea_T>, 3, 10.0, 5.0},
    {"inverse diameter as inverse radius", Type<CircleArea_Inv_T>, 3, 10.0, 20.0},
    {"pore width 10 as radius", Type<BJHPoreDim_T>, 30, 10.0, 5.0},
    {"0.25 as percent", Type<RelationValue_T>, 4, 0.25, 25.0},
    {"1 lbf in N", Type<Force_T>, 44, 1.0, 4.44822216},
    {"1 lbf in kN", Type<Force_T>, 45, 1.0, 0.00444822216},
    {"1 in in mm", Type<Height_T>, 25, 1.0, 25.4},
    {"1 in in cm", Type<Height_T>, 47, 1.0, 2.54},
    {"1 in2 in mm2", Type<Height_Sqr_T>, 25, 1.0, 645.16},
    {"2.54 cm in in", Type<Length_cm_T>, 48, 2.54, 1.0},
    {"1 cm3 in in3", Type<Volume_cm_T>, 52, 1.0, 0.06102374409473227},
    {"1 cm3/g in cm3/kg", Type<VolumeSpecific_T>, 65, 1.0, 1000.0},
    {"1 mL in uL", Type<Intrusion_T>, 67, 1.0, 1000.0},
    {"single unit", Type<Volume_T>, kSingleUnitsChoice, 1.5, 1.5},
    {"log10 760 mmHg stays", Type<GasLogPressure_T>, 34, std::log10(760.0), std::log10(760.0)},
    {"log10 760 mmHg in atm", Type<GasLogPressure_T>, 35, std::log10(760.0), 0.0},
    {"ln 760 mmHg in atm", Type<GasLnPressure_T>, 35, std::log(760.0), 0.0},
    {"sqrt 760 mmHg in atm", Type<GasSqrtPressure_T>, 35, std::sqrt(760.0), 1.0},
    {"log10 22.4141 cm3/g in mmol/g", Type<GasLogAmountAdsorbed_T>, 26, std::log10(22.4141), 0.0},
};

TEST(UnitCatalogueTest, ConvertsSampleOfEveryFamilyBothWays)
{
    for (const ConversionCase& c : kConversions) {
        SCOPED_TRACE(c.what);
        const CUnitsType& type = c.type();
        // Relative for large values and absolute below 1: an expected 101325 allows about 1e-7,
        // while an expected 0 still allows 1e-12, where a purely relative limit would allow
        // nothing.
        const double tolerance = 1e-12 * std::max(1.0, std::fabs(c.display));
        EXPECT_NEAR(type.ConvertToDisplay(c.base, c.choice), c.display, tolerance);
        // Starts from the hand-computed display value, not from the result above, so an error in
        // one direction cannot be cancelled by the same error in the other.
        EXPECT_NEAR(type.ConvertFromDisplay(c.display, c.choice), c.base,
                    1e-12 * std::max(1.0, std::fabs(c.base)));
    }
}

TEST(UnitCatalogueTest, LogarithmicTypesAgreeWithTheLinearOnes)
{
    // Converting a logarithm must give the logarithm of the converted value, so a factor turns
    // into an added term. For atm: 523 / 760 is about 0.6882, whose log10 is -0.1623, the same as
    // 2.7185 - 2.8808.
    const double base = 523.0;  // mmHg
    for (const SUnitsChoice& choice : GasPressure_T::Instance().GetChoices()) {
        SCOPED_TRACE(choice.id);
        const double linear = GasPressure_T::Instance().ConvertToDisplay(base, choice.id);
        EXPECT_NEAR(GasLogPressure_T::Instance().ConvertToDisplay(std::log10(base), choice.id), std::log10(linear),
                    1e-13);
        EXPECT_NEAR(GasLnPressure_T::Instance().ConvertToDisplay(std::log(base), choice.id), std::log(linear), 1e-13);
        EXPECT_NEAR(GasSqrtPressure_T::Instance().ConvertToDisplay(std::sqrt(base), choice.id), std::sqrt(linear),
                    1e-12);
    }
}

TEST(UnitCatalogueTest, AnalysisTemperatureMatchesTheStoredOffset)
{
    // The Celsius offset is single-precision -273.15 widened to double.
    EXPECT_EQ(AbsAnlTemp_T::Instance().ConvertToDisplay(77.35, 56), 77.35 + -273.1499938964844);
    // In kelvin the value must come back bit for bit, hence an exact comparison.
    EXPECT_EQ(AbsAnlTemp_T::Instance().ConvertToDisplay(77.35, 57), 77.35);
    // The way back needs a tolerance, because adding the offset to 77.35 has already rounded away
    // its last bits.
    EXPECT_NEAR(AbsAnlTemp_T::Instance().ConvertFromDisplay(-195.79999389648438, 56), 77.35, 1e-13);
}

// Within one unit in the last place of the larger of the value and the
// choice's offset (in base units): an offset adds a term of its own size, and
// the display value cannot hold more than that term's precision.
void ExpectRoundTrip(const CUnitsType& type, const SUnitsChoice& choice, double value)
{
    const double display = type.ConvertToDisplay(value, choice.id);
    const double back = type.ConvertFromDisplay(display, choice.id);
    // Dividing by the factor turns the offset from display units into base units. For Celsius and
    // a value of 1e-250 the scale is about 273.15: the tiny value vanishes in the sum, and coming
    // back as 0 is within the limit.
    const double scale = std::max(std::fabs(value), std::fabs(choice.offset / choice.factor));
    // The gap to the next larger double is the unit in the last place, about 5.7e-14 at 273.15 and
    // 2.2e-16 at 1. For a scale of 0 it is the smallest subnormal number, so zero may hardly move
    // at all.
    const double ulp = std::nextafter(scale, std::numeric_limits<double>::infinity()) - scale;
    ASSERT_LE(std::fabs(back - value), ulp)
        << "type " << type.GetTypeId() << " choice " << choice.id << " value " << value << " back " << back;
}

TEST(UnitCatalogueTest, EveryChoiceRoundTripsWithinOneUnitInTheLastPlace)
{
    // A fixed seed makes the engine produce the same sequence on each run, so a failure can be
    // repeated.
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> mantissa(1.0, 2.0);
    // The exponents stop well short of the range of a double, about 1e308, which leaves room for
    // the conversion factors without overflow.
    std::uniform_int_distribution<int> exponent(-830, 830);  // about 1e-250 to 1e250
    const double fixedValues[] = {0.0,   1.0,     77.35,   273.1499938964844, 760.0, 0.1,    1e-250,
                                  1e-12, 1e12,    1e250,   1.0 / 3.0,         7e-5,  123456.789};
    for (const CUnitsType* type : GetAllUnitTypes()) {
        for (const SUnitsChoice& choice : type->GetChoices()) {
            for (double value : fixedValues) {
                ExpectRoundTrip(*type, choice, value);
                ExpectRoundTrip(*type, choice, -value);
            }
            for (int i = 0; i < 2000; ++i) {
                // Drawing mantissa and exponent separately spreads the values evenly over the
                // magnitudes. A uniform draw from the full range would give almost nothing but
                // huge numbers.
                const double value = std::ldexp(mantissa(random), exponent(random));
                ExpectRoundTrip(*type, choice, (i % 2) ? -value : value);
            }
        }
    }
}

TEST(UnitCatalogueTest, EveryTypeIsRegisteredOnceUnderItsOwnId)
{
    std::set<int> ids;
    for (const CUnitsType* type : GetAllUnitTypes()) {
        const int id = type->GetTypeId();
        // insert reports false in second when the id is already present, which exposes two types
        // under one id.
        EXPECT_TRUE(ids.insert(id).second) << id;
        EXPECT_GE(id, 100);
        EXPECT_LE(id, 186);
        std::set<int> choices;
        // A choice is looked up by its id within the type, so a repeated id would make one of the
        // two unreachable.
        for (const SUnitsChoice& choice : type->GetChoices())
            EXPECT_TRUE(choices.insert(choice.id).second) << "type " << id << " choice " << choice.id;
        EXPECT_FALSE(choices.empty()) << id;
    }
    // From 100 to 186 there are 87 ids; without the four unused ones listed below, 83 remain. A
    // new type therefore changes this count.
    EXPECT_EQ(ids.size(), 83u);
    for (int unused : {153, 160, 167, 173})
        EXPECT_EQ(ids.count(unused), 0u);
}

TEST(UnitCatalogueTest, SettingsLabelsNameEachChoiceOfAKeyedTypeDistinctly)
{
    // The settings file keeps a choice as its first-form label, so within one
    // keyed type those labels must be present and different.
    for (const CUnitsType* type : GetAllUnitTypes()) {
        // A type without a key is not stored, so its labels need not tell its choices apart.
        if (type->GetKey().IsEmpty())
            continue;
        std::set<std::string> labels;
        for (const SUnitsChoice& choice : type->GetChoices()) {
            CStr label;
            type->GetLabel(label, choice.id, false);
            EXPECT_FALSE(label.IsEmpty()) << "type " << type->GetTypeId() << " choice " << choice.id;
            // With the same label on two choices, the settings file could not say which of them
            // was saved, and loading might pick the wrong one.
            EXPECT_TRUE(labels.insert(label.ToUtf8()).second)
                << "type " << type->GetTypeId() << " label " << label.ToUtf8();
        }
    }
}

TEST(UnitCatalogueTest, ShownLabelsExistExceptForTheLogarithmicTypes)
{
    const std::set<int> withoutLabel = {100, 135, 136, 137};
    for (const CUnitsType* type : GetAllUnitTypes()) {
        for (const SUnitsChoice& choice : type->GetChoices()) {
            CStr label;
            type->GetLabel(label, choice.id, false);
            // The comparison works both ways: a listed type must have no label for any choice, and
            // a type outside the list must have one for each choice.
            EXPECT_EQ(label.IsEmpty(), withoutLabel.count(type->GetTypeId()) == 1)
                << "type " << type->GetTypeId() << " choice " << choice.id;
        }
    }
}

TEST(UnitCatalogueTest, ExactlyTheAdjustableTypesHaveAnActiveChoice)
{
    const CBaseUnits units;
    for (const CUnitsType* type : GetAllUnitTypes()) {
        const std::uint16_t active = units.GetActiveChoice(*type);
        if (type->IsFixed()) {
            EXPECT_EQ(active, kNoUnitsChoice) << type->GetTypeId();
        } else {
            // A null result would mean that the default choice of an adjustable type is not among
            // its own choices.
            EXPECT_NE(type->FindChoice(active), nullptr) << type->GetTypeId();
        }
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
