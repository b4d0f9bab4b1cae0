// The report-options section's record: version 4 byte for byte, the older layouts it
// reads, the records it refuses, and the imported pore-size data sets.
#include "reports/model/options/ReportOptionsSubset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>

#include "tests/reports/model/options/NumberedReportType.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// A section offering reports 103, 104 and 105.
class CTestSection : public CReportOptionsSubset {
public:
    // The catalogue decides which report numbers the section knows. Number 115, which some of the
    // old records below contain, is outside it and gets dropped on reading.
    CTestSection() : CReportOptionsSubset(static_cast<Hub*>(nullptr), NumberedCatalogue({103, 104, 105})) {}
};

using Bytes = CLittleEndianBytes;

Bytes& Selection(Bytes& b, std::initializer_list<std::uint16_t> numbers)
{
    // The count is followed by 30 slots however many are used, so the block takes 2 + 30 * 2 = 62
    // bytes: {105, 103} gives 2, 105, 103 and 28 zeros. More than 30 numbers would make the block
    // longer than the layout allows.
    b.U16(static_cast<std::uint16_t>(numbers.size()));
    for (std::uint16_t n : numbers)
        b.U16(n);
    for (std::size_t i = numbers.size(); i < 30; ++i)
        b.U16(0);
    return b;
}

// An overlay list record of version 5 with every entry empty but the given file.
Bytes& Overlays(Bytes& b, int fileIndex = -1, const std::u16string& file = u"")
{
    // The version byte is followed by 25 pairs of texts, the file first in its pair. The default
    // index -1 matches no entry, which leaves all 50 texts empty.
    b.U8(5);
    for (int i = 0; i < 25; ++i)
        b.Text(i == fileIndex ? file : u"").Text(u"");
    return b;
}

// The report-list block of layouts 0 to 2: a byte, n = 1, a word, n + 1 texts.
Bytes& LegacyBlock(Bytes& b)
{
    // No test expects these values back. They are there to be stepped over: where a diameter
    // follows the block, a reader that skips the wrong length takes it from the wrong bytes.
    return b.U8(7).U16(1).U16(0x1234).Ansi("Isotherm", 80).Text(u"BET");
}

// Data set "A": sizes (100, 50, 20), increments (0.1, 0.2), start 0.5, end 0.
Bytes& DataSetA(Bytes& b)
{
    // The set takes 76 bytes: version 1, name 11, count and sizes 4 + 24, count and increments 4 +
    // 16, start and end 16. The tests that cut a record near its end count on this figure.
    return b.U8(2).Text(u"A").U32(3).F64(100).F64(50).F64(20).U32(2).F64(0.1).F64(0.2).F64(0.5).F64(0.0);
}

CImportedPoreDataSet MakeSetA()
{
    // The end volume is not set here, so its initial value must be 0 to match the last double of
    // DataSetA. There is one increment fewer than there are sizes, because the start volume
    // belongs to the first size.
    CImportedPoreDataSet set;
    set.name = CStr(u"A");
    set.sizes = {100, 50, 20};
    set.increments = {0.1, 0.2};
    set.startVolume = 0.5;
    return set;
}

std::string Written(const CDataContainer& record)
{
    std::ostringstream out;
    // An ASSERT cannot be used in a function that returns a value, so a failed write is reported
    // and the bytes written so far are still returned.
    EXPECT_NE(record.Write(out), 0);
    return out.str();
}

bool ReadFrom(CDataContainer& record, const std::string& bytes)
{
    std::istringstream in(bytes);
    // A zero result and a failed stream both count as failure. Bytes left over at the end go
    // unnoticed here.
    return record.Read(in) != 0 && !in.fail();
}

}  // namespace

