// The BET report type's options: defaults, stored record and the oldest formats.
#include "reports/fits/BETReportType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <vector>

#include "reports/fits/LegacySummaryFlags.h"
#include "reports/fits/OldBETReportConverter.h"

namespace {

void Put16(std::string& s, std::uint16_t v) { s.append(reinterpret_cast<const char*>(&v), 2); }
void PutDouble(std::string& s, double v) { s.append(reinterpret_cast<const char*>(&v), 8); }
void PutPoint(std::string& s, double x, double y)
{
    Put16(s, 2);
    PutDouble(s, x);
    PutDouble(s, y);
}

// The last-read summary flag is program-wide: each test leaves it as it found it (0).
class BETReportType : public testing::Test {
protected:
    void TearDown() override { SetLastReadSummaryFlag(ELegacySummaryType::BET, 0); }
};

}  // namespace

TEST_F(BETReportType, DefaultRecordIs535BytesInItsOrder)
{
    CBETReportType bet(nullptr, 0);
    bet.SetDefaults();
    EXPECT_EQ(bet.GetStoredSize(), 535u);
    std::ostringstream out;
    ASSERT_TRUE(bet.Write(out));
    const std::string bytes = out.str();
    ASSERT_EQ(bytes.size(), 535u);

    std::string head(1, '\x07');
    for (std::uint16_t f : {1, 1, 0, 0, 1, 1})  // graph flags first
        Put16(head, f);
    for (std::uint16_t f : {1, 1, 0, 1})
        Put16(head, f);
    PutPoint(head, 0, 0);
    PutPoint(head, 1, 99.999999);
    PutPoint(head, 0, 0);
    PutPoint(head, 1, 9999.9999);
    EXPECT_EQ(bytes.substr(0, head.size()), head);
    // After the 405-byte table: the range record, the fit bounds and the table switch.
    std::string tail(1, '\x02');
    PutDouble(tail, 0.05);
    PutDouble(tail, 0.30);
    Put16(tail, 1);
    PutDouble(tail, 0.05);
    PutDouble(tail, 0.30);
    Put16(tail, 0);
    EXPECT_EQ(bytes.substr(head.size() + 405), tail);
    EXPECT_EQ(bet.GetReportTable().GetCount(), 5);
}

TEST_F(BETReportType, VersionThreeRecordFillsWhatItLacks)
{
    CBETReportType bet(nullptr, 0);
    bet.SetDefaults();
    bet.SetUseTable(1);
    std::string rec(1, '\x03');
    rec.append(std::string(2 * 80 + 8, '\0'));  // the obsolete titles: two 80-byte texts, 8 bytes
    for (std::uint16_t f : {0, 0, 1})
        Put16(rec, f);
    for (std::uint16_t f : {1, 0, 1})
        Put16(rec, f);
    PutPoint(rec, 0.1, 2);
    PutPoint(rec, 0.9, 50);
    std::ostringstream table;
    bet.GetReportTable().Write(table);
    rec += table.str();
    std::istringstream in(rec);
    SetLastReadSummaryFlag(ELegacySummaryType::BET, 0);
    ASSERT_TRUE(bet.Read(in));
    EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoX), 0);
    EXPECT_EQ(bet.GetGraphFlag(CBETReportType::Overlay), 1);
    EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoX2), 1);
    EXPECT_EQ(bet.GetPageFlag(CBETReportType::BETPlot), 0);
    EXPECT_EQ(bet.GetPageFlag(CBETReportType::IsothermPlot), 0);
    EXPECT_EQ(bet.GetPageFlag(CBETReportType::SummaryItem), 1);
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::BET), 1);
    EXPECT_EQ(bet.GetScalePoint(CBETReportType::Max).Y(), 50);
    EXPECT_EQ(bet.GetScalePoint(CBETReportType::Max2).Y(), 9999.9999);
    EXPECT_EQ(bet.GetFitLower(), 0.0);
    EXPECT_EQ(bet.GetFitUpper(), 1.0);
    EXPECT_EQ(bet.GetPressureRange()->GetMin(), 0.0);
    EXPECT_EQ(bet.GetPressureRange()->GetMax(), 1.0);
    EXPECT_EQ(bet.GetUseTable(), 1);
}

TEST_F(BETReportType, NewerOrCutRecordsGiveTheDefaults)
{
    for (const std::string& rec : {std::string(1, '\x08'), std::string(1, '\0'), std::string("\x07\x01\x00", 3)}) {
        CBETReportType bet(nullptr, 0);
        bet.SetDefaults();
        bet.SetFitBounds(0.1, 0.2);
        std::istringstream in(rec);
        EXPECT_FALSE(bet.Read(in));
        EXPECT_EQ(bet.GetFitUpper(), 0.30);
        EXPECT_EQ(bet.GetReportTable().GetCount(), 5);
    }
}

TEST_F(BETReportType, LegacyLayoutTwoBothZeroBoundsAutoscaleAndAreKept)
{
    CBETReportType bet(nullptr, 0);
    bet.SetDefaults();
    std::vector<std::uint8_t> block(90, 0);
    block[66] = 1;
    block[68] = 0xFF;  // signed -1
    block[43] = 1;
    const float y[2] = {1.5f, 20.0f};
    std::memcpy(&block[78], &y[0], 4);
    std::memcpy(&block[82], &y[1], 4);
    COldBETReportConverter(bet).ConvertFormat2(block);
    EXPECT_EQ(bet.GetPageFlag(CBETReportType::Table), 1);
    EXPECT_EQ(bet.GetPageFlag(CBETReportType::BETPlot), 0xFFFF);
    EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoX), 1);
    EXPECT_EQ(bet.GetGraphFlag(CBETReportType::AutoY), 0);
    EXPECT_EQ(bet.GetScalePoint(CBETReportType::Min).X(), 0.0);
    EXPECT_EQ(bet.GetScalePoint(CBETReportType::Max).Y(), 20.0);
    EXPECT_EQ(bet.GetFitUpper(), 1.0);
}
