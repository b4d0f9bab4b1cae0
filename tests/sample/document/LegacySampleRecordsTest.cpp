// The records of the older sample formats and of ".MGD" files: which reader a file gets, the
// averaged value of a legacy record (never read beyond the record), the state a record type
// leaves, and records of files that are short or cannot be read.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/files/FileSpec.h"
#include "sample/document/LegacySampleRecords.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace NLegacySample;

CFileSpec SpecOf(const std::string& path)
{
    return CFileSpec(CStr::FromUtf8(path));
}

struct SReaderCase {
    const char* path;
    EReader reader;
};

class ChooseReaderTest : public ::testing::TestWithParam<SReaderCase> {};

// The extension decides first: "si001.mgd" goes to the Mgd reader although its name starts with
// the "si" that selects LegacySample for a .dat file. The prefix counts only at the start of the
// name, so "xs001.dat" finds no reader, and neither does the single letter of "S.DAT".
TEST_P(ChooseReaderTest, ByExtensionInAnyCaseThenByTheUpperCasedPrefix)
{
    EXPECT_EQ(ChooseReader(SpecOf(GetParam().path)), GetParam().reader) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ChooseReaderTest,
    ::testing::Values(SReaderCase{"/d/run.MGD", EReader::Mgd}, SReaderCase{"/d/run.mgd", EReader::Mgd},
                      SReaderCase{"/d/si001.mgd", EReader::Mgd}, SReaderCase{"/d/run.HIsh", EReader::HIsh},
                      SReaderCase{"/d/run.hish", EReader::HIsh}, SReaderCase{"/d/SI001.DAT", EReader::LegacySample},
                      SReaderCase{"/d/si001.dat", EReader::LegacySample},
                      SReaderCase{"/d/Sm12.DAT", EReader::LegacyMethod},
                      SReaderCase{"/d/sk7.dat", EReader::LegacyKrSample}, SReaderCase{"/d/S.DAT", EReader::None},
                      SReaderCase{"/d/xs001.dat", EReader::None}));

TEST(UnknownFileTextTest, NamesThePathShortenedTo54Characters)
{
    // The path has 68 characters, so it really has to be shortened to fit into 54.
    const CFileSpec file = SpecOf("/data/a/very/long/folder/name/that/goes/on/and/on/for/ever/xs001.dat");
    const std::string text = UnknownFileText(file).ToUtf8();
    const std::string shown = file.GetCompactPath(54).ToUtf8();
    EXPECT_LE(file.GetCompactPath(54).GetLength(), 54);
    EXPECT_NE(text.find(shown), std::string::npos) << text;
}

// A legacy record with the switch, the count and the values placed as the format keeps them.
std::vector<std::uint8_t> RecordWith(const SAveragePlace& place, std::uint8_t on, std::int16_t count,
                                     const std::vector<float>& values)
{
    std::vector<std::uint8_t> record(kRecordSize, 0);
    record[place.switchOffset] = on;
    // The count is copied byte by byte, so its offset need not be aligned. It is stored unchecked,
    // which lets the cases place a negative or far too large count in the record.
    std::memcpy(record.data() + place.countOffset, &count, sizeof count);
    // A value is written only if its last byte still lies inside the record. With values from 2952
    // in a record of 3072 bytes, index 29 ends exactly at 3072 and index 30 would be left out.
    for (std::size_t i = 0; i < values.size() && place.valuesOffset + 4 * (i + 1) <= kRecordSize; ++i)
        std::memcpy(record.data() + place.valuesOffset + 4 * i, &values[i], sizeof(float));
    return record;
}

struct SAverageCase {
    const char* name;
    SAveragePlace place;
    std::uint8_t on;
    std::int16_t count;
    std::vector<float> values;
    double average;
};

class AverageTest : public ::testing::TestWithParam<SAverageCase> {};

TEST_P(AverageTest, MeanOfTheCountedValuesInsideTheRecord)
{
    const SAverageCase& c = GetParam();
    EXPECT_DOUBLE_EQ(Average(RecordWith(c.place, c.on, c.count, c.values), c.place), c.average) << c.name;
}

// The sum is divided by the number of values read, not by the stored count. In DamagedCount thirty
// values of 4 give 120 / 30 = 4, where dividing by 32000 would give 0.00375. A switch that is off,
// or a count of zero or less, gives 0 without a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Records, AverageTest,
    ::testing::Values(
        SAverageCase{"Sample", kSampleAverage, 1, 3, {1.0f, 2.0f, 3.0f}, 2.0},
        SAverageCase{"KrSample", kKrSampleAverage, 1, 3, {1.0f, 2.0f, 3.0f}, 2.0},
        SAverageCase{"Method", kMethodAverage, 1, 2, {1.5f, 2.5f}, 2.0},
        SAverageCase{"SwitchOff", kSampleAverage, 0, 3, {1.0f, 2.0f, 3.0f}, 0.0},
        SAverageCase{"NoCount", kSampleAverage, 1, 0, {1.0f}, 0.0},
        SAverageCase{"NegativeCount", kSampleAverage, 1, -4, {1.0f}, 0.0},
        // 2952 + 4 * 30 = 3072: thirty values fit; a count of 32000 reads only those.
        SAverageCase{"DamagedCount", kSampleAverage, 1, 32000, std::vector<float>(30, 4.0f), 4.0}),
    [](const ::testing::TestParamInfo<SAverageCase>& info) { return std::string(info.param.name); });