TEST(ReportOptionsSubset, WritesVersionFourByteForByte)
{
    CTestSection section;
    // 105 goes in before 103 to show that the record keeps the order of adding and does not sort.
    section.AddSelectedReport(105);
    section.AddSelectedReport(103);
    section.SetHeaderText(CStr(u"Desc"));
    section.SetTitleText(CStr(u"Title"));
    section.SetSmoothIsotherm(true);
    // The record stores these two measures the other way round, 0.5 before 1.5. Two different
    // values make a swap visible.
    section.SetLogo(true, 1.5, 0.5, CStr(u"logo.bmp"));
    section.GetOverlays().SetFile(2, CStr(u"over.smp"));
    ASSERT_TRUE(section.SetInsideDiameterOfTube(6.0));
    section.SetUseThermTransCorrection(1);
    section.GetImportedPoreDataSets().Append(MakeSetA());

    Bytes b;
    b.U8(4).U16(3);
    Selection(b, {105, 103}).Text(u"Desc").Text(u"Title").U16(1).U16(0).U16(1).U16(1);
    b.Text(u"logo.bmp").F64(0.5).F64(1.5);
    Overlays(b, 2, u"over.smp").F64(6.0).I16(1);
    // The imported sets close the record: list version 1, a count of one, then the set itself.
    DataSetA(b.U8(1).U32(1));

    const std::string bytes = Written(section);
    // The 89 fixed bytes are version 1, layout 2, selection 62, four words 8 and two logo measures
    // 16. An empty text takes 7 bytes and one of n characters 9 + 2n, so "Desc" takes 17.
    // Everything together comes to 610.
    EXPECT_EQ(bytes, b.Str());
    // 89 + three texts + overlays + 10 + the list (5 + 76).
    EXPECT_EQ(section.GetStoredSize(), 89 + 17 + 19 + 25 + (1 + 25 + 49 * 7) + 10 + 5 + 76);
    EXPECT_EQ(section.GetStoredSize(), bytes.size());

    // Writing the section read back compares all stored fields at once, including those no getter
    // is asked for here.
    CTestSection back;
    ASSERT_TRUE(ReadFrom(back, bytes));
    EXPECT_EQ(Written(back), bytes);
    EXPECT_TRUE(back.GetSmoothIsotherm());
}

TEST(ReportOptionsSubset, DefaultsAndTypeId)
{
    CTestSection section;
    // Diameter and correction are moved off their defaults first, so that SetDefaults has
    // something to undo.
    section.SetInsideDiameterOfTube(3.0);
    section.SetUseThermTransCorrection(1);
    section.GetImportedPoreDataSets().Append(MakeSetA());
    section.SetDefaults();
    EXPECT_EQ(section.GetInsideDiameterOfTube(), 9.53);
    EXPECT_EQ(section.GetUseThermTransCorrection(), 0);
    EXPECT_FALSE(section.GetSmoothIsotherm());
    EXPECT_EQ(section.GetImportedPoreDataSets().GetCount(), 1);  // not a default
    EXPECT_EQ(section.GetTypeId(), 304);
    EXPECT_EQ(section.GetBlockId(), 304);
}

TEST(ReportOptionsSubset, VersionThreeWithLayoutZeroKeepsTheImportedSets)
{
    Bytes b;
    // Layout 0 has Ansi texts, two words where layout 3 has four, no logo fields, and the legacy
    // block ahead of the diameter. It ends after the correction, without a list of sets.
    b.U8(3).U16(0);
    Selection(b, {104, 115}).Ansi("Old desc", 41).Ansi("Old title", 51).U16(1).U16(0);
    Overlays(b);
    LegacyBlock(b).F64(4.0).I16(1);

    CTestSection section;
    section.GetImportedPoreDataSets().Append(MakeSetA());
    // The logo is set to values unlike the defaults. As the record has no logo fields, the reader
    // itself must hide the logo and restore file and measures.
    section.SetLogo(true, 3.0, 3.0, CStr(u"mine.bmp"));
    ASSERT_TRUE(ReadFrom(section, b.Str()));
    EXPECT_EQ(section.GetHeaderText(), CStr(u"Old desc"));
    EXPECT_EQ(section.GetTitleText(), CStr(u"Old title"));
    EXPECT_TRUE(section.GetSmoothIsotherm());
    EXPECT_TRUE(section.IsTitleShown());
    EXPECT_FALSE(section.IsLogoShown());
    EXPECT_EQ(section.GetLogoFile(), CStr(u"orxlogo.emf"));
    EXPECT_EQ(section.GetLogoHeight(), 0.25);
    EXPECT_EQ(section.GetLogoWidth(), 2.0);
    EXPECT_EQ(section.GetSelectedCount(), 1);  // 115 has no report type
    EXPECT_TRUE(section.IsSelected(104));
    EXPECT_EQ(section.GetInsideDiameterOfTube(), 4.0);
    EXPECT_EQ(section.GetUseThermTransCorrection(), 1);
    EXPECT_EQ(section.GetImportedPoreDataSets().GetCount(), 1);
}

