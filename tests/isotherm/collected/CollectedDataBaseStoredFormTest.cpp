// The identity part of collected data: its stored record byte by byte, every older
// form it reads, and the refusals that keep a derived record aligned.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/isotherm/collected/CollectedBytes.h"
#include "tests/isotherm/collected/TestCollectedSection.h"

namespace VESTRA_TEST_FILE {

namespace {

// The versioned record with empty texts and cleared times, as a new section writes it.
std::string EmptyRecord()
{
    // Fixed fields before the texts take 9 bytes, the base flag 2, the three stamps 18 each and
    // the web id 8: 73 in all. The remaining 21 of the 94 bytes are the three empty texts at 7
    // each, so an empty text still takes room. The type code of a new section is 32, not 0.
    return CCollectedBytes()
        .U8(1)
        .U8(0xE0)
        .U16(3)
        .U8(32)
        .U16(0)
        .U16(0)
        .Text("")
        .Text("")
        .Text("")
        .U16(0)
        .ClearStamp()
        .ClearStamp()
        .I64(0)
        .ClearStamp()
        .Str();
}

// Reads a whole versioned record; the result of the read.
int ReadRecord(CTestCollectedData& data, const std::string& bytes)
{
    std::istringstream in(bytes, std::ios::binary);
    // Read takes the leading version byte itself, so the bytes must start with it; ReadBody
    // expects it already consumed.
    return data.Read(in);
}

std::string Written(const CTestCollectedData& data)
{
    std::ostringstream out(std::ios::binary);
    // EXPECT, not ASSERT: a fatal assertion returns without a value, which a function returning a
    // string does not allow. After a failed write the caller still gets whatever bytes came out.
    EXPECT_TRUE(data.Write(out));
    return out.str();
}

}  // namespace

TEST(CollectedDataBaseStoredForm, NewSectionWritesNinetyFourBytes)
{
    const CTestCollectedData data;
    EXPECT_EQ(Written(data), EmptyRecord());
    EXPECT_EQ(EmptyRecord().size(), 94u);
    // The announced size must equal the bytes really written, here with empty texts and in the
    // next test with filled ones.
    EXPECT_EQ(data.GetStoredSize(), 94u);
}

TEST(CollectedDataBaseStoredForm, Version3RecordHoldsEveryField)
{
    CTestCollectedData data;
    data.SetInstrumentTypeCode(9);
    // Two different bytes, so a swapped order would show: little-endian stores 02 01.
    data.SetUnitNumber(0x0102);
    data.SetPortNumber(3);
    data.SetModelText(CStr(u"M1"));
    data.SetEndProgramText(CStr(u"E"));
    data.SetSerialNumber(CStr(u"S9"));
    data.SetBaseFlag(1);
    const std::string bytes = CCollectedBytes()
                                  .U8(1)
                                  .U8(0xE0)
                                  .U16(3)
                                  .U8(9)
                                  .U16(0x0102)
                                  .U16(3)
                                  .Text("M1")
                                  .Text("E")
                                  .Text("S9")
                                  .U16(1)
                                  .ClearStamp()
                                  .ClearStamp()
                                  .I64(0)
                                  .ClearStamp()
                                  .Str();
    EXPECT_EQ(Written(data), bytes);
    EXPECT_EQ(data.GetStoredSize(), bytes.size());

    // The second record goes the other way, from bytes to fields, with a different value in each
    // stamp and a negative web id to check the sign. Weekday and yearday stay 0 although 15 March
    // 1995 was a Wednesday, yearday 73, so the write-back below also shows that a read keeps them
    // as stored and does not work them out again.
    const std::string stamped = CCollectedBytes()
                                    .U8(1)
                                    .U8(0xE0)
                                    .U16(3)
                                    .U8(9)
                                    .U16(7)
                                    .U16(2)
                                    .Text("M")
                                    .Text("")
                                    .Text("S")
                                    .U16(0)
                                    .Stamp(9, 5, 14, 15, 2, 95)
                                    .Stamp(0, 30, 16, 15, 2, 95)
                                    .I64(-42)
                                    .Stamp(1, 2, 3, 4, 5, 120)
                                    .Str();
    CTestCollectedData read;
    ASSERT_TRUE(ReadRecord(read, stamped));
    EXPECT_EQ(read.GetUnitNumber(), 7);
    EXPECT_EQ(read.GetPortNumber(), 2);
    EXPECT_EQ(read.GetModelText().ToUtf8(), "M");
    EXPECT_EQ(read.GetSerialNumber().ToUtf8(), "S");
    EXPECT_EQ(read.GetStartTime().GetHour(), 14);
    EXPECT_EQ(read.GetEndTime().GetMinute(), 30);
    EXPECT_EQ(read.GetWebSampleId(), -42);
    EXPECT_EQ(read.GetWebModificationTime().GetYear(), 120);
    // Read as stored, written back the same.
    EXPECT_EQ(Written(read), stamped);
}

// The byte after the version byte decides the form: 0xE0 announces a versioned identity, while
// here it is 10, the type code itself.
TEST(CollectedDataBaseStoredForm, BodyWithoutMarkerIsTheFirstForm)
{
    // No marker: type, unit, a 24-byte serial number, base flag and the two times.
    const std::string bytes = CCollectedBytes()
                                  .U8(1)
                                  .U8(10)
                                  .U16(4)
                                  .Ansi("SN-77", 24)
                                  .U16(1)
                                  .Stamp(9, 5, 14, 15, 2, 95)
                                  .ClearStamp()
                                  .Str();
    CTestCollectedData data;
    // Port, model and web id are absent from this form. They are filled beforehand so that the
    // checks for 0 and empty prove the read clears them, rather than leaving values of an earlier
    // record.
    data.SetPortNumber(5);
    data.SetModelText(CStr(u"old"));
    data.SetWebIdentity(99, CTimeStamp());
    ASSERT_TRUE(ReadRecord(data, bytes));
    EXPECT_EQ(data.GetInstrumentTypeCode(), 10);
    EXPECT_EQ(data.GetUnitNumber(), 4);
    EXPECT_EQ(data.GetPortNumber(), 0);
    EXPECT_TRUE(data.GetModelText().IsEmpty());
    EXPECT_TRUE(data.GetEndProgramText().IsEmpty());
    // The serial number fills 5 of its 24 bytes; the rest of the field must not end up in the
    // text.
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "SN-77");
    EXPECT_EQ(data.GetBaseFlag(), 1);
    EXPECT_EQ(data.GetStartTime().GetSecond(), 9);
    EXPECT_EQ(data.GetWebSampleId(), 0);
    EXPECT_TRUE(data.GetWebModificationTime().IsClear());
}

