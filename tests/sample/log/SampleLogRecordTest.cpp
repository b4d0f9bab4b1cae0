// The stored sample log: the current layout byte for byte, every older layout read
// from fixtures, newer records refused with the log unchanged, and cut records keeping
// the entries before the cut.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sample/log/SampleLog.h"
#include "tests/sample/log/SampleLogBytes.h"
#include "tests/sample/log/SampleLogTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace sample_log_test;

namespace {

CLogBytes& StampBytes(CLogBytes& bytes, int sec = 53)
{
    return bytes.Stamp(sec, 26, 9, 14, 2, 126, 6, 72, 0);
}

// Version 3: stored word 0x1234, entries "Weighed" at :53 and "Degassed" at :54.
std::string Version3Record()
{
    CLogBytes bytes;
    bytes.U8(3).U16(0x1234).U32(2);
    StampBytes(bytes, 53).Text(u"Weighed");
    StampBytes(bytes, 54).Text(u"Degassed");
    return bytes.Str();
}

// Version 1: stored word 7, three entries: legacy text, legacy empty text (the next
// entry follows directly), and a text in the current form.
std::string Version1Record()
{
    CLogBytes bytes;
    bytes.U8(1).U16(7).U16(3);
    StampBytes(bytes, 1).Ansi("Sample weighed");
    StampBytes(bytes, 2).Ansi("");
    StampBytes(bytes, 3).Text(u"Analysis started");
    return bytes.Str();
}

std::uint16_t ReadRecord(CSampleLog& log, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    return log.Read(in);
}

class SampleLogRecordTest : public ::testing::Test {
protected:
    CSampleLog log{static_cast<Hub*>(nullptr)};
};

}  // namespace

TEST_F(SampleLogRecordTest, WritesVersion3ByteForByte)
{
    log.SetStoredWord(0x1234);
    log.AddEntry(Stamp(53), CStr(u"Weighed"));
    log.AddEntry(Stamp(54), CStr(u"Degassed"));
    EXPECT_EQ(Image(log), Version3Record());
    EXPECT_EQ(log.GetStoredSize(), Version3Record().size());
}

TEST_F(SampleLogRecordTest, EmptyLogIsSevenBytes)
{
    const std::string expected = CLogBytes().U8(3).U16(0).U32(0).Str();
    EXPECT_EQ(Image(log), expected);
    EXPECT_EQ(log.GetStoredSize(), 7u);
}

TEST_F(SampleLogRecordTest, ReadsVersion3)
{
    ASSERT_NE(ReadRecord(log, Version3Record()), 0);
    EXPECT_EQ(log.GetStoredWord(), 0x1234);
    ASSERT_EQ(log.GetCount(), 2u);
    EXPECT_EQ(Texts(log), (std::vector<CStr>{CStr(u"Weighed"), CStr(u"Degassed")}));
    EXPECT_EQ(log.GetEntries()[0].GetTime(), Stamp(53));
    EXPECT_EQ(log.GetEntries()[1].GetTime(), Stamp(54));
    EXPECT_EQ(Image(log), Version3Record());
}

TEST_F(SampleLogRecordTest, ReadsVersion1WithLegacyTextsAndWritesItBackAsVersion3)
{
    ASSERT_NE(ReadRecord(log, Version1Record()), 0);
    EXPECT_EQ(log.GetStoredWord(), 7);
    EXPECT_EQ(Texts(log), (std::vector<CStr>{CStr(u"Sample weighed"), CStr(), CStr(u"Analysis started")}));
    EXPECT_EQ(log.GetEntries()[2].GetTime(), Stamp(3));

    CLogBytes expected;
    expected.U8(3).U16(7).U32(3);
    StampBytes(expected, 1).Text(u"Sample weighed");
    StampBytes(expected, 2).Text(u"");
    StampBytes(expected, 3).Text(u"Analysis started");
    EXPECT_EQ(Image(log), expected.Str());
}

TEST_F(SampleLogRecordTest, LegacyAnsiTextIsConvertedFromTheCodePage)
{
    CLogBytes bytes;
    bytes.U8(1).U16(0).U16(1);
    StampBytes(bytes).Ansi("Caf\xE9");
    ASSERT_NE(ReadRecord(log, bytes.Str()), 0);
    EXPECT_EQ(Texts(log), (std::vector<CStr>{CStr(u"Caf\u00E9")}));
}