TEST(ReportOptionsSubset, VersionTwoHasNoLayoutNumber)
{
    Bytes b;
    // The selection follows the version byte directly; from there on the record is built like
    // version 3 with layout 0.
    b.U8(2);
    Selection(b, {103}).Ansi("Two", 41).Ansi("Title two", 51).U16(0).U16(0);
    Overlays(b, 0, u"a.smp");
    LegacyBlock(b).F64(9.0).I16(0);

    CTestSection section;
    ASSERT_TRUE(ReadFrom(section, b.Str()));
    EXPECT_EQ(section.GetHeaderText(), CStr(u"Two"));
    EXPECT_EQ(section.GetTitleText(), CStr(u"Title two"));
    EXPECT_EQ(section.GetOverlayFile(0), CStr(u"a.smp"));
    EXPECT_EQ(section.GetInsideDiameterOfTube(), 9.0);
}

TEST(ReportOptionsSubset, VersionOneShowsTheTitleHidesTheLogoAndKeepsSmoothing)
{
    Bytes b;
    b.U8(1);
    // Version 1 puts the diameter and correction ahead of the two words and the overlays, not at
    // the end. Of the three numbers one is unknown and one a duplicate, so a single selected
    // report remains.
    Selection(b, {104, 115, 104}).Ansi("V1 desc", 41).Ansi("V1 title", 51).F64(7.5).I16(1).U16(0xAAAA).U16(0x5555);
    Overlays(b, 1, u"o.smp");
    LegacyBlock(b);

    CTestSection section;
    // The title is hidden beforehand so that finding it shown proves the reader sets it. Smoothing
    // is switched on for the opposite reason: it must come through the read unchanged.
    section.SetTitleShown(false);
    section.SetSmoothIsotherm(true);
    section.GetImportedPoreDataSets().Append(MakeSetA());
    ASSERT_TRUE(ReadFrom(section, b.Str()));
    EXPECT_EQ(section.GetSelectedCount(), 1);
    EXPECT_TRUE(section.IsSelected(104));
    EXPECT_EQ(section.GetHeaderText(), CStr(u"V1 desc"));
    EXPECT_EQ(section.GetTitleText(), CStr(u"V1 title"));
    EXPECT_EQ(section.GetInsideDiameterOfTube(), 7.5);
    EXPECT_EQ(section.GetUseThermTransCorrection(), 1);
    EXPECT_EQ(section.GetOverlayFile(1), CStr(u"o.smp"));
    EXPECT_TRUE(section.IsTitleShown());
    EXPECT_FALSE(section.IsLogoShown());
    EXPECT_EQ(section.GetLogoFile(), CStr(u"orxlogo.emf"));
    EXPECT_TRUE(section.GetSmoothIsotherm());
    EXPECT_EQ(section.GetImportedPoreDataSets().GetCount(), 1);
}

// A stored diameter outside 1 to 12 mm would spoil every corrected pressure.
TEST(ReportOptionsSubset, AStoredDiameterOutsideItsRangeReadsAsTheDefault)
{
    // NaN fails every ordered comparison, so a check that looks for values below 1 or above 12
    // would let it pass. The range has to be tested so that NaN falls outside.
    for (double stored : {0.0, 12.5, std::numeric_limits<double>::quiet_NaN()}) {
        Bytes b;
        // Layout 3 has the newer texts and the logo fields, yet in version 3 the record still ends
        // after the correction.
        b.U8(3).U16(3);
        Selection(b, {}).Text(u"").Text(u"").U16(0).U16(0).U16(1).U16(1).Text(u"").F64(0.25).F64(2.0);
        Overlays(b).F64(stored).I16(1);
        CTestSection section;
        // With 5.0 set beforehand, 9.53 can be neither the stored value nor the old one. The read
        // still succeeds, since a bad diameter does not refuse the record.
        section.SetInsideDiameterOfTube(5.0);
        ASSERT_TRUE(ReadFrom(section, b.Str()));
        EXPECT_EQ(section.GetInsideDiameterOfTube(), 9.53) << stored;
    }
}

