// Quantities adsorbed the user imported are hers: whether the collected data hold such
// quantities, what a recalculation did to them, and the question that names it.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "isotherm/collected/EnteredQuantities.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

TEST(EnteredQuantitiesTest, ImportedPointsAreTheUsersMeasuredOnesAreNot)
{
    S4850Section section;
    EXPECT_FALSE(HoldsEnteredQuantities(section.data));  // no points
    section.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    EXPECT_FALSE(HoldsEnteredQuantities(section.data));  // a run's points
    section.data.StoreImportedPoints(true, {0.1, 0.2}, {20.0, 30.0});
    EXPECT_TRUE(HoldsEnteredQuantities(section.data));
    const SPointQuantities read = ReadPointQuantities(section.data);
    EXPECT_EQ(read.relative, (std::vector<double>{0.1, 0.2}));
    EXPECT_EQ(read.adsorbed, (std::vector<double>{20.0, 30.0}));
}

struct SChangeCase {
    const char* name;
    std::vector<double> before;
    std::vector<double> after;
    std::size_t changed;
    std::size_t index;
};

void PrintTo(const SChangeCase& c, std::ostream* out) { *out << c.name; }

class QuantityChangeTest : public ::testing::TestWithParam<SChangeCase> {};

TEST_P(QuantityChangeTest, CountsTheChangedAndNamesTheLargest)
{
    const SChangeCase& c = GetParam();
    const SPointQuantities before{std::vector<double>(c.before.size(), 0.5), c.before, {}};
    const SPointQuantities after{std::vector<double>(c.after.size(), 0.5), c.after, {}};
    const SQuantityChange change = FindQuantityChange(before, after);
    EXPECT_EQ(change.changed, c.changed);
    if (c.changed > 0 && c.before.size() == c.after.size()) {
        EXPECT_EQ(change.index, c.index);
        EXPECT_EQ(change.before, c.before[c.index]);
        if (std::isnan(c.after[c.index]))
            EXPECT_TRUE(std::isnan(change.after));
        else
            EXPECT_EQ(change.after, c.after[c.index]);
        EXPECT_EQ(change.relative, 0.5);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entered, QuantityChangeTest,
    ::testing::Values(SChangeCase{"Same", {20.0, 88.9398}, {20.0, 88.9398}, 0, 0},
                      // A completed dose reduces back within rounding: no change.
                      SChangeCase{"Rounding", {88.9398}, {88.9398 * (1 + 1e-12)}, 0, 0},
                      SChangeCase{"TheLargestNamed", {20.0, 88.9398, 95.0}, {19.0, 47.1, 95.0}, 2, 1},
                      SChangeCase{"ToNotANumber", {20.0, 30.0}, {20.5, std::numeric_limits<double>::quiet_NaN()}, 2, 1},
                      SChangeCase{"OtherCount", {20.0}, {20.0, 30.0}, 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EnteredQuantitiesTest, TheQuestionNamesWhatBecomesOfThem)
{
    SQuantityChange change;
    change.changed = 7;
    change.relative = 0.9;
    change.before = 88.9398;
    change.after = 47.12346;
    const CUnitsTypeList unit(GasAmountAdsorbed_T::Instance());
    const std::string label = GetBaseUnits().GetLabel(unit, false).ToUtf8();
    EXPECT_EQ(RecomputeQuantitiesQuestion(change).ToUtf8(),
              "This change recomputes 7 of the quantities adsorbed that were imported or typed: they were completed "
              "with the free space, gas correction and sample mass used until now. At p/p\u00b0 0.9000, 88.9398 " +
                  label + " becomes 47.1235 " + label +
                  ".\n\nRecompute the quantities? No keeps them and the settings as they were.");
}

// A p°, a temperature or a pressure correction moves the relative pressures the user
// imported: they count apart from the quantities, the largest named.
TEST(EnteredQuantitiesTest, RelativePressuresThatMoveAreCountedApart)
{
    const SPointQuantities before{{0.1, 0.5, 0.9}, {40.0, 70.0, 88.9398}, {}};
    const SPointQuantities after{{0.1 * (1 + 1e-12), 0.52, 0.95}, {40.0, 70.0, 88.9398}, {}};
    const SQuantityChange change = FindQuantityChange(before, after);
    EXPECT_EQ(change.changed, 0u);
    EXPECT_EQ(change.relativeChanged, 2u);
    EXPECT_EQ(change.relativeBefore, 0.9);
    EXPECT_EQ(change.relativeAfter, 0.95);
}

TEST(EnteredQuantitiesTest, TheQuestionNamesTheRelativePressuresToo)
{
    SQuantityChange change;
    change.relativeChanged = 3;
    change.relativeBefore = 0.9;
    change.relativeAfter = 0.97714;
    EXPECT_EQ(RecomputeQuantitiesQuestion(change).ToUtf8(),
              "This change recomputes 3 of the relative pressures that were imported or typed: they were completed "
              "with the p\u00b0, temperature and pressure correction used until now. p/p\u00b0 0.9000 becomes 0.9771."
              "\n\nRecompute the relative pressures? No keeps them and the settings as they were.");

    change.changed = 2;
    change.relative = 0.5;
    change.before = 70.0;
    change.after = 71.25;
    const CUnitsTypeList unit(GasAmountAdsorbed_T::Instance());
    const std::string label = GetBaseUnits().GetLabel(unit, false).ToUtf8();
    EXPECT_EQ(RecomputeQuantitiesQuestion(change).ToUtf8(),
              "This change recomputes 2 of the quantities adsorbed and 3 of the relative pressures that were imported "
              "or typed: they were completed with the p\u00b0, temperature, pressure correction, free space, gas "
              "correction and sample mass used until now. At p/p\u00b0 0.5000, 70.0000 " +
                  label + " becomes 71.2500 " + label +
                  "; p/p\u00b0 0.9000 becomes 0.9771.\n\nRecompute them? No keeps them and the settings as they were.");

    // A small relative pressure keeps four significant digits (a pressure correction moves
    // the lowest ones most).
    change.changed = 0;
    change.relativeBefore = 0.0001;
    change.relativeAfter = 0.0000585;
    const std::string small = RecomputeQuantitiesQuestion(change).ToUtf8();
    EXPECT_NE(small.find(" p/p\u00b0 0.0001000 becomes 0.00005850."), std::string::npos) << small;
}

// The isotherm's smoothing reads the low pressures off a smoothed curve and leaves their
// relative pressures: those pressures count apart; a pressure that moves with its relative
// pressure (a pressure correction) is told by the relative pressure and not counted again.
TEST(EnteredQuantitiesTest, PressuresThatMoveApartFromTheirRelativePressuresAreCountedApart)
{
    const SPointQuantities before{{0.01, 0.07, 0.08, 0.5}, {5.0, 35.0, 40.0, 80.0}, {7.6, 53.2, 60.8, 380.0}};
    SPointQuantities after = before;
    after.pressure = {7.6 * 0.9999996, 53.2 * 0.9999996, 60.8 * (1 + 1e-12), 390.0};
    after.relative[3] = 390.0 / 760.0;
    const SQuantityChange change = FindQuantityChange(before, after);
    EXPECT_EQ(change.changed, 0u);
    EXPECT_EQ(change.relativeChanged, 1u);
    EXPECT_EQ(change.pressureChanged, 2u);
    EXPECT_EQ(change.pressureRelative, 0.07);
    EXPECT_EQ(change.pressureBefore, 53.2);
    EXPECT_EQ(change.pressureAfter, 53.2 * 0.9999996);
}

// The pressures are shown in the unit of pressures with four decimals, or as many more as
// tell before and after apart: a smoothing moves them by parts in ten million.
TEST(EnteredQuantitiesTest, TheQuestionNamesThePressuresThatMove)
{
    const CBaseUnits& units = GetBaseUnits();
    const CUnitsTypeList pressureUnit(GasPressure_T::Instance());
    // Worked out in the unit shown: 53.2 and 53.19997872 of it.
    const double before = units.FromDisplay(53.2, pressureUnit);
    const double after = units.FromDisplay(53.19997872, pressureUnit);
    const std::string pressureLabel = units.GetLabel(pressureUnit, false).ToUtf8();
    SQuantityChange change;
    change.pressureChanged = 7;
    change.pressureRelative = 0.07;
    change.pressureBefore = before;
    change.pressureAfter = after;
    EXPECT_EQ(RecomputeQuantitiesQuestion(change).ToUtf8(),
              "This change recomputes 7 of the pressures that were imported or typed: the smoothing of the isotherm "
              "reads the low pressures off a smoothed curve, and without it they are the pressures entered. At "
              "p/p\u00b0 0.07000, 53.20000 " +
                  pressureLabel + " becomes 53.19998 " + pressureLabel +
                  ".\n\nRecompute the pressures? No keeps them and the settings as they were.");

    // With quantities or relative pressures moved as well, all three are counted.
    change.changed = 2;
    change.relativeChanged = 3;
    change.pressureBefore = units.FromDisplay(10.0, pressureUnit);
    change.pressureAfter = units.FromDisplay(12.5, pressureUnit);
    EXPECT_EQ(RecomputeQuantitiesQuestion(change).ToUtf8(),
              "This change recomputes 2 of the quantities adsorbed, 3 of the relative pressures and 7 of the "
              "pressures that were imported or typed: they were completed with the p\u00b0, temperature, pressure "
              "correction, free space, gas correction and sample mass used until now, and the smoothing of the "
              "isotherm reads the low pressures off a smoothed curve. At p/p\u00b0 0.07000, 10.0000 " +
                  pressureLabel + " becomes 12.5000 " + pressureLabel +
                  ".\n\nRecompute them? No keeps them and the settings as they were.");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
