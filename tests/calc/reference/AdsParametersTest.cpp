/*
 * Checks an eight-entry table of named value pairs, both as a container and in its stored byte
 * form. The helpers build the expected bytes without the table's own writer, while the default
 * tables are filled through SetEntry, so a change on either side shows up as a byte difference.
 * The tests then cover name matching, a full table, an older entry layout and input that ends
 * early or starts with a higher version byte.
 */
#include "calc/reference/AdsParameters.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>

namespace VESTRA_TEST_FILE {

namespace {

// Byte fixtures, built from the stored form by hand.
void Bytes(std::string& out, std::initializer_list<int> bytes)
{
    for (int b : bytes)
        out.push_back(static_cast<char>(b));
}

void Double(std::string& out, double value)
{
    char bytes[8];
    std::memcpy(bytes, &value, 8);  // the test hosts are little-endian
    out.append(bytes, 8);
}

// One entry: 0xE0, the CStr form (0xE0, u16 1, u32 byte count, UTF-16LE with its zero), two f64.
std::string Entry(const std::u16string& name, double v0, double v1)
{
    std::string out;
    Bytes(out, {0xE0, 0xE0, 0x01, 0x00});
    // The count is in bytes and includes the two-byte terminating zero: N2 gives 2 * 2 + 2 = 6,
    // while an empty name gives 0 and writes no terminator.
    const std::uint32_t count = name.empty() ? 0 : static_cast<std::uint32_t>(name.size() * 2 + 2);
    Bytes(out, {int(count & 0xFF), int(count >> 8 & 0xFF), 0, 0});
    if (!name.empty()) {
        for (char16_t c : name)
            Bytes(out, {c & 0xFF, c >> 8});
        Bytes(out, {0, 0});
    }
    Double(out, v0);
    Double(out, v1);
    return out;
}

std::string Stored(const AdsParameters& table)
{
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(table.Write(out));
    return out.str();
}

AdsParameters BjhDefaults()
{
    AdsParameters table;
    table.Reset();
    table.SetEntry(CStr(u"N2"), 9.53, 0);
    table.SetEntry(CStr(u"Ar"), 10.44, 0);
    return table;
}

AdsParameters DubininDefaults()
{
    AdsParameters table;
    table.Reset();
    table.SetEntry(CStr(u"N2"), 0.33, 0);
    table.SetEntry(CStr(u"Ar"), 0.267, 0);
    table.SetEntry(CStr(u"CO2"), 0.461, 0);
    return table;
}

// Sizes follow from the layout: an empty entry takes 8 + 16 = 24 bytes, so an empty table is 1 + 8
// * 24 = 193. N2 or Ar adds 6 bytes and CO2 adds 8, which gives 205 for the first default table
// and 213 for the second.
TEST(AdsParametersTest, StoredFormsOfTheEmptyAndTheDefaultTables)
{
    std::string empty(1, '\x01');
    for (int i = 0; i < 8; ++i)
        empty += Entry(u"", 0, 0);
    ASSERT_EQ(empty.size(), 193u);
    EXPECT_EQ(Stored(AdsParameters()), empty);
    EXPECT_EQ(AdsParameters().GetStoredSize(), 193u);

    std::string bjh(1, '\x01');
    bjh += Entry(u"N2", 9.53, 0) + Entry(u"Ar", 10.44, 0);
    for (int i = 0; i < 6; ++i)
        bjh += Entry(u"", 0, 0);
    EXPECT_EQ(bjh.size(), 205u);
    EXPECT_EQ(Stored(BjhDefaults()), bjh);
    EXPECT_EQ(BjhDefaults().GetStoredSize(), 205u);

    const AdsParameters dubinin = DubininDefaults();
    EXPECT_EQ(dubinin.GetStoredSize(), 213u);
    EXPECT_EQ(Stored(dubinin).size(), 213u);
    EXPECT_EQ(Stored(dubinin).substr(1, 92), Entry(u"N2", 0.33, 0) + Entry(u"Ar", 0.267, 0) + Entry(u"CO2", 0.461, 0));

    AdsParameters read;
    std::istringstream in(bjh, std::ios::binary);
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(read.GetEntry(0), AdsData(CStr(u"N2"), 9.53, 0));
    EXPECT_EQ(read.GetEntry(1), AdsData(CStr(u"Ar"), 10.44, 0));
    EXPECT_TRUE(read.GetEntry(2).IsFree());
}

TEST(AdsParametersTest, SetEntryMatchesNamesIgnoringCase)
{
    AdsParameters table = BjhDefaults();
    // SetEntry returns the entry it wrote, so the address shows that N2 was updated in place and
    // no second entry was taken.
    const AdsData& written = table.SetEntry(CStr(u"n2"), 9.6, 1.5);
    EXPECT_EQ(&written, &table.GetEntry(0));
    EXPECT_EQ(table.GetEntry(0).GetName(), CStr(u"n2"));  // the name as given replaces the stored one
    EXPECT_EQ(table.GetEntry(0).GetValue(0), 9.6);
    EXPECT_EQ(table.GetEntry(0).GetValue(1), 1.5);
    EXPECT_EQ(table.GetEntry(0).GetValue(3), 1.5);  // index modulo 2
    EXPECT_TRUE(table.GetEntry(2).IsFree());
}

// The search for the name has to cover the whole table before a free entry is used. Stopping at
// the hole in entry 1 would store Kr twice; CO2, which is absent, does fill that hole.
TEST(AdsParametersTest, AMatchBehindAFreeEntryIsUpdated)
{
    AdsParameters table;
    table.SetEntry(CStr(u"N2"), 1, 0);
    table.SetEntry(CStr(u"Ar"), 2, 0);
    table.SetEntry(CStr(u"Kr"), 3, 0);
    table.GetEntry(1) = AdsData::Null();
    table.SetEntry(CStr(u"KR"), 4, 0);
    EXPECT_EQ(table.GetEntry(2), AdsData(CStr(u"Kr"), 4, 0));
    EXPECT_TRUE(table.GetEntry(1).IsFree());
    table.SetEntry(CStr(u"CO2"), 5, 0);
    EXPECT_EQ(table.GetEntry(1), AdsData(CStr(u"CO2"), 5, 0));
}

TEST(AdsParametersTest, TheNinthNameIsRefusedAndTheNullEntryStaysFree)
{
    AdsParameters table;
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(table.SetEntry(CStr(std::u16string(u"G") + char16_t(u'0' + i)), i + 1, 0).IsFree());
    const AdsParameters before = table;
    // A full table is reported through the address of the shared null entry. The new values must
    // not be written to it, or later lookups of absent names would return them.
    const AdsData& refused = table.SetEntry(CStr(u"G8"), 9, 0);
    EXPECT_EQ(&refused, &AdsData::Null());
    EXPECT_TRUE(AdsData::Null().IsFree());
    EXPECT_EQ(Stored(table), Stored(before));
    // Find answers the same read-only null entry for an absent name.
    EXPECT_EQ(&table.Find(CStr(u"H2O")), &AdsData::Null());
    EXPECT_EQ(table.Find(CStr(u"g3")).GetValue(0), 4.0);
}

// The answer for an absent name is 9, while the eight entries have indices 0 to 7, so it cannot be
// mistaken for an entry.
TEST(AdsParametersTest, IndexOfAnswersNineWhenAbsent)
{
    AdsParameters table = BjhDefaults();
    EXPECT_EQ(table.IndexOf(CStr(u"ar")), 1);
    EXPECT_EQ(table.IndexOf(CStr(u"CO2")), 9);
    EXPECT_EQ(table.IndexOf(CStr()), 2);  // the first free entry
    // An empty name with a value is used, and found by the empty name when it comes first.
    table.GetEntry(0) = AdsData(CStr(), 0, 7);
    EXPECT_FALSE(table.GetEntry(0).IsFree());
    EXPECT_EQ(table.IndexOf(CStr()), 0);
    EXPECT_EQ(table.Find(CStr()).GetValue(1), 7.0);
}

// The first byte of an entry chooses the layout: 0xE0 announces a stored string, while N and C
// here are already the first characters of the name. The five zeros that pad CO2 to eight bytes do
// not become part of the name.
TEST(AdsParametersTest, AnEntryWithoutTheMarkerHasAnEightCharacterName)
{
    std::string stored(1, '\x01');
    stored.append("Nitrogen", 8);  // the older layout: exactly 8 single-byte characters
    Double(stored, 9.53);
    Double(stored, 0.5);
    stored.append("CO2\0\0\0\0\0", 8);
    Double(stored, 0.461);
    Double(stored, 0);
    for (int i = 0; i < 6; ++i)
        stored += Entry(u"", 0, 0);
    AdsParameters table;
    std::istringstream in(stored, std::ios::binary);
    EXPECT_TRUE(table.Read(in));
    EXPECT_EQ(table.GetEntry(0), AdsData(CStr(u"Nitrogen"), 9.53, 0.5));
    EXPECT_EQ(table.GetEntry(1), AdsData(CStr(u"CO2"), 0.461, 0));
}

TEST(AdsParametersTest, ACutTableKeepsWhatWasReadAndResetsTheEntryThatFailed)
{
    // The cut leaves 20 bytes of the third entry: 8 of header, 8 for the name CO2 with its zero,
    // and 4 of the first value's 8. The name is complete by then, yet the entry must not survive
    // half filled.
    const std::string whole = Stored(DubininDefaults());
    // Cut inside the third entry's first value.
    const std::string cut = whole.substr(0, 1 + 30 + 30 + 20);
    // Old contents in entries 2 and 5 tell a reset entry from one that was left alone.
    AdsParameters table;
    table.GetEntry(2) = AdsData(CStr(u"Xe"), 1, 1);
    table.GetEntry(5) = AdsData(CStr(u"Kr"), 2, 2);
    std::istringstream in(cut, std::ios::binary);
    EXPECT_FALSE(table.Read(in));
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(table.GetEntry(0), AdsData(CStr(u"N2"), 0.33, 0));
    EXPECT_EQ(table.GetEntry(1), AdsData(CStr(u"Ar"), 0.267, 0));
    EXPECT_TRUE(table.GetEntry(2).IsFree());
    EXPECT_EQ(table.GetEntry(5), AdsData(CStr(u"Kr"), 2, 2));  // never reached

    // A newer version resets the whole table.
    std::string newer = whole;
    newer[0] = '\x02';
    std::istringstream newerIn(newer, std::ios::binary);
    EXPECT_FALSE(table.Read(newerIn));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(table.GetEntry(i).IsFree()) << i;
}

TEST(AdsParametersTest, EqualityIgnoresTheCaseOfNamesButNotTheValues)
{
    EXPECT_EQ(AdsData(CStr(u"co2"), 1, 2), AdsData(CStr(u"CO2"), 1, 2));
    EXPECT_FALSE(AdsData(CStr(u"CO2"), 1, 2) == AdsData(CStr(u"CO2"), 1, 2.0000001));
    AdsData copy;
    copy = AdsData(CStr(u"Ar"), 3, 4);
    EXPECT_EQ(copy.GetName(), CStr(u"Ar"));
    EXPECT_EQ(copy.GetValue(1), 4.0);
    copy.SetName(CStr(u"Kr"));
    copy.Reset();
    EXPECT_TRUE(copy.IsFree());
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