TEST(ReportOptionsSubset, ARecordThatBreaksOffGivesTheDefaults)
{
    CTestSection written;
    written.AddSelectedReport(104);
    written.SetHeaderText(CStr(u"New"));
    written.GetImportedPoreDataSets().Append(MakeSetA());
    const std::string whole = Written(written);

    CTestSection section;
    // The section starts out different from the defaults, so a failed read that left it untouched
    // would be noticed.
    section.AddSelectedReport(105);
    section.SetInsideDiameterOfTube(5.0);
    const std::string before = Written(CTestSection());
    // Cut inside the diameter, inside the list, and a list announcing 26 sets.
    const std::size_t diameterAt = whole.size() - 10 - 81;
    // The last 81 bytes are the list, 5 for its head and 76 for the set. They give way to a head
    // that announces 26 sets and brings none.
    std::string tooMany = whole.substr(0, whole.size() - 81);
    tooMany += Bytes().U8(1).U32(26).Str();
    // The first cut leaves four of the diameter's eight bytes, the second stops three bytes short
    // of the set's end volume. By then most of the set has been read, and it must not stay behind.
    for (const std::string& bytes : {whole.substr(0, diameterAt + 4), whole.substr(0, whole.size() - 3), tooMany}) {
        EXPECT_FALSE(ReadFrom(section, bytes));
        EXPECT_EQ(Written(section), before);
    }
}

TEST(ReportOptionsSubset, ANewerOrZeroVersionGivesTheDefaults)
{
    // These are the neighbours of the accepted versions 1 to 4.
    for (std::uint8_t version : {0, 5}) {
        CTestSection section;
        section.AddSelectedReport(104);
        section.SetInsideDiameterOfTube(5.0);
        EXPECT_FALSE(ReadFrom(section, Bytes().U8(version).U16(3).Str()));
        EXPECT_EQ(section.GetSelectedCount(), 0);
        EXPECT_EQ(section.GetInsideDiameterOfTube(), 9.53);
    }
}

TEST(ImportedPoreDataSet, WritesSeventySixBytesForSetA)
{
    Bytes b;
    DataSetA(b);
    EXPECT_EQ(Written(MakeSetA()), b.Str());
    EXPECT_EQ(MakeSetA().GetStoredSize(), 76u);
    // An empty list still writes its version and a zero count, five bytes.
    EXPECT_EQ(Written(CImportedPoreDataSetList()), Bytes().U8(1).U32(0).Str());
}

TEST(ImportedPoreDataSet, VersionOneValuesBecomeStartVolumeAndIncrements)
{
    struct SCase {
        std::vector<double> values;
        std::vector<double> sizes, increments;
        double start;
    };
    // Version 1 has a single array: its first value becomes the start volume and the others the
    // increments, taken as they are. From 0.5, 0.6, 0.8 come 0.5 and {0.6, 0.8}, not the
    // differences 0.1 and 0.2. Where the number of values differs from that of the sizes, the
    // sizes are dropped too.
    const SCase cases[] = {
        {{0.5, 0.6, 0.8}, {100, 50, 20}, {0.6, 0.8}, 0.5},
        {{0.5, 0.6}, {}, {}, 0.0},  // one value per size or nothing
        {{}, {}, {}, 0.0},
    };
    for (const SCase& c : cases) {
        Bytes b;
        b.U8(1).Text(u"B").U32(3).F64(100).F64(50).F64(20).U32(static_cast<std::uint32_t>(c.values.size()));
        for (double v : c.values)
            b.F64(v);
        CImportedPoreDataSet set;
        ASSERT_TRUE(ReadFrom(set, b.Str()));
        EXPECT_EQ(set.sizes, c.sizes);
        EXPECT_EQ(set.increments, c.increments);
        EXPECT_EQ(set.startVolume, c.start);
        EXPECT_EQ(set.endVolume, 0.0);
    }
}

