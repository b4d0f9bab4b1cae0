/*
 * Feeds stored images to ReadWholeOrNothing and checks that an object takes over either all of
 * what was read or none of it. The reader passed in fills a copy, and its result decides whether
 * that copy is taken. After a failure the stream is in the failed state, and the EFailedRead
 * choice decides whether the old values stay or the defaults are set.
 */
#include "core/data/ReadWholeOrNothing.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/io/BinaryIO.h"
#include "tests/core/data/GrowingRecord.h"

namespace VESTRA_TEST_FILE {

namespace {

// The whole versioned record, as a Read of its own reads it.
std::uint16_t WholeRecord(CGrowingRecord& copy, std::istream& in)
{
    // The qualified name calls the base class's Read directly, without virtual dispatch.
    return copy.CDataContainer::Read(in);
}

// The stream lives only in this function, so its state is handed out through streamFailed.
template <EFailedRead OnFailure>
std::uint16_t ReadWhole(CGrowingRecord& record, const std::string& bytes, bool& streamFailed)
{
    std::istringstream in(bytes, std::ios::binary);
    const std::uint16_t result = ReadWholeOrNothing<OnFailure>(record, in, WholeRecord);
    streamFailed = in.fail();
    return result;
}

// A version 2 image has no c, so the record gets the default 9.5 and not its former 3.
TEST(ReadWholeOrNothingTest, AWholeReadIsTakenAndTheUndoHistoryStays)
{
    CGrowingRecord record = GrowingRecord(1, 2, 3);
    record.PushSnapshot();
    // Starts at the opposite of the expected result, so that a flag left unset would be noticed.
    bool failed = true;
    EXPECT_NE(ReadWhole<EFailedRead::KeepValues>(record, GrowingImage(2, 100, 200), failed), 0);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(record.SameValue(GrowingRecord(100, 200, 9.5)));
    EXPECT_EQ(record.GetVersionMember(), 2);

    // The snapshot taken before the read must still lead back to 1, 2, 3.
    ASSERT_TRUE(record.HasSnapshot());
    EXPECT_NE(record.RestoreSnapshot(), 0);
    EXPECT_TRUE(record.SameValue(GrowingRecord(1, 2, 3)));
}

TEST(ReadWholeOrNothingTest, AFailedReadFailsTheStreamAndKeepsOrResetsAsAsked)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::uint8_t versionRead;
        bool refused;  // the version byte, rather than the body, failed
    };
    // Versions 4 and 0 lie outside the supported 1 to 3. The last image says version 3 but omits
    // c: it has 7 bytes where 15 are needed.
    const Case cases[] = {
        {"newer version", GrowingImage(4, 100, 200, 300.0), 4, true},
        {"version 0", GrowingImage(0, 100, 200, 300.0), 0, true},
        {"empty stream", std::string(), 0, true},
        {"body cut short", GrowingImage(3, 100, 200), 3, false},
    };
    const CGrowingRecord before = GrowingRecord(1, 2, 3);
    for (const Case& c : cases) {
        CGrowingRecord kept = before;
        kept.PushSnapshot();  // the version member becomes 3
        bool failed = false;
        EXPECT_EQ(ReadWhole<EFailedRead::KeepValues>(kept, c.bytes, failed), 0) << c.name;
        EXPECT_TRUE(failed) << c.name;
        EXPECT_TRUE(kept.SameValue(before)) << c.name;
        // The version member is kept along with the values, even where another version byte was
        // read.
        EXPECT_EQ(kept.GetVersionMember(), 3) << c.name;
        EXPECT_TRUE(kept.HasSnapshot()) << c.name;

        CGrowingRecord reset = before;
        reset.PushSnapshot();
        failed = false;
        EXPECT_EQ(ReadWhole<EFailedRead::ResetToDefaults>(reset, c.bytes, failed), 0) << c.name;
        EXPECT_TRUE(failed) << c.name;
        EXPECT_TRUE(reset.SameValue(CGrowingRecord())) << c.name;
        // The values are the defaults, yet the version member shows what was read, or 0 when the
        // stream was empty.
        EXPECT_EQ(reset.GetVersionMember(), c.versionRead) << c.name;
        EXPECT_TRUE(reset.HasSnapshot()) << c.name;

        CGrowingRecord either = before;
        either.PushSnapshot();
        failed = false;
        EXPECT_EQ(ReadWhole<EFailedRead::ResetIfRefused>(either, c.bytes, failed), 0) << c.name;
        EXPECT_TRUE(failed) << c.name;
        // Only a refused version resets the record; a body cut short leaves the old values and
        // version 3.
        EXPECT_TRUE(either.SameValue(c.refused ? CGrowingRecord() : before)) << c.name;
        EXPECT_EQ(either.GetVersionMember(), c.refused ? c.versionRead : 3) << c.name;
        EXPECT_TRUE(either.HasSnapshot()) << c.name;
    }
}

TEST(ReadWholeOrNothingTest, FieldsRefusedByTheirReaderCountAsAFailure)
{
    // Every byte arrived, but the reader refuses what it found (a count too large,
    // say): the stream stands inside the record, so it is failed all the same.
    CGrowingRecord record = GrowingRecord(1, 2, 3);
    std::istringstream in(GrowingImage(3, 100, 200, 300.0), std::ios::binary);
    // The read must come first: it fills copy.a with 100, which then fails the limit of 50.
    const auto refuseLargeA = [](CGrowingRecord& copy, std::istream& s) {
        return copy.CDataContainer::Read(s) != 0 && copy.a < 50;
    };
    // No choice is named here, and the default one keeps the values.
    EXPECT_EQ(ReadWholeOrNothing(record, in, refuseLargeA), 0);
    EXPECT_TRUE(in.fail());
    EXPECT_TRUE(record.SameValue(GrowingRecord(1, 2, 3)));
}

// The object need not be a data container; any value with a suitable reader will do.
TEST(ReadWholeOrNothingTest, BodyFieldsOfAPlainValueAreTakenWhole)
{
    struct SPair {
        std::uint16_t first = 1;
        std::uint16_t second = 2;
    };
    const auto readPair = [](SPair& copy, std::istream& s) {
        return ReadLE(s, copy.first) && ReadLE(s, copy.second);
    };

    SPair pair;
    // The length is given because the bytes contain zeros, at which a plain literal would end. Low
    // byte first, 0A 00 is 10 and 0B 00 is 11.
    std::istringstream whole(std::string("\x0A\x00\x0B\x00", 4), std::ios::binary);
    EXPECT_NE(ReadWholeOrNothing(pair, whole, readPair), 0);
    EXPECT_EQ(pair.first, 10);
    EXPECT_EQ(pair.second, 11);

    // The first field is complete and would be 12, but the second lacks a byte.
    std::istringstream cut(std::string("\x0C\x00\x0D", 3), std::ios::binary);
    EXPECT_EQ(ReadWholeOrNothing(pair, cut, readPair), 0);
    EXPECT_EQ(pair.first, 10) << "the first field arrived but is not taken alone";
    EXPECT_EQ(pair.second, 11);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
