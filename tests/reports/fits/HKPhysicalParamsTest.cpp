// The HK physical-parameter table: its factory defaults, look-ups and entry storage,
// its record in every version, byte for byte where it is written.
#include "reports/fits/HKPhysicalParams.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

using Bytes = CLittleEndianBytes;

std::string Written(const CDataContainer& record)
{
    std::ostringstream out;
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

// Both the return value and the stream state count, so data that ends too early is a failure even
// if Read itself reports success.
bool ReadFrom(CDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    return record.Read(in) != 0 && !in.fail();
}

CHKPhysicalParams Factory()
{
    CHKPhysicalParams params;
    params.SetDefaults();
    return params;
}

// An entry record of version 2 with a stream-form name.
Bytes& Entry(Bytes& b, const std::u16string& name, double d, double d0, double n, double a, double x)
{
    // Version byte, name, then five doubles in the order that ExpectEntry takes them. With an
    // empty name this is 1 + 7 + 40 = 48 bytes; "N2" takes 13 instead of 7 and gives 54.
    return b.U8(2).Text(name).F64(d).F64(d0).F64(n).F64(a).F64(x);
}

Bytes& FreshEntry(Bytes& b)
{
    return Entry(b, u"", 2.0, 1.0, 1e14, 1e-24, 1e-29);
}

// A table record whose first entry is the given one and the others are free.
Bytes& TableWithFirst(Bytes& b, std::uint16_t count, const std::u16string& name, int entries = 8)
{
    // The entry written next is the table's default element, which comes ahead of the numbered
    // ones, so a table of eight has nine entries in the stream.
    b.U8(1).U16(count).U16(0);
    FreshEntry(b);
    Entry(b, name, 3.1, 2.6, 5e14, 2e-24, 4e-29);
    for (int i = 1; i < entries; ++i)
        FreshEntry(b);
    return b;
}

// The doubles are compared exactly: they are stored and copied, not calculated, so no tolerance is
// needed.
void ExpectEntry(const CPhysParameter& entry, const char16_t* name, double d, double d0, double n, double a,
                 double x)
{
    EXPECT_EQ(entry.name, CStr(name));
    EXPECT_EQ(entry.diameter, d);
    EXPECT_EQ(entry.diameterAtZeroEnergy, d0);
    EXPECT_EQ(entry.density, n);
    EXPECT_EQ(entry.polarizability, a);
    EXPECT_EQ(entry.magneticSusceptibility, x);
}

}  // namespace