TEST(CollectedDataBaseStoredForm, Version2HasPortAndTextsButNoWebIdentity)
{
    // This record stops after the second stamp, 26 bytes before a version 3 record with the same
    // texts would: the web id (8) and its stamp (18) are missing.
    const std::string bytes = CCollectedBytes()
                                  .U8(1)
                                  .U8(0xE0)
                                  .U16(2)
                                  .U8(9)
                                  .U16(1)
                                  .U16(2)
                                  .Text("model")
                                  .Text("ender")
                                  .Text("serial")
                                  .U16(0)
                                  .ClearStamp()
                                  .ClearStamp()
                                  .Str();
    CTestCollectedData data;
    // A leftover id of 5 would show that the read skipped the fields version 2 lacks instead of
    // resetting them.
    data.SetWebIdentity(5, CTimeStamp());
    ASSERT_TRUE(ReadRecord(data, bytes));
    EXPECT_EQ(data.GetPortNumber(), 2);
    EXPECT_EQ(data.GetModelText().ToUtf8(), "model");
    EXPECT_EQ(data.GetEndProgramText().ToUtf8(), "ender");
    EXPECT_EQ(data.GetSerialNumber().ToUtf8(), "serial");
    EXPECT_EQ(data.GetWebSampleId(), 0);
    EXPECT_TRUE(data.GetWebModificationTime().IsClear());
}

