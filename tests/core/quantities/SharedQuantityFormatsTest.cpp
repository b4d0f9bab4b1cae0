// The formatters of the quantity types that samples, conditions, isotherm data,
// reports, calibrations, degassing stations and the analyser's manual-control
// views share: unit type, range, default, and the field and report formats of each.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "core/quantities/NumberFormat.h"
#include "core/quantities/QuantityCatalogue.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

namespace {

// Expected properties of one quantity type. The two function pointers delay the work: filling a
// row neither fetches the formatter nor makes a quantity; both happen when the test loop calls
// them.
struct FormatCase {
    const char* name;
    TFormatter<double>& (*formatter)();
    double (*newValue)();           // the value a new quantity of the type holds
    const CUnitsType* unit;         // null: dimensionless
    // CASE and its rows fill the struct by position, so a change of member order has to be matched
    // there; two exchanged doubles would still compile.
    double minimum;
    double maximum;
    double defaultValue;
    // Counts the whole field, decimal point included: DSampleMass has 8 with 4 decimals, just
    // enough for 999.9999.
    int width;
    int decimals;
};

// The smallest positive normal double, about 2.2e-308, not the most negative one, which lowest()
// would give.
constexpr double kSmallest = std::numeric_limits<double>::min();
constexpr double kLargest = std::numeric_limits<double>::max();

// The type's name is also kept as text, since the test finds the catalogue entry by it. The lambda
// captures nothing and so converts to the plain function pointer of newValue.
#define CASE(Name, unit, ...) \
    FormatCase { #Name, &Name::StaticFormatter, [] { return Name().GetValue(); }, unit, __VA_ARGS__ }

// Made on first use: unit types are not to be made during static initialisation.
const std::vector<FormatCase>& Cases()
{
    const CUnitsType* const none = nullptr;
    const CUnitsType* const relative = &GasRelativePressure_T::Instance();
    const CUnitsType* const pressure = &GasPressure_T::Instance();
    const CUnitsType* const internalC = &AbsTempInternalC_T::Instance();
    const CUnitsType* const vacuum = &GasVacLevel_T::Instance();
    // Filled on the first call and then reused. Rows hold the addresses of the unit types, not
    // copies, so the objects that Instance() refers to have to live as long as the table.
    static const std::vector<FormatCase> cases = {
        CASE(DPressureRel, relative, 0, 1, 1, 11, 9),
        CASE(DPoPress, pressure, 0.1, 999999, 760, 10, 3),
        CASE(DPressureAbsFull, pressure, 0, 380000, 760, 6, 0),
        CASE(DServoTarget, pressure, 0, 1000, 760, 6, 1),
        CASE(DServoTarget3, pressure, 0, 1000, 760, 8, 3),
        CASE(DPressure0, pressure, 0, 1000, 0, 4, 0),
        CASE(DPressure1, pressure, 0, 1000, 0, 6, 1),
        CASE(DPressure2, pressure, 0, 1000, 0, 7, 2),
        CASE(DPressure3, pressure, 0, 1000, 0, 8, 3),
        CASE(DPressure4, pressure, 0, 1000, 0, 9, 4),
        CASE(DPressure5, pressure, 0, 1000, 0, 10, 5),
        CASE(DVolAds1, &GasAmountAdsorbedAbs_T::Instance(), 0, 1000, 0, 6, 1),
        CASE(DSampleMass, &Mass_T::Instance(), 0.0001, 999.9999, 1, 8, 4),
        CASE(DSampleDensity, &Density_T::Instance(), 0, 99.999, 1, 6, 3),
        CASE(DPsatTemperature, &AbsAnlTemp_T::Instance(), 0, 999, 0, 6, 2),
        CASE(DDegasHeaterTemp, internalC, 20, 999.9, 30, 3, 0),
        CASE(DVaporTemperature, internalC, 20, 43, 43, 4, 1),
        CASE(DVacSet, vacuum, 1, 500, 10, 3, 0),
        CASE(DKTCalVac, vacuum, 1, 30, 1, 2, 0),
        CASE(DThermalConductivity, none, 0.01, 100, 1, 6, 2),
        CASE(DVaporParamA, none, 0, 9999.9999, 0, 9, 4),
        CASE(DVaporParamB, none, 0, 9999.9999, 0, 9, 4),
        CASE(DVaporParamC, none, -400, 0, 0, 9, 4),
        CASE(DNSigma, none, 0, 9, 3, 3, 1),
        CASE(DGeneric0, none, kSmallest, kLargest, 0, 12, 0),
        CASE(DGeneric1, none, kSmallest, kLargest, 0, 12, 1),
        CASE(DGeneric4, none, kSmallest, kLargest, 0, 12, 4),
        CASE(DGeneric6, none, kSmallest, kLargest, 0, 12, 6),
        // The manual-control and readings types.
        CASE(DMC1000Torr, pressure, 0, 1000, 0, 7, 2),
        CASE(DMC10Torr, pressure, 0, 10, 0, 7, 4),
        CASE(DMC1Torr, pressure, 0, 1, 0, 7, 5),
        CASE(DMC100mTorr, pressure, 0, 0.1, 0, 8, 6),
        CASE(DMCManTemp, &AbsTemp_T::Instance(), 0, 50, 25, 5, 2),
        CASE(DMCVacLevel, vacuum, 1, 1000, 3, 4, 0),
        CASE(DMCServoTarget, pressure, 0, 925, 760, 5, 1),
        CASE(DMCServoTarget0, pressure, 0, 925, 760, 3, 0),
        CASE(DHeaterRate, &AbsTempRate_T::Instance(), 0.1, 10, 5, 4, 1),
        CASE(DKTTempTarget, internalC, 20, 450, 30, 3, 0),
        CASE(DTargetPress1, pressure, 0, 1050, 925, 7, 1),
    };
    return cases;
}

#undef CASE

}  // namespace

using SharedQuantityFormatsTest = ActiveUnitsTest;

// Goes through the table and compares the numbers without tolerance: a limit such as 999.9999 has
// to be the very double that the literal gives.
TEST_F(SharedQuantityFormatsTest, UnitRangeDefaultAndFormatsOfEachType)
{
    BuildQuantityFormatters();
    for (const FormatCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        const TFormatter<double>& f = c.formatter();
        EXPECT_EQ(f.GetMinimum(), c.minimum);
        EXPECT_EQ(f.GetMaximum(), c.maximum);
        EXPECT_EQ(f.GetDefault(), c.defaultValue);
        EXPECT_EQ(c.newValue(), c.defaultValue);

        // Made by the start-up call with the rest of the catalogue.
        const auto catalogue = GetDoubleQuantityTypes();
        const auto entry = std::find_if(catalogue.begin(), catalogue.end(),
                                        [&](const auto& type) { return std::string_view(type.name) == c.name; });
        // Stops the test when the name is not in the catalogue, since the next line dereferences
        // the iterator; rows after this one are then not checked.
        ASSERT_NE(entry, catalogue.end());
        // Compares addresses: the catalogue has to hand out the same formatter object as
        // StaticFormatter(), not an equal one.
        EXPECT_EQ(&entry->formatter(), &f);

        if (c.unit == nullptr) {
            EXPECT_FALSE(f.HasUnits());
        } else {
            ASSERT_EQ(f.GetUnits().GetCount(), 1);
            EXPECT_TRUE(*f.GetUnits().begin() == *c.unit);
        }

        // The field format, and the edit (report) format: no width, the same decimals.
        EXPECT_EQ(f.GetStoredFormat(), FixedFormat(c.width, c.decimals));
        EXPECT_EQ(f.GetStoredSecondFormat(), FixedFormat(0, c.decimals));
    }
}

// Shows how the stored formats turn into text: Format() pads to the field width, FormatSecond()
// uses width 0 and so adds no spaces.
TEST_F(SharedQuantityFormatsTest, PressureWidthsAndDecimals)
{
    // Fixes the decimal point and the grouping comma of 380,000 whatever locale the machine runs
    // in. The macro may skip, which returns from the function, so it has to stand in the test body
    // itself.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(GasPressure_T::Instance(), 34);  // mmHg, the base unit
    struct Case {
        TFormatter<double>& (*formatter)();
        double value;
        const char16_t* field;
        const char16_t* report;
    };
    // With width 8, 760.000 has seven characters and gets one space; with width 10, 0.50000 gets
    // three. 380,000 is seven characters in a width of 6: the field grows rather than cut a digit.
    const Case cases[] = {
        {&DPressure3::StaticFormatter, 760, u" 760.000", u"760.000"},
        {&DPressure0::StaticFormatter, 760, u" 760", u"760"},
        {&DPressure5::StaticFormatter, 0.5, u"   0.50000", u"0.50000"},
        {&DServoTarget::StaticFormatter, 760, u" 760.0", u"760.0"},
        {&DPressureAbsFull::StaticFormatter, 380000, u"380,000", u"380,000"},
    };
    for (const Case& c : cases) {
        const TFormatter<double>& f = c.formatter();
        EXPECT_EQ(f.Format(c.value).Text(), c.field) << c.value;
        EXPECT_EQ(f.FormatSecond(c.value).Text(), c.report) << c.value;
    }
}

TEST_F(SharedQuantityFormatsTest, DimensionlessTypesShowNoUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    EXPECT_TRUE(DNSigma().GetUnitText().IsEmpty());
    EXPECT_EQ(DNSigma().GetText().Text(), u"3.0");
    // A negative value gets one more place for its sign.
    EXPECT_EQ(DVaporParamC::StaticFormatter().Format(-400).Text(), u" -400.0000");
    // Width 12 leaves five spaces before the seven characters of 12.5000; no place is added for a
    // sign here.
    EXPECT_EQ(DGeneric4::StaticFormatter().Format(12.5).Text(), u"     12.5000");
}

}  // namespace VESTRA_TEST_FILE
