// The stored records of the collected rows: the section, its tables and blocks, laid out
// by hand, and the older section versions.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/time/TimeStamp.h"
#include "service/rows/ScrCollDataBlock.h"
#include "service/rows/ScrCollTableData.h"
#include "tests/service/rows/ScrRowsFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_rows;

namespace {

// Copies by range, so zero bytes inside a record do not end the string.
std::string Bytes(const std::vector<std::uint8_t>& bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Works for sections, tables and blocks alike, since each writes itself through CDataContainer.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

std::unique_ptr<CScrCollectedData> Section()
{
    return std::make_unique<CScrCollectedData>(static_cast<CCoordSubset*>(nullptr));
}

// The bytes come from CTimeStamp itself, so the expected records do not depend on how a time is
// stored.
std::string ClearTime()
{
    CTimeStamp time;
    time.Clear();
    std::ostringstream out(std::ios::binary);
    time.Write(out);
    return out.str();
}

std::string EmptyText()
{
    std::ostringstream out(std::ios::binary);
    CStr().Write(out);
    return out.str();
}

// A table record: one block {id, rows}, total rows, values.
std::vector<std::uint8_t> TableRecord(std::uint16_t id, std::uint16_t rows, std::uint16_t values)
{
    // The row count goes in twice, as 16 bits for the block and as 32 bits for the table's total.
    // With one block the record has 13 bytes.
    std::vector<std::uint8_t> bytes{1};
    PutU16(bytes, 1);
    PutU16(bytes, id);
    PutU16(bytes, rows);
    PutU32(bytes, rows);
    PutU16(bytes, values);
    return bytes;
}

// Version, block count, 32-bit total and values per row: 9 bytes for a table without blocks.
const std::vector<std::uint8_t> kEmptyTable{1, 0, 0, 0, 0, 0, 0, 0, 0};

// A section record of an older version: table 0 holds 5 rows of 3 values in block 2000,
// instrument text "DEMO".
std::string OldSection(std::uint8_t version)
{
    // Version 1 has 32 entries in each array and 32 tables, later versions 128 of both.
    const std::size_t entries = version == 1 ? 32 : 128;
    std::vector<std::uint8_t> bytes{version};
    // Three arrays of 16-bit numbers follow the version. Only entry 0 of the first is set: the
    // values per row of table 0.
    for (int array = 0; array < 3; ++array)
        for (std::size_t i = 0; i < entries; ++i)
            PutU16(bytes, array == 0 && i == 0 ? 3 : 0);
    std::string text;
    // Up to version 2 the text is a fixed field of 64 bytes filled up with zeros. Version 3 stores
    // it in the form CStr writes.
    if (version <= 2) {
        text = std::string("DEMO") + std::string(60, '\0');
    } else {
        std::ostringstream out(std::ios::binary);
        CStr(u"DEMO").Write(out);
        text = out.str();
    }
    std::string record = Bytes(bytes) + text + Bytes(TableRecord(2000, 5, 3));
    for (std::size_t t = 1; t < entries; ++t)
        record += Bytes(kEmptyTable);
    // The record ends with the two times, as these versions have no option map.
    return record + ClearTime() + ClearTime();
}

}  // namespace

TEST(ScrCollectedDataStoredForm, EmptySectionIsLaidOutByHand)
{
    const auto data = Section();
    std::string expected(1, '\4');
    // Three arrays of 128 entries at 2 bytes are 768 bytes. The four zero bytes at the very end
    // are the number of options.
    expected += std::string(768, '\0') + EmptyText();
    for (int t = 0; t < 128; ++t)
        expected += Bytes(kEmptyTable);
    expected += ClearTime() + ClearTime() + std::string(4, '\0');
    EXPECT_EQ(data->GetStoredSize(), 1968u);
    EXPECT_EQ(expected.size(), 1968u);
    EXPECT_EQ(Written(*data), expected);
}

TEST(ScrCollectedDataStoredForm, TextTwoBlocksAndOptionsMake2028Bytes)
{
    const auto data = Section();
    data->SetInstrumentText(CStr(u"Unit 1: DEMO4850"));
    data->SetOptionMap({{7, 1}, {3, 2}, {100000, 0xFFFF}});
    AddRows(*data, 0, 1, 7042);
    ASSERT_EQ(data->GetTable(0).GetBlocks().size(), 2u);
    // 60 bytes more than the empty section: 4 for each of the two blocks, 6 for each of the three
    // options and 34 for the text.
    EXPECT_EQ(data->GetStoredSize(), 2028u);
    const std::string written = Written(*data);
    EXPECT_EQ(written.size(), 2028u);
    // The table record after the arrays and the text: two blocks {2000, 7041}, {2001, 1}.
    const std::string table = written.substr(769 + 41, 17);
    // The record starts behind the version and arrays (769 bytes) and the text (41). The total
    // 7,042 is 0x1B82, low byte first. The length 17 must be given because the literal contains
    // zero bytes.
    EXPECT_EQ(table, std::string("\1\2\0\xD0\x07\x81\x1B\xD1\x07\1\0\x82\x1B\0\0\1\0", 17));
    // The options in key order at the end.
    std::vector<std::uint8_t> options;
    PutU32(options, 3);
    for (const auto& [key, value] : {std::pair<std::uint32_t, std::uint16_t>{3, 2}, {7, 1}, {100000, 0xFFFF}}) {
        PutU32(options, key);
        PutU16(options, value);
    }
    // A 4-byte count and three entries of 6 bytes make the last 22 bytes.
    EXPECT_EQ(written.substr(written.size() - 22), Bytes(options));
}

TEST(ScrCollectedDataStoredForm, OlderVersionsRead)
{
    for (const std::uint8_t version : {1, 2, 3}) {
        const auto data = Section();
        data->SetOptionMap({{1, 1}});
        std::istringstream in(OldSection(version), std::ios::binary);
        ASSERT_TRUE(data->Read(in)) << int(version);
        EXPECT_EQ(data->GetValuesPerRecord(0), 3) << int(version);
        EXPECT_EQ(data->GetInstrumentText(), CStr(u"DEMO")) << int(version);
        EXPECT_EQ(data->GetTable(0).GetTotalRows(), 5u);
        EXPECT_EQ(data->GetTable(0).GetBlocks().at(0).blockId, 2000);
        // A version 1 record ends at table 31, so table 127 must be empty without having been
        // read.
        EXPECT_EQ(data->GetTable(127).GetTotalRows(), 0u);
        // No map in the record: the one the section had stays as it was.
        EXPECT_EQ(data->GetOptionMap().size(), 1u) << int(version);
    }
    const auto fresh = Section();
    std::istringstream in(OldSection(1), std::ios::binary);
    ASSERT_TRUE(fresh->Read(in));
    EXPECT_TRUE(fresh->GetOptionMap().empty());
}

TEST(ScrCollectedDataStoredForm, MapReadKeepsPresentKeysAndResetKeepsTheMap)
{
    const auto source = Section();
    source->SetOptionMap({{1, 10}, {2, 20}});
    const std::string record = Written(*source);
    const auto data = Section();
    data->SetOptionMap({{2, 99}});
    std::istringstream in(record, std::ios::binary);
    ASSERT_TRUE(data->Read(in));
    // Reading adds only keys that are not there yet: 1 comes from the record, while 2 keeps 99 and
    // does not become 20.
    EXPECT_EQ(data->GetOptionMap(), (CScrCollectedData::OptionMap{{1, 10}, {2, 99}}));
    AddRows(*data, 3, 2, 4);
    data->SetInstrumentText(CStr(u"x"));
    data->Reset();
    EXPECT_EQ(data->GetTable(3).GetTotalRows(), 0u);
    EXPECT_TRUE(data->GetInstrumentText().IsEmpty());
    EXPECT_EQ(data->GetOptionMap().size(), 2u);
}

TEST(ScrCollectedDataStoredForm, NewerVersionIsRefused)
{
    const auto data = Section();
    data->SetInstrumentText(CStr(u"kept?"));
    std::string record = OldSection(3);
    // The rest of the record is a valid version 3 one, so only the version number, above the 4
    // that the section writes, can cause the refusal.
    record[0] = 5;
    std::istringstream in(record, std::ios::binary);
    EXPECT_FALSE(data->Read(in));
    // The refusal does not bring back the earlier state: the text set before is gone.
    EXPECT_TRUE(data->GetInstrumentText().IsEmpty());
}

TEST(ScrCollectedDataStoredForm, TableAndBlockRecords)
{
    const auto data = Section();
    AddRows(*data, 0, 2, 3);
    CScrCollTableData& table = data->GetTable(0);
    // 9 bytes for the table and 4 for its one block.
    EXPECT_EQ(table.GetStoredSize(), 13u);
    EXPECT_EQ(Written(table), Bytes(TableRecord(2000, 3, 2)));
    const CScrCollDataBlock* block = table.GetLoadedBlock();
    ASSERT_NE(block, nullptr);
    // Three rows of 12 bytes behind a head of 5: version, row count and values per row.
    EXPECT_EQ(block->GetStoredSize(), 3u * 12u + 5u);
    std::vector<std::uint8_t> expected{1};
    PutU16(expected, 3);
    PutU16(expected, 2);
    for (std::uint32_t r = 0; r < 3; ++r) {
        PutU32(expected, 1000 * r);
        PutFloat(expected, static_cast<float>(r));
        PutFloat(expected, static_cast<float>(r) + 0.1f);
    }
    EXPECT_EQ(Written(*block), Bytes(expected));
}

}  // namespace VESTRA_TEST_FILE