TEST(HKPhysicalParams, TheFactoryDefaults)
{
    const CHKPhysicalParams params = Factory();
    // GetAtOrCurrent reads the adsorbents and GetAt the adsorptives. Both tables have eight
    // places, and free ones have an empty name.
    const char16_t* adsorbents[] = {u"Aluminophosphate", u"Aluminosilicate", u"Carbon-Graphite (Ross/Olivier)",
                                    u"Carbon-Graphite (HK)", u"Zeolite", u"Other", u"", u""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(params.GetAtOrCurrent(i).name, CStr(adsorbents[i])) << i;
    const char16_t* adsorptives[] = {u"N2", u"Ar", u"CO2", u"", u"", u"", u"", u""};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(params.GetAt(i).name, CStr(adsorptives[i])) << i;
    EXPECT_EQ(params.GetCurrent(), 2);
    // Index -1 asks for the current adsorbent, here number 2.
    ExpectEntry(params.GetAtOrCurrent(-1), u"Carbon-Graphite (Ross/Olivier)", 3.4, 2.918, 3.845e15, 1.02e-24,
                1.05e-29);
    ExpectEntry(params.GetAtOrCurrent(3), u"Carbon-Graphite (HK)", 3.4, 2.918, 3.845e15, 1.02e-24, 1.35e-28);
    ExpectEntry(params.GetAt(1), u"Ar", 2.95, 2.53, 7.608e14, 1.63e-24, 3.22e-29);
    // A free place still carries usable numbers, those of the default entry.
    ExpectEntry(params.GetAt(7), u"", 2.0, 1.0, 1e14, 1e-24, 1e-29);
    EXPECT_EQ(params.adsorptiveName, CStr(u"N2"));
}

TEST(HKPhysicalParams, LooksUpByNameWithTheDefaultEntry)
{
    const CHKPhysicalParams params = Factory();
    // The look-up ignores letter case, while the stored name keeps its own.
    EXPECT_EQ(params.FindIndex(CStr(u"n2")), 0);
    EXPECT_EQ(params.FindIndex(CStr(u"co2")), 2);
    EXPECT_EQ(params.FindIndex(CStr(u"Kr")), -1);
    // Comparing addresses shows that the entry itself is returned and not a copy.
    EXPECT_EQ(&params.FindByName(CStr(u"n2")), &params.GetAt(0));
    // A gas missing from the table gets the plain default entry, never nitrogen's values.
    ExpectEntry(params.FindByName(CStr(u"Kr")), u"", 2.0, 1.0, 1e14, 1e-24, 1e-29);
    EXPECT_EQ(&params.FindByName(CStr(u"Kr")), &params.GetAdsorptives().GetDefaultElement());
}

TEST(HKPhysicalParams, SetEntryFillsTheFreeEntriesThenRefuses)
{
    CHKPhysicalParams params = Factory();
    // Three places are taken by N2, Ar and CO2, so these five names fill places 3 to 7.
    const char16_t* names[] = {u"Kr", u"Xe", u"O2", u"H2", u"CH4"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(params.SetEntry(CPhysParameter(CStr(names[i]), 1, 2, 3, 4, 5)), 3 + i) << i;
    // Taken while the table is full, to show that the refused entry changes no byte of the record.
    const std::string full = Written(params);
    EXPECT_EQ(params.SetEntry(CPhysParameter(CStr(u"He"), 1, 2, 3, 4, 5)), -1);
    EXPECT_EQ(Written(params), full);
    // A match in another letter case takes the given name and values.
    EXPECT_EQ(params.SetEntry(CPhysParameter(CStr(u"kr"), 9, 8, 7, 6, 5)), 3);
    ExpectEntry(params.GetAt(3), u"kr", 9, 8, 7, 6, 5);
}

TEST(HKPhysicalParams, CurrentAdsorbentOutOfRangeGivesTheDefaultEntry)
{
    CHKPhysicalParams params = Factory();
    // Indexes past the last place are ignored, and the earlier choice of 2 stays.
    params.SetCurrent(8);
    params.SetCurrent(100);
    EXPECT_EQ(params.GetCurrent(), 2);
    // -1 is accepted and kept as an unsigned 16-bit value, hence 65535. It matches no place, so
    // asking for the current adsorbent gives the default entry.
    params.SetCurrent(-1);
    EXPECT_EQ(params.GetCurrent(), 65535);
    ExpectEntry(params.GetAtOrCurrent(-1), u"", 2.0, 1.0, 1e14, 1e-24, 1e-29);
    // A stored current adsorbent of 9.
    std::string bytes = Written(Factory());
    // Byte 14 is the low byte of the current index: one version byte and 13 bytes of "N2" come
    // before it. Reading accepts the 9, and the fallback happens at look-up.
    bytes[1 + 13] = 9;
    ASSERT_TRUE(ReadFrom(params, bytes));
    ExpectEntry(params.GetAtOrCurrent(-1), u"", 2.0, 1.0, 1e14, 1e-24, 1e-29);
    EXPECT_EQ(&params.GetAt(300), &params.GetAdsorptives().GetDefaultElement());
}

TEST(HKPhysicalParams, FollowsTheAnalysisAdsorptive)
{
    CHKPhysicalParams params = Factory();
    // An unknown gas takes the first free place, 3, with the default numbers.
    params.FollowAdsorptive(CStr(u"Kr"));
    EXPECT_EQ(params.adsorptiveName, CStr(u"Kr"));
    ExpectEntry(params.GetAt(3), u"Kr", 2.0, 1.0, 1e14, 1e-24, 1e-29);
    params.FollowAdsorptive(CStr(u"ar"));
    EXPECT_EQ(params.adsorptiveName, CStr(u"ar"));
    // A known gas keeps its stored spelling here, whereas SetEntry would replace it. No further
    // place is used, so place 4 stays free.
    EXPECT_EQ(params.GetAt(1).name, CStr(u"Ar"));
    EXPECT_EQ(params.GetAt(4).name, CStr());
}

// 3 + "N2" (13) + adsorbent table 635 + adsorptive table 457; a free entry is 48.
TEST(HKPhysicalParams, WritesTheFactoryRecordByteForByte)
{
    Bytes expected;
    // The head of the record: version 3, the adsorptive's name and the current adsorbent, 1 + 13 +
    // 2 = 16 bytes.
    expected.U8(3).Text(u"N2").U16(2);
    expected.U8(1).U16(8).U16(0);
    FreshEntry(expected);
    Entry(expected, u"Aluminophosphate", 2.6, 2.232, 1.48e15, 2.5e-24, 1.3e-29);
    Entry(expected, u"Aluminosilicate", 2.76, 2.369, 1.31e15, 2.5e-24, 1.3e-29);
    Entry(expected, u"Carbon-Graphite (Ross/Olivier)", 3.4, 2.918, 3.845e15, 1.02e-24, 1.05e-29);
    Entry(expected, u"Carbon-Graphite (HK)", 3.4, 2.918, 3.845e15, 1.02e-24, 1.35e-28);
    Entry(expected, u"Zeolite", 3.04, 2.609, 3.75e15, 8.5e-25, 1.94e-29);
    Entry(expected, u"Other", 3.0, 2.575, 1.5e15, 1e-24, 1e-29);
    FreshEntry(expected);
    FreshEntry(expected);
    expected.U8(1).U16(8).U16(0);
    FreshEntry(expected);
    Entry(expected, u"N2", 3.0, 2.574, 6.71e14, 1.76e-24, 3.6e-29);
    Entry(expected, u"Ar", 2.95, 2.53, 7.608e14, 1.63e-24, 3.22e-29);
    Entry(expected, u"CO2", 3.23, 2.77, 5.45e14, 2.7e-24, 5e-29);
    for (int i = 0; i < 5; ++i)
        FreshEntry(expected);

    const CHKPhysicalParams params = Factory();
    // 16 + 635 + 457 = 1108.
    EXPECT_EQ(expected.Str().size(), 1108u);
    EXPECT_EQ(Written(params), expected.Str());
    EXPECT_EQ(params.GetStoredSize(), 1108u);
    // A head of 5 bytes, nine entries of 48 and 198 more for the six names; a name that is not
    // empty adds two bytes for each character and two more.
    EXPECT_EQ(params.GetAdsorbents().GetStoredSize(), 635u);
    EXPECT_EQ(params.GetAdsorptives().GetStoredSize(), 457u);
    EXPECT_EQ(CPhysParameter().GetStoredSize(), 48u);
}

TEST(HKPhysicalParams, ReadsVersionsTwoAndOne)
{
    Bytes v2;
    // Versions 1 and 2 hold the adsorptive's name as 8-bit text, where version 3 uses the stream
    // form.
    v2.U8(2).Ansi("Kr", 41).U16(4);
    TableWithFirst(v2, 8, u"Carbon");
    TableWithFirst(v2, 8, u"Kr");
    CHKPhysicalParams params = Factory();
    ASSERT_TRUE(ReadFrom(params, v2.Str()));
    EXPECT_EQ(params.adsorptiveName, CStr(u"Kr"));
    EXPECT_EQ(params.GetCurrent(), 4);
    ExpectEntry(params.GetAtOrCurrent(0), u"Carbon", 3.1, 2.6, 5e14, 2e-24, 4e-29);
    EXPECT_EQ(params.GetAt(0).name, CStr(u"Kr"));

    // Version 1: no current adsorbent, one dropped entry (of version 1, an 8-bit name).
    Bytes v1;
    v1.U8(1).Ansi("Ar", 41);
    v1.U8(1).Ansi("Dropped", 41).F64(1).F64(1).F64(1).F64(1).F64(1);
    // Version 1 has one table, and it goes to the adsorptives.
    TableWithFirst(v1, 8, u"Ar");
    // Moved off the default first, so that the 2 expected below shows that the read resets it.
    params.SetCurrent(5);
    ASSERT_TRUE(ReadFrom(params, v1.Str()));
    EXPECT_EQ(params.adsorptiveName, CStr(u"Ar"));
    EXPECT_EQ(params.GetCurrent(), 2);
    // The read above had put "Carbon" here, so the factory name shows that the adsorbents went
    // back to their defaults.
    EXPECT_EQ(params.GetAtOrCurrent(0).name, CStr(u"Aluminophosphate"));
    ExpectEntry(params.GetAt(0), u"Ar", 3.1, 2.6, 5e14, 2e-24, 4e-29);
    // The factory's "Ar" stood in this place; the stored table replaces the old one and is not
    // merged into it.
    EXPECT_EQ(params.GetAt(1).name, CStr());
}

TEST(HKPhysicalParams, WriteThenReadGivesEveryEntryBack)
{
    CHKPhysicalParams params = Factory();
    params.SetEntry(CPhysParameter(CStr(u"Kr"), 3.6, 3.2, 6e14, 2.5e-24, 4.5e-29));
    params.SetCurrent(5);
    params.adsorptiveName = CStr(u"Kr");
    // The default element is part of the record too, so a change to it has to survive the round
    // trip.
    params.GetAdsorbents().GetDefaultElement().diameter = 7.0;
    const std::string bytes = Written(params);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[0]), 3);
    CHKPhysicalParams read;
    ASSERT_TRUE(ReadFrom(read, bytes));
    // Writing the copy again and comparing bytes covers every stored field without naming them.
    EXPECT_EQ(Written(read), bytes);
}