TEST_F(SampleLogRecordTest, Version2RecordAnnouncesItsItemBlocksOnly)
{
    log.AddEntry(Stamp(), CStr(u"before"));
    ASSERT_NE(ReadRecord(log, CLogBytes().U8(2).U16(9).U16(3).Str()), 0);
    EXPECT_EQ(log.GetCount(), 0u);
    EXPECT_EQ(log.GetStoredWord(), 9);
    EXPECT_EQ(log.GetItemBlockCount(), 3);
}

TEST_F(SampleLogRecordTest, ResetEmptiesTheLogAndItsStoredWord)
{
    ASSERT_NE(ReadRecord(log, Version3Record()), 0);
    log.SetDefaults();
    EXPECT_EQ(log.GetCount(), 0u);
    EXPECT_EQ(log.GetStoredWord(), 0);
    EXPECT_EQ(log.GetItemBlockCount(), 0);
}

TEST_F(SampleLogRecordTest, RefusesVersionsItDoesNotKnowAndKeepsItsEntries)
{
    for (std::uint8_t version : {std::uint8_t{0}, std::uint8_t{4}, std::uint8_t{200}}) {
        SCOPED_TRACE(static_cast<int>(version));
        CSampleLog fresh{static_cast<Hub*>(nullptr)};
        std::string record = Version3Record();
        record[0] = static_cast<char>(version);
        EXPECT_EQ(ReadRecord(fresh, record), 0);
        EXPECT_EQ(fresh.GetCount(), 0u);

        CSampleLog filled{static_cast<Hub*>(nullptr)};
        filled.AddEntry(Stamp(), CStr(u"kept"));
        EXPECT_EQ(ReadRecord(filled, record), 0);
        EXPECT_EQ(Texts(filled), (std::vector<CStr>{CStr(u"kept")}));
    }
}

// The entry that stands where a stored record broke off.
CStr BrokeOff()
{
    return CStr(3314u);
}

// Every cut of every layout. A cut header is refused with the log unchanged. A cut inside
// the entries once refused the whole record too, losing every entry before the cut: now
// those entries are kept, and a version-1 log keeps the broken entry as an empty one when
// its 18-byte stamp was there (never more than one, whatever the count says); an entry
// after them says that the log broke off there.
// Offsets: version 3 has a 7-byte header, then entries of 41 and 43 bytes; version 1 a
// 5-byte header, then entries of 34, 20 and 41 bytes; version 2 is its 5-byte header.
TEST_F(SampleLogRecordTest, CutRecordKeepsTheEntriesBeforeTheCut)
{
    struct SCuts {
        std::string record;
        std::size_t from, to;  // the cuts [from, to)
        bool read;
        std::vector<CStr> texts;
    };
    const CStr weighed(u"Sample weighed");
    const std::vector<SCuts> cases = {
        {Version3Record(), 0, 7, false, {CStr(u"kept")}},
        {Version3Record(), 7, 48, true, {}},
        {Version3Record(), 48, 91, true, {CStr(u"Weighed")}},
        {Version1Record(), 0, 5, false, {CStr(u"kept")}},
        {Version1Record(), 5, 23, true, {}},
        {Version1Record(), 23, 39, true, {CStr()}},
        {Version1Record(), 39, 57, true, {weighed}},
        {Version1Record(), 57, 77, true, {weighed, CStr()}},
        {Version1Record(), 77, 100, true, {weighed, CStr(), CStr()}},
        {CLogBytes().U8(2).U16(9).U16(3).Str(), 0, 5, false, {CStr(u"kept")}},
    };
    for (const SCuts& cuts : cases) {
        for (std::size_t cut = cuts.from; cut < cuts.to; ++cut) {
            SCOPED_TRACE(::testing::Message() << "version " << int(cuts.record[0]) << ", " << cut << " bytes");
            ASSERT_LT(cut, cuts.record.size());
            CSampleLog log{static_cast<Hub*>(nullptr)};
            log.SetStoredWord(0x55AA);
            log.AddEntry(Stamp(10), CStr(u"kept"));
            EXPECT_EQ(ReadRecord(log, cuts.record.substr(0, cut)) != 0, cuts.read);
            std::vector<CStr> texts = cuts.texts;
            if (cuts.read)
                texts.push_back(BrokeOff());
            EXPECT_EQ(Texts(log), texts);
            EXPECT_EQ(log.GetStoredWord(), cuts.read ? (cuts.record[0] == 3 ? 0x1234 : 7) : 0x55AA);
            EXPECT_EQ(log.GetItemBlockCount(), 0);
            // A record read with an entry it could not give says so (a save would drop the
            // entries it lost); a refused header leaves the log as it was, whole.
            EXPECT_EQ(log.HasUnreadEntries(), cuts.read);
        }
    }
    // Whole records lose nothing.
    for (const std::string& record : {Version3Record(), Version1Record()}) {
        CSampleLog log{static_cast<Hub*>(nullptr)};
        ASSERT_NE(ReadRecord(log, record), 0);
        EXPECT_FALSE(log.HasUnreadEntries());
    }
}