TEST(RecordTypeTest, PointsGiveState1Type4State4OthersTheReset)
{
    EXPECT_EQ(StateOfRecordType(3), 1);
    EXPECT_EQ(StateOfRecordType(4), 4);
    for (std::uint8_t type : {0, 1, 2, 5, 127})
        EXPECT_EQ(StateOfRecordType(type), 8) << int(type);
}

TEST(RecordTypeTest, ConditionWordMovesOnlyForTypesOtherThan1)
{
    std::vector<std::uint8_t> record(kRecordSize, 0);
    // The two bytes differ so that a swap would show: they must arrive at 743 and 744 in the same
    // order.
    record[1746] = 0x34;
    record[1747] = 0x12;
    // Type 1 runs first on the same record, while the target bytes are still zero; after the
    // second call an unwanted move could no longer be seen.
    record[0] = 1;
    MoveConditionWord(record, 1746, 743);
    EXPECT_EQ(record[743], 0);
    record[0] = 3;
    MoveConditionWord(record, 1746, 743);
    EXPECT_EQ(record[743], 0x34);
    EXPECT_EQ(record[744], 0x12);
}

TEST(RecordFilesTest, ShortOrMissingFiles)
{
    TempFolder folder;
    const std::filesystem::path shortMgd = folder / "short.MGD";
    {
        // The inner scope closes the stream, so the bytes are in the file before it is read.
        std::ofstream out(shortMgd, std::ios::binary);
        out.write("\x05\x06\x07", 3);
    }
    std::vector<std::uint8_t> record;
    // A short file still counts as read: the record gets its full size, with zeros after the three
    // bytes. Only the absent file makes the call return false.
    ASSERT_TRUE(ReadMgdRecord(SpecOf(shortMgd.string()), record));
    ASSERT_EQ(record.size(), kMgdRecordSize);
    EXPECT_EQ(record[0], 5);
    EXPECT_EQ(record[2], 7);
    EXPECT_EQ(record[3], 0);
    EXPECT_EQ(record[kMgdRecordSize - 1], 0);
    EXPECT_FALSE(ReadMgdRecord(SpecOf((folder / "absent.MGD").string()), record));

    const std::filesystem::path shortLegacy = folder / "SI001.DAT";
    {
        std::ofstream out(shortLegacy, std::ios::binary);
        out << std::string(100, '\x03');
    }
    // Unlike the other format, a short legacy file is not padded. Its first byte is 3, yet the
    // type comes back as unreadable, just as for a missing file.
    EXPECT_EQ(ReadLegacyRecord(SpecOf(shortLegacy.string()))[0], kUnreadableType);
    EXPECT_EQ(ReadLegacyRecord(SpecOf((folder / "SI002.DAT").string()))[0], kUnreadableType);
    {
        // Opening the stream again truncates the file, so it now holds exactly one whole record.
        std::ofstream out(shortLegacy, std::ios::binary);
        out << std::string(kRecordSize, '\x03');
    }
    EXPECT_EQ(ReadLegacyRecord(SpecOf(shortLegacy.string()))[0], 3);
}

TEST(RecordFieldsTest, FieldsAtTheRecordsEndAreCutOrLeftAlone)
{
    std::vector<std::uint8_t> record(10, 'a');
    // A text without its terminator ends with the record; one beyond the record is empty.
    EXPECT_EQ(TextAt(record, 6, 41).ToUtf8(), "aaaa");
    EXPECT_EQ(TextAt(record, 10, 41).ToUtf8(), "");
    // Four bytes from offset 7 would need index 10, one past the end, so the read gives 0 and the
    // write below changes nothing. Offset 6 is the last one that fits.
    EXPECT_EQ(SingleAt(record, 7), 0.0F);
    PutSingle(record, 7, 1.0F);
    EXPECT_EQ(record, std::vector<std::uint8_t>(10, 'a'));
    PutSingle(record, 6, 1.0F);  // 0x3F800000, little-endian
    EXPECT_EQ(record[8], 0x80);
    EXPECT_EQ(record[9], 0x3F);
    EXPECT_EQ(SingleAt(record, 6), 1.0F);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
