/*
 * Checks quantity values, which pair a number with a formatter that gives its range, default and
 * text form. The tests follow a value from its default through setting, typed text, assignment and
 * copying, and then through tables written to a stream and read back. The fixture restores the
 * default units around each test, so the expected texts do not depend on choices made elsewhere.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "core/data/DynamicTable.h"
#include "core/quantities/FormattedNumeric.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Str.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"

namespace VESTRA_TEST_FILE {

using FormattedNumericTest = ActiveUnitsTest;

TEST_F(FormattedNumericTest, NewValuesStartAtTheirDefault)
{
    const DPressureRel relative;
    EXPECT_EQ(relative.GetValue(), 1.0);
    EXPECT_EQ(relative.GetFormatter().GetMinimum(), 0.0);
    EXPECT_EQ(relative.GetFormatter().GetMaximum(), 1.0);
    EXPECT_EQ(relative.GetText().Text(), u"1.000000000");

    const DSampleMass mass;
    EXPECT_EQ(mass.GetValue(), 1.0);
    EXPECT_EQ(mass.GetFormatter().GetMinimum(), 0.0001);
    EXPECT_EQ(mass.GetFormatter().GetMaximum(), 999.9999);
    // Every value of a type shares the one static formatter.
    EXPECT_EQ(&mass.GetFormatter(), &DSampleMass().GetFormatter());
    EXPECT_EQ(&mass.GetFormatter(), &DSampleMass::StaticFormatter());

    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // GetText pads the number with a leading blank, while GetSecondText gives the same number
    // without it.
    EXPECT_EQ(DVacuumLevel().GetText().Text(), u" 5.0e-02");
    EXPECT_EQ(DVacuumLevel().GetSecondText().Text(), u"5.0e-02");
}

// The range is judged by the number as shown, not as stored. 999.99994 lies above the maximum but
// shows 999.9999, so exactly 999.9999 is held; 999.99996 rounds to 1000.0000 and is kept as it is.
// GetValue may therefore lie outside the limits, and callers must not rely on the range.
TEST_F(FormattedNumericTest, SetValueSnapsOnlyWhatDisplaysInRange)
{
    DSampleMass mass;  // 0.0001 to 999.9999, four decimals
    struct Case { double set; double held; };
    const Case cases[] = {
        {0.00006, 0.0001},      // shows 0.0001: held to the exact limit
        {0.00004, 0.00004},     // shows 0.0000: outside, kept for the field to report
        {999.99994, 999.9999},
        {999.99996, 999.99996}, // shows 1000.0000
        {1000.5, 1000.5},
        {12.25, 12.25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mass.SetValue(c.set), c.held) << c.set;
        EXPECT_EQ(mass.GetValue(), c.held) << c.set;
    }
    mass = 0.00006;  // assignment stores the same way
    EXPECT_EQ(static_cast<double>(mass), 0.0001);
}

TEST_F(FormattedNumericTest, SetFromTextKeepsTheValueOnBadText)
{
    // In German text the comma is the decimal sign and the dot groups thousands, so "5.000" below
    // means five thousand.
    USE_THREAD_LOCALE(german, "de_DE.UTF-8");
    DSampleMass mass;
    EXPECT_EQ(mass.SetFromText(CStr(L"2,5")), 2.5);
    // Each refused text leaves the 2.5 stored above and returns it. The list includes forms that
    // C's strtod accepts, such as nan, inf and 0x10, and a number too large for a double.
    for (const wchar_t* bad : {L"abc", L"2,5 g", L"nan", L"inf", L"1e999", L",", L"0x10"}) {
        EXPECT_EQ(mass.SetFromText(CStr(bad)), 2.5) << CStr(bad);
        EXPECT_TRUE(std::isfinite(mass.GetValue()));
    }
    // A typed value that shows outside the range is stored as typed; the field refuses it.
    EXPECT_EQ(mass.SetFromText(CStr(L"5.000")), 5000.0);
    // Typed text is held to the limit in the same way as SetValue: 0.00006 shows as 0.0001, the
    // minimum.
    EXPECT_EQ(mass.SetFromText(CStr(L"0,00006")), 0.0001);
}

TEST_F(FormattedNumericTest, GenericZeroTakesAnyPositiveDouble)
{
    DGeneric0 any;  // from the smallest normal double to the largest
    EXPECT_EQ(any.SetFromText(CStr(L"1e300")), 1e300);
    EXPECT_EQ(any.SetFromText(CStr(L"0.5")), 0.5);
    EXPECT_EQ(any.SetFromText(CStr(L"1e-300")), 1e-300);
    EXPECT_EQ(any.SetValue(1.7976931348623157e308), 1.7976931348623157e308);
    // The expected number is the one stored by the line before, so these two lines must stay in
    // this order.
    EXPECT_EQ(any.SetFromText(CStr(L"1e309")), 1.7976931348623157e308);  // too large: refused
}

TEST_F(FormattedNumericTest, AssigningAnotherTypeTakesItsNumberOnly)
{
    DPressureAbs pressure;
    const DPressureRel relative;
    // Only the 1.0 crosses over, the default of DPressureRel; the target keeps its own formatter
    // and with it its own range and units.
    pressure = relative;
    EXPECT_EQ(&pressure.GetFormatter(), &DPressureAbs::StaticFormatter());
    EXPECT_EQ(pressure.GetValue(), 1.0);
    DPressureAbs other;
    other = pressure;
    EXPECT_EQ(other.GetValue(), 1.0);
}

TEST_F(FormattedNumericTest, CopiesCarryTheFormatterOfTheValueCopied)
{
    // Values refer to this formatter by address, and so do their copies. It has to outlive them,
    // which it does here by being declared first.
    TFormatter<double> scriptFormatter(0, 500, 55.845, FixedFormat(8, 3), FixedFormat(0, 3));
    const DAtomicWeight iron(scriptFormatter);
    EXPECT_EQ(iron.GetValue(), 55.845);
    const DAtomicWeight copy(iron);
    EXPECT_EQ(&copy.GetFormatter(), &scriptFormatter);
    EXPECT_EQ(copy.GetValue(), 55.845);

    TFormatter<short>& atoms = IMetalAtoms::StaticFormatter();
    EXPECT_EQ(atoms.GetMaximum(), 99);
    EXPECT_EQ(atoms.GetStoredFormat().width, 2);
    IMetalAtoms count(atoms, 3);
    const IMetalAtoms countCopy = count;
    EXPECT_EQ(countCopy.GetValue(), 3);
    // The stored format's width of 2 puts one blank before the single digit.
    EXPECT_EQ(countCopy.GetText().Text(), u" 3");
}

namespace {

// Gives the double's eight bytes with the lowest first, whatever the byte order of the machine.
// 0.25 becomes six zero bytes, then D0 and 3F.
std::string Bytes(double value)
{
    std::string bytes(8, '\0');
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    for (int i = 0; i < 8; ++i)
        bytes[static_cast<std::size_t>(i)] = static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
}

}  // namespace

TEST_F(FormattedNumericTest, StoredTableImages)
{
    TDynamicTable<DPressureRel> table;
    table.SetSize(2);
    table[0].SetRawValue(0.25);
    table[1].SetRawValue(0.5);
    std::stringstream stream;
    ASSERT_NE(table.Write(stream), 0);
    const std::string stored = stream.str();
    // Three bytes of version and count and the 24-byte image of the default element make 27. Two
    // elements of 24 bytes bring the table to 75.
    ASSERT_EQ(stored.size(), 27u + 24u * 2u);
    EXPECT_EQ(stored.size(), table.GetStoredSize());
    // version, count, then images with the value at offset 16: the default element first.
    EXPECT_EQ(stored.substr(0, 3), std::string("\x01\x02\x00", 3));
    EXPECT_EQ(stored.substr(3 + 16, 8), Bytes(1.0));
    EXPECT_EQ(stored.substr(27 + 16, 8), Bytes(0.25));
    EXPECT_EQ(stored.substr(51 + 16, 8), Bytes(0.5));

    // Reading ignores the first 16 bytes of an image and keeps each element's formatter.
    std::string changed = stored;
    // Overwrites the part of the first element's image that lies before its value; the value
    // itself, at 27 + 16, stays intact.
    changed.replace(27, 16, std::string(16, '\x5A'));
    std::stringstream in(changed);
    TDynamicTable<DPressureRel> read;
    ASSERT_NE(read.Read(in), 0);
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read[0].GetValue(), 0.25);
    EXPECT_EQ(read[1].GetValue(), 0.5);
    EXPECT_EQ(&read[0].GetFormatter(), &DPressureRel::StaticFormatter());

    // A truncated table is refused.
    std::stringstream truncated(stored.substr(0, stored.size() - 5));
    TDynamicTable<DPressureRel> partial;
    EXPECT_EQ(partial.Read(truncated), 0);
}

TEST_F(FormattedNumericTest, SixteenBitTableImages)
{
    TDynamicTable<UISoakTime> table;
    table.SetSize(1);
    table[0].SetRawValue(0x1234);
    std::stringstream stream;
    ASSERT_NE(table.Write(stream), 0);
    const std::string stored = stream.str();
    ASSERT_EQ(stored.size(), 27u + 24u);
    // A 16-bit value still takes eight bytes in the image: 34 and 12, lowest first, then six zero
    // bytes.
    EXPECT_EQ(stored.substr(27 + 16, 8), std::string("\x34\x12\0\0\0\0\0\0", 8));
    std::stringstream in(stored);
    TDynamicTable<UISoakTime> read;
    ASSERT_NE(read.Read(in), 0);
    EXPECT_EQ(read[0].GetValue(), 0x1234);
    // The default element is stored as well and comes back with its own value, apart from the
    // 0x1234 of the element.
    EXPECT_EQ(read.GetDefaultElement().GetValue(), 10);
}

}  // namespace VESTRA_TEST_FILE
