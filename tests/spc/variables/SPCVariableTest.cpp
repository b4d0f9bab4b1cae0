/*
 * Checks a single SPC variable, an id with two parameters: its 18-byte record, cloning, matching
 * and the quantity that belongs to the id. Most behaviour depends on whether the id is in the
 * known range 100 to 156 of the gas class; the base class knows no ids and serves as the contrast.
 * The last test covers the formatters behind those quantities, with their limits, defaults and
 * number formats.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/quantities/NumberFormat.h"
#include "core/quantities/QuantityTypes.h"
#include "core/units/UnitsTypeList.h"
#include "spc/variables/GasLibSPCVariable.h"
#include "spc/variables/SPCFormatters.h"
#include "tests/support/Bytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes to a binary stream so that no byte is translated on the way; a failed write is reported
// but does not stop the test.
std::string Stored(const CBaseDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(record.Write(out));
    return out.str();
}

TEST(SPCVariable, NewVariableIsTheEmptyOne)
{
    const CBaseSPCVariable variable;
    EXPECT_EQ(variable.GetId(), 0);
    EXPECT_EQ(variable.GetFirstParam(), 0.0);
    EXPECT_EQ(variable.GetSecondParam(), 0.0);
}

TEST(SPCVariable, StoredFormIsIdAndTwoDoublesLittleEndian)
{
    const CGasLibSPCVariable variable(108, 1.0, -2.0);
    // Low byte first: 108 is 0x006C and gives 6C 00, and the double 1.0, 0x3FF0000000000000, ends
    // in F0 3F. No padding follows the id, so the size is 2 + 8 + 8 = 18.
    const std::string expected = Bytes({0x6C, 0x00,                                       // 108
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F,   // 1.0
                                        0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xC0}); // -2.0
    EXPECT_EQ(Stored(variable), expected);
    EXPECT_EQ(variable.GetStoredSize(), 18u);

    // Reads the hand-written bytes rather than written output, so an error made alike in Write and
    // Read cannot hide.
    CGasLibSPCVariable read;
    std::istringstream in(expected, std::ios::binary);
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetId(), 108);
    EXPECT_EQ(read.GetFirstParam(), 1.0);
    EXPECT_EQ(read.GetSecondParam(), -2.0);
}

TEST(SPCVariable, NegativeIdIsStoredSigned)
{
    const CBaseSPCVariable variable(-2, 0.0, 0.0);
    // -2 as a signed 16-bit number is 0xFFFE, stored as FE FF.
    EXPECT_EQ(Stored(variable).substr(0, 2), Bytes({0xFE, 0xFF}));
}

TEST(SPCVariable, ShortRecordGivesTheEmptyVariable)
{
    // Starts with values other than zero, so the zeros below must come from the failed read.
    CGasLibSPCVariable variable(120, 3.0, 4.0);
    // With 17 of 18 bytes the id and the first parameter are complete. They must still not be
    // kept: a record is taken whole or the variable becomes empty.
    std::istringstream in(Stored(CGasLibSPCVariable(108, 1.0, 2.0)).substr(0, 17), std::ios::binary);
    EXPECT_FALSE(variable.Read(in));
    EXPECT_EQ(variable.GetId(), 0);
    EXPECT_EQ(variable.GetFirstParam(), 0.0);
}

TEST(SPCVariable, CloneKeepsClassAndMembers)
{
    const CGasLibSPCVariable gas(130, 0.5, 0.25);
    const auto gasCopy = gas.Clone();
    // Clone is called for its result through the base type, so the class has to be checked at run
    // time.
    EXPECT_NE(dynamic_cast<CGasLibSPCVariable*>(gasCopy.get()), nullptr);
    EXPECT_EQ(gasCopy->GetId(), 130);
    EXPECT_EQ(gasCopy->GetFirstParam(), 0.5);
    EXPECT_EQ(gasCopy->GetSecondParam(), 0.25);

    // The source is a temporary that is gone after this statement; the copy has to stand on its
    // own.
    const auto baseCopy = CBaseSPCVariable(130, 0.5, 0.25).Clone();
    EXPECT_EQ(dynamic_cast<CGasLibSPCVariable*>(baseCopy.get()), nullptr);
}

// Two variables of the same class and whether they match. The flag chooses the gas class or the
// base class for both sides.
struct MatchCase {
    const char* name;
    bool gasLib;
    std::int16_t id1;
    double a1, b1;
    std::int16_t id2;
    double a2, b2;
    bool matches;
};

TEST(SPCVariable, Matching)
{
    // Parameters count only for ids the class knows. So 108 with 1.0 against 1.5 differs, while
    // 200 matches on the id alone although 1.0 and 9.0 differ, and two empty variables match
    // whatever their parameters. Known parameters are compared as numbers, not as stored bytes,
    // since 0.0 and -0.0 match.
    const MatchCase cases[] = {
        {"known id, same parameters", true, 108, 1.0, 2.0, 108, 1.0, 2.0, true},
        {"known id, first parameter differs", true, 108, 1.0, 2.0, 108, 1.5, 2.0, false},
        {"known id, second parameter differs", true, 108, 1.0, 2.0, 108, 1.0, 2.5, false},
        {"different ids", true, 108, 0.0, 0.0, 109, 0.0, 0.0, false},
        {"empty variables, different parameters", true, 0, 1.0, 2.0, 0, 3.0, 4.0, true},
        {"empty against known id", true, 0, 0.0, 0.0, 100, 0.0, 0.0, false},
        {"id outside the family matches on the id", true, 200, 1.0, 0.0, 200, 9.0, 0.0, true},
        {"first and last known ids", true, 156, 1.0, 0.0, 156, 1.0, 0.0, true},
        {"base class ignores parameters", false, 108, 1.0, 2.0, 108, 5.0, 6.0, true},
        {"negative zero equals zero", true, 100, 0.0, -0.0, 100, -0.0, 0.0, true},
    };
    for (const MatchCase& c : cases) {
        std::unique_ptr<CBaseSPCVariable> left;
        std::unique_ptr<CBaseSPCVariable> right;
        if (c.gasLib) {
            left = std::make_unique<CGasLibSPCVariable>(c.id1, c.a1, c.b1);
            right = std::make_unique<CGasLibSPCVariable>(c.id2, c.a2, c.b2);
        } else {
            left = std::make_unique<CBaseSPCVariable>(c.id1, c.a1, c.b1);
            right = std::make_unique<CBaseSPCVariable>(c.id2, c.a2, c.b2);
        }
        EXPECT_EQ(left->Matches(*right), c.matches) << c.name;
        // Matching has to be symmetric, so each case is also run with the sides exchanged.
        EXPECT_EQ(right->Matches(*left), c.matches) << c.name << " (reversed)";
    }
}

TEST(SPCVariable, KnownIdsAreTheGasAdsorptionRange)
{
    // 99 and 157 lie directly outside the range, and 100 and 156 below are its ends, so a limit
    // that is off by one shows up.
    for (int id : {-1, 0, 99, 157, 200})
        EXPECT_FALSE(CGasLibSPCVariable(static_cast<std::int16_t>(id), 0, 0).IsKnownId()) << id;
    for (int id : {100, 128, 156})
        EXPECT_TRUE(CGasLibSPCVariable(static_cast<std::int16_t>(id), 0, 0).IsKnownId()) << id;
    // An id the gas class knows is still unknown to the base class.
    EXPECT_FALSE(CBaseSPCVariable(108, 0, 0).IsKnownId());
}

TEST(SPCVariable, QuantityFollowsTheId)
{
    struct Case {
        int id;
        TFormatter<double>* formatter;
    };
    // Samples the id groups at several of their members and just outside both ends. Ids without a
    // quantity get the formatter of the empty variable, never a null one.
    const Case cases[] = {
        {100, &DSampleMass::StaticFormatter()},         {101, &DFreespaceVolume::StaticFormatter()},
        {106, &DPressureAbs::StaticFormatter()},        {108, &DSurfaceArea::StaticFormatter()},
        {119, &SPCConstantFormatter()},                 {121, &SPCCorrelationFormatter()},
        {125, &DPoreSize::StaticFormatter()},           {127, &SPCMicroporeAreaFormatter()},
        {130, &DMonolayerCapacity::StaticFormatter()},  {132, &SPCMicroporeVolumeFormatter()},
        {135, &DFreespaceVolume::StaticFormatter()},    {139, &DDFTPoreVolume::StaticFormatter()},
        {143, &SPCUserValueFormatter()},                {146, &DNanoparticleSize::StaticFormatter()},
        {153, &DLength::StaticFormatter()},             {156, &DDFTPoreVolume::StaticFormatter()},
        {0, &EmptySPCVariableFormatter()},              {99, &EmptySPCVariableFormatter()},
        {157, &EmptySPCVariableFormatter()},
    };
    for (const Case& c : cases) {
        const TFormattedNumeric<double> quantity = CGasLibSPCVariable(static_cast<std::int16_t>(c.id), 0, 0).GetQuantity();
        // Compared by address: the quantity must refer to the shared formatter itself, not to an
        // equal copy.
        EXPECT_EQ(&quantity.GetFormatter(), c.formatter) << c.id;
        // The value starts at the formatter's default, not at the variable's parameters. For id
        // 119 that is 760.0 although both parameters are 0.
        EXPECT_EQ(quantity.GetValue(), c.formatter->GetDefault()) << c.id;
    }
    // The base class gives the empty variable's formatter even for 108.
    EXPECT_EQ(&CBaseSPCVariable(108, 0, 0).GetQuantity().GetFormatter(), &EmptySPCVariableFormatter());
}

TEST(SPCFormatters, RangesDefaultsAndFormats)
{
    struct Case {
        const char* name;
        TFormatter<double>& formatter;
        double minimum, maximum, defaultValue;
        SNumberFormat first, second;
        bool hasUnits;
    };
    // Called before the formatters are examined, ahead of the references taken in the table below.
    BuildSPCFormatters();
    // The two formats of a formatter are listed separately because they can differ, as for the
    // micropore area with 11 and 0 as the first number. The empty variable has 0.0 as minimum,
    // maximum and default, so it allows a single value.
    const Case cases[] = {
        {"constant", SPCConstantFormatter(), 1.0, 900.0, 760.0, FixedFormat(10, 6), FixedFormat(10, 6), false},
        {"correlation", SPCCorrelationFormatter(), 0.0, 9.9999999, 0.0, FixedFormat(9, 7), FixedFormat(9, 7), false},
        {"micropore area", SPCMicroporeAreaFormatter(), 1e-06, 9999.999999, 1.0, FixedFormat(11, 6),
         FixedFormat(0, 6), true},
        {"micropore volume", SPCMicroporeVolumeFormatter(), 0.0, 10.0, 0.0, FixedFormat(10, 4), FixedFormat(10, 4),
         true},
        {"user value", SPCUserValueFormatter(), 0.0, 10.0, 0.0, FixedFormat(10, 3), FixedFormat(10, 3), false},
        {"empty variable", EmptySPCVariableFormatter(), 0.0, 0.0, 0.0, FixedFormat(5, 1), FixedFormat(5, 1), false},
    };
    for (const Case& c : cases) {
        // Limits are compared exactly, so a limit such as 9.9999999 must be written with the same
        // digits in both places.
        EXPECT_EQ(c.formatter.GetMinimum(), c.minimum) << c.name;
        EXPECT_EQ(c.formatter.GetMaximum(), c.maximum) << c.name;
        EXPECT_EQ(c.formatter.GetDefault(), c.defaultValue) << c.name;
        EXPECT_EQ(c.formatter.GetStoredFormat(), c.first) << c.name;
        EXPECT_EQ(c.formatter.GetStoredSecondFormat(), c.second) << c.name;
        EXPECT_EQ(c.formatter.HasUnits(), c.hasUnits) << c.name;
    }
    // Having units is not enough: the first unit type of each of these two formatters must be the
    // expected one.
    EXPECT_EQ(SPCMicroporeAreaFormatter().GetUnits().begin()->GetTypeId(), 113);
    EXPECT_EQ(SPCMicroporeVolumeFormatter().GetUnits().begin()->GetTypeId(), 110);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