// A newer identity part has fields this build does not know: reading it as version 3
// would hand them to the derived record as its own.
TEST(CollectedDataBaseStoredForm, NewerIdentityVersionIsRefused)
{
    std::string bytes = EmptyRecord();
    // Offset 0 is the version byte and 1 the marker, so offset 2 is the low byte of the identity
    // version: 3 becomes 4.
    bytes[2] = 4;
    // The 30 extra bytes keep the stream from running dry, so the refusal can only come from the
    // version number.
    std::istringstream in(bytes + std::string(30, '\x11'), std::ios::binary);
    CTestCollectedData body;
    body.SetUnitNumber(12);
    in.get();  // the version byte: the body alone, as a derived record reads it
    EXPECT_EQ(body.ReadBody(in), 0);
    // The failed stream stops a derived record from reading its own fields out of the wrong place.
    EXPECT_TRUE(in.fail());
    EXPECT_EQ(body.GetUnitNumber(), 12);
}

TEST(CollectedDataBaseStoredForm, BodyCutShortChangesNothing)
{
    const std::string whole = EmptyRecord();
    // The body without its version byte is 93 bytes. The cuts end inside the identity version (2),
    // one byte into the first text (9), halfway through the start time (40) and one byte before
    // the end (92).
    for (const std::size_t cut : {std::size_t{2}, std::size_t{9}, std::size_t{40}, whole.size() - 2}) {
        std::istringstream in(whole.substr(1, cut), std::ios::binary);
        CTestCollectedData body;
        body.SetSerialNumber(CStr(u"kept"));
        EXPECT_EQ(body.ReadBody(in), 0) << cut;
        EXPECT_TRUE(in.fail()) << cut;
        // The serial number lies before the last two cuts, so it has already been read there; it
        // may replace the held one only once the whole body is in.
        EXPECT_EQ(body.GetSerialNumber().ToUtf8(), "kept") << cut;
    }
}

TEST(CollectedDataBaseIdentity, InstrumentLetterFollowsTheTypeCode)
{
    struct SCase {
        std::uint8_t code;
        char16_t letter;
    };
    // Codes below 32 count on from 'A' (9 gives 'J', 31 the backquote), 32 to 126 stand for their
    // own character, and from 127 on the answer is 'Z'. The cases sit on both sides of each
    // border.
    for (const SCase& c : {SCase{0, u'A'}, SCase{9, u'J'}, SCase{31, u'`'}, SCase{32, u' '}, SCase{77, u'M'},
                           SCase{126, u'~'}, SCase{127, u'Z'}, SCase{200, u'Z'}}) {
        CTestCollectedData data;
        data.SetInstrumentTypeCode(c.code);
        // The cast prints the code as a number; a uint8_t would be streamed as a character.
        EXPECT_EQ(data.GetInstrumentTypeLetter(), c.letter) << int(c.code);
    }
}

TEST(CollectedDataBaseIdentity, ResetClearsEveryField)
{
    CTestCollectedData data;
    data.SetInstrumentTypeCode(9);
    data.SetPortNumber(2);
    data.SetSerialNumber(CStr(u"S"));
    data.SetStartTime(1000000000);
    data.SetEndTime(1000003600);
    data.SetWebIdentity(7, CTimeStamp());
    // Without this check the test could pass with times that had never been set.
    ASSERT_FALSE(data.GetStartTime().IsClear());
    data.Reset();
    // Comparing the whole record also covers the fields not set above, and the type code, which
    // must return to 32 rather than 0.
    EXPECT_EQ(Written(data), EmptyRecord());
}

}  // namespace VESTRA_TEST_FILE
