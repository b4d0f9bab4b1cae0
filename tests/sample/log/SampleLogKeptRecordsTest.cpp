// The kept block of stored sample-log records that could not be read whole: its stored form
// byte for byte, bodies that are not one whole kept block, and which log records count as
// read whole.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "sample/log/SampleLogKeptRecords.h"
#include "tests/sample/log/SampleLogBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Version 3, two entries, the second's text length damaged (ff ff ff 7f).
std::string BrokenRecord()
{
    CLogBytes bytes;
    bytes.U8(3).U16(0).U32(2);
    bytes.Stamp(1, 26, 9, 14, 2, 126, 6, 72, 0).Text(u"Weighed");
    bytes.Stamp(2, 26, 9, 14, 2, 126, 6, 72, 0).U8(0xE0).U16(1).U32(0x7FFFFFFF).U16(u'D');
    return bytes.Str();
}

}  // namespace

TEST(SampleLogKeptRecordsTest, TheBodyIsAVersionACountAndEachRecordAfterItsLength)
{
    EXPECT_EQ(SampleLogKeptBody({}), CLogBytes().U8(1).U16(0).Str());
    const std::vector<std::string> records = {std::string("\x03\x00", 2), BrokenRecord()};
    const std::string body = CLogBytes().U8(1).U16(2).U32(2).Str() + records[0] +
                             CLogBytes().U32(static_cast<std::uint32_t>(records[1].size())).Str() + records[1];
    EXPECT_EQ(SampleLogKeptBody(records), body);
    EXPECT_EQ(ReadSampleLogKeptBody(body), std::optional<std::vector<std::string>>(records));

    // Not one whole kept block: cut anywhere, longer than its records, another version.
    for (std::size_t cut = 0; cut < body.size(); ++cut)
        EXPECT_FALSE(ReadSampleLogKeptBody(body.substr(0, cut))) << cut;
    EXPECT_FALSE(ReadSampleLogKeptBody(body + std::string(1, '\0')));
    std::string newer = body;
    newer[0] = 2;
    EXPECT_FALSE(ReadSampleLogKeptBody(newer));
    // A length beyond the body's end.
    EXPECT_FALSE(ReadSampleLogKeptBody(CLogBytes().U8(1).U16(1).U32(0xFFFFFFFF).Str() + "ab"));
}

TEST(SampleLogKeptRecordsTest, OnlyARecordWithItsHeaderAndEveryEntryReadsWhole)
{
    // The same record mended: the second text's length counts "D" and its terminator.
    std::string whole = BrokenRecord();
    whole.replace(7 + 18 + 3 + 4 + 2 * 8 + 18 + 3, 4, CLogBytes().U32(4).Str());
    whole += std::string(2, '\0');
    EXPECT_TRUE(SampleLogRecordReadsWhole(whole));
    EXPECT_TRUE(SampleLogRecordReadsWhole(CLogBytes().U8(3).U16(0).U32(0).Str()));
    EXPECT_FALSE(SampleLogRecordReadsWhole(BrokenRecord()));
    EXPECT_FALSE(SampleLogRecordReadsWhole(std::string("\x04\x00\x00", 3)));  // a newer version
    EXPECT_FALSE(SampleLogRecordReadsWhole(std::string("\x03\x00", 2)));      // the header cut
}

}  // namespace VESTRA_TEST_FILE