TEST(HKPhysicalParams, AStoredTableCountOtherThanEightStillReadsEightEntries)
{
    for (std::uint16_t count : {0, 3, 9, 65535}) {
        Bytes b;
        b.U8(3).Text(u"N2").U16(2);
        // Eight entries follow whatever the count says. If the count were obeyed, the second table
        // would start at the wrong byte, so its first name being right shows that the place in the
        // stream was kept.
        TableWithFirst(b, count, u"Carbon");
        TableWithFirst(b, count, u"N2");
        CHKPhysicalParams params = Factory();
        ASSERT_TRUE(ReadFrom(params, b.Str())) << count;
        EXPECT_EQ(params.GetAdsorbents().GetCount(), 8);
        EXPECT_EQ(params.GetAtOrCurrent(0).name, CStr(u"Carbon"));
        EXPECT_EQ(params.GetAt(0).name, CStr(u"N2"));
    }
}

// A failed entry resets its table (the entries read before it too); the object reads
// on and takes the next table.
TEST(HKPhysicalParams, AFailedTableIsResetAndTheReadGoesOn)
{
    Bytes b;
    b.U8(3).Text(u"Kr").U16(1);
    b.U8(1).U16(8).U16(0);
    FreshEntry(b);
    Entry(b, u"Lost", 1, 1, 1, 1, 1);
    // Nothing of this entry follows its version byte, so the next table starts directly after it.
    // The adsorbent table must stop there without reading further, or the second table would be
    // out of step.
    b.U8(0);  // entry 1 of version 0: the adsorbent table fails here
    TableWithFirst(b, 8, u"Kr");
    CHKPhysicalParams params = Factory();
    ASSERT_TRUE(ReadFrom(params, b.Str()));
    // All names are empty: neither "Lost" nor the factory adsorbents remain.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(params.GetAtOrCurrent(i).name, CStr()) << i;
    EXPECT_EQ(params.GetAt(0).name, CStr(u"Kr"));
    EXPECT_EQ(params.adsorptiveName, CStr(u"Kr"));
}

TEST(HKPhysicalParams, EveryCutRecordFails)
{
    const std::string whole = Written(Factory());
    // Steps of 7 cut inside the head, names, numbers and both tables without trying every length.
    // The longest cut is 1106 bytes, two short of the whole.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        CHKPhysicalParams params = Factory();
        EXPECT_FALSE(ReadFrom(params, whole.substr(0, length))) << length;
    }
}

}  // namespace VESTRA_TEST_FILE