TEST(ImportedPoreDataSetList, RefusesMoreThanTwentyFiveAndABrokenSetAndEndsEmpty)
{
    Bytes oneSet;
    DataSetA(oneSet.U8(1).U32(1));
    Bytes cut;
    // Four bytes short, the list ends in the middle of the set's end volume.
    cut.Raw(oneSet.Str().substr(0, oneSet.Size() - 4));
    Bytes hugeArray;
    // This set announces 10,000,001 sizes and has no data behind the count.
    hugeArray.U8(1).U32(1).U8(2).Text(u"A").U32(10'000'001);
    for (const Bytes* bytes : {&cut, &hugeArray}) {
        CImportedPoreDataSetList list;
        // The list already holds a set, so ending empty means that a failed read drops the earlier
        // content as well.
        list.Append(MakeSetA());
        EXPECT_FALSE(ReadFrom(list, bytes->Str()));
        EXPECT_TRUE(list.IsEmpty());
    }
    Bytes tooMany;
    tooMany.U8(1).U32(26);
    // All 26 sets are really present, so the refusal comes from the count and not from missing
    // data.
    for (int i = 0; i < 26; ++i)
        DataSetA(tooMany);
    CImportedPoreDataSetList list;
    EXPECT_FALSE(ReadFrom(list, tooMany.Str()));
    EXPECT_TRUE(list.IsEmpty());
    // The same list must be usable after a refusal, and reading replaces its content.
    ASSERT_TRUE(ReadFrom(list, oneSet.Str()));
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.GetAt(0).increments, (std::vector<double>{0.1, 0.2}));
}

TEST(ReportOptionsSubset, EveryCutOfARecordFailsAndGivesTheDefaults)
{
    CTestSection written;
    written.AddSelectedReport(103);
    written.SetTitleText(CStr(u"Cut"));
    written.GetImportedPoreDataSets().Append(MakeSetA());
    const std::string whole = Written(written);

    CTestSection section;
    section.AddSelectedReport(105);
    const std::string before = Written(CTestSection());
    // The cuts run from the version byte alone to one byte short of the whole record, so they fall
    // inside every field in turn.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        ASSERT_FALSE(ReadFrom(section, whole.substr(0, length))) << length;
        ASSERT_EQ(Written(section), before) << length;
    }
}

TEST(ReportOptionsSubset, AnyDamagedByteReadsWholeOrGivesTheDefaults)
{
    CTestSection written;
    written.AddSelectedReport(104);
    written.SetTitleText(CStr(u"Damaged"));
    written.GetImportedPoreDataSets().Append(MakeSetA());
    const std::string whole = Written(written);

    CTestSection original;
    original.AddSelectedReport(105);
    const std::string before = Written(original);
    const std::string defaults = Written(CTestSection());
    // From byte 1: a refused version byte gives the defaults (tested above). The
    // imported sets are not part of the defaults: a failed list leaves none.
    for (std::size_t at = 1; at < whole.size(); ++at) {
        // Where a byte already has the value written over it, the record stays intact and simply
        // reads.
        for (char damage : {'\xFF', '\x00', '\x7F'}) {
            std::string bytes = whole;
            bytes[at] = damage;
            CTestSection section;
            // Starting with report 105 selected makes a section left untouched by a failed read
            // differ from the defaults.
            ASSERT_TRUE(ReadFrom(section, before));
            // Success is no error here: a changed character in the title, for instance, still
            // gives a readable record.
            if (!ReadFrom(section, bytes)) {
                ASSERT_EQ(Written(section), defaults) << at;
            }
            // The count lies in bytes 3 and 4. With FF in byte 3 the record claims 255 reports,
            // yet there are 30 slots, so the limit must hold whether or not the read succeeded.
            ASSERT_LE(section.GetSelectedCount(), 30) << at;
        }
    }
}

}  // namespace VESTRA_TEST_FILE