// The first entry kept from a cut version-1 record is whole, stamp and text.
TEST_F(SampleLogRecordTest, EntryBeforeTheCutIsWholeAndTheBrokenOneIsCleared)
{
    const std::string record = Version1Record();
    ASSERT_NE(ReadRecord(log, record.substr(0, 39 + 18)), 0);
    ASSERT_EQ(log.GetCount(), 3u);
    EXPECT_EQ(log.GetEntries()[0].GetTime(), Stamp(1));
    EXPECT_TRUE(log.GetEntries()[1].GetTime().IsClear());
    // The entry where the log broke off takes the time of the one before it.
    EXPECT_TRUE(log.GetEntries()[2].GetTime().IsClear());
    EXPECT_EQ(log.GetEntries()[2].GetText(), BrokeOff());

    // Broken at its second entry, a version-3 log's marker carries the first one's time.
    CSampleLog cut{static_cast<Hub*>(nullptr)};
    ASSERT_NE(ReadRecord(cut, Version3Record().substr(0, 60)), 0);
    ASSERT_EQ(cut.GetCount(), 2u);
    EXPECT_EQ(cut.GetEntries()[1].GetTime(), Stamp(53));
    EXPECT_EQ(cut.GetEntries()[1].GetText(), BrokeOff());
}

// A count larger than the entries there once refused the record: the entries there stay.
TEST_F(SampleLogRecordTest, CountLargerThanTheEntriesKeepsTheEntriesThere)
{
    std::string record = Version3Record();
    record[3] = 3;  // the u32 count says 3, two entries follow
    log.AddEntry(Stamp(), CStr(u"kept"));
    EXPECT_NE(ReadRecord(log, record), 0);
    EXPECT_EQ(Texts(log), (std::vector<CStr>{CStr(u"Weighed"), CStr(u"Degassed"), BrokeOff()}));

    // A version-1 count of 65,535 over one entry leaves no run of empty entries.
    CSampleLog legacy{static_cast<Hub*>(nullptr)};
    CLogBytes bytes;
    bytes.U8(1).U16(7).U16(0xFFFF);
    StampBytes(bytes, 1).Ansi("only");
    EXPECT_NE(ReadRecord(legacy, bytes.Str()), 0);
    EXPECT_EQ(Texts(legacy), (std::vector<CStr>{CStr(u"only"), BrokeOff()}));
}

TEST(SampleLogItemTest, DefaultIsClearedAndEmptyAndSizeFollowsTheText)
{
    CSampleLogItem item;
    EXPECT_TRUE(item.GetTime().IsClear());
    EXPECT_TRUE(item.GetText().IsEmpty());
    EXPECT_EQ(item.GetStoredSize(), 18u + 7u);
    const CSampleLogItem entry(Stamp(), CStr(u"abc"));
    EXPECT_EQ(entry.GetStoredSize(), 18u + 6u + 9u);
    std::ostringstream out(std::ios::binary);
    ASSERT_NE(entry.Write(out), 0);
    CLogBytes expected;
    StampBytes(expected).Text(u"abc");
    EXPECT_EQ(out.str(), expected.Str());
}

// The current layout counts entries in 32 bits: a log past the 16-bit count of
// version 1 keeps every entry through a write and a read.
TEST_F(SampleLogRecordTest, KeepsMoreEntriesThanA16BitCountHolds)
{
    constexpr std::uint32_t kCount = 70000;
    for (std::uint32_t i = 0; i < kCount; ++i)
        log.AddEntry(Stamp(static_cast<int>(i % 60)), CStr(u"x"));
    const std::string image = Image(log);
    EXPECT_EQ(image.substr(3, 4), CLogBytes().U32(kCount).Str());
    EXPECT_EQ(image.size(), log.GetStoredSize());

    CSampleLog copy{static_cast<Hub*>(nullptr)};
    ASSERT_NE(ReadRecord(copy, image), 0);
    EXPECT_EQ(copy.GetCount(), kCount);
}

}  // namespace VESTRA_TEST_FILE
