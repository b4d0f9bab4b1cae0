#include "logs/gui/AuditTrailReport.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/files/FileSpec.h"
#include "core/log/AuditTrail.h"
#include "core/log/Logger.h"
#include "core/text/Format.h"
#include "reports/model/header/ReportHeaderData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/logs/gui/ReportModelCells.h"
#include "tests/support/PeakResident.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace report_cells;

namespace {

// 03/14/23 00:00 UTC.
constexpr std::int64_t kMarch14 = 1678752000;

void WriteUtf16(const fs::path& path, std::u16string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << "\xFF\xFE" << NAuditTrail::ToUtf16LE(text);
}

std::string Verification(CReportModel& model)
{
    auto* header = LastItemOf<CReportHeaderData>(model, kItemHeader);
    if (!header || !header->GetInfoTable())
        return {};
    const auto values = Column(*header->GetInfoTable(), 1);
    return values.empty() ? std::string() : values.back();
}

class AuditTrailReportTest : public ::testing::Test {
protected:
    UtcTimeZone utc;
    TempFolder folder;
    fs::path log = folder / "vestra.LOG";
    CFileSpec logSpec{CStr::FromUtf8(log.string())};

    // The log of rows "message 0", "message 1"... on 03/14/23, each line 100 units long.
    void WriteNumberedRows(int rows)
    {
        std::u16string text;
        text.reserve(static_cast<std::size_t>(rows) * 101);
        for (int i = 0; i < rows; ++i) {
            std::u16string line(u"03/14/23 10:00:00 AM  message ");
            for (char c : std::to_string(i))
                line.push_back(static_cast<char16_t>(c));
            line.resize(100, u'.');
            text += line;
            text += u'\n';
        }
        WriteUtf16(log, text);
    }
};

}  // namespace

TEST_F(AuditTrailReportTest, CutLinesAndTheLogAreListedUnderAVerifiedHeader)
{
    {
        CLogger logger;
        std::int64_t now = 1678197909;  // 03/07/23 02:05:09 PM UTC
        logger.SetTimeSource([&] { return now; });
        ASSERT_TRUE(logger.AttachUI(std::make_unique<FakeLogUI>(log, 1000, std::make_shared<LogUIRecord>())));
        for (int i = 0; i < 2000; ++i) {
            if (i == 1000)
                now += 86400;
            logger.WriteLine(CStr::FromUtf8("line " + std::to_string(10000 + i).substr(1)));
        }
    }
    ASSERT_TRUE(fs::exists(NAuditTrail::ArchivePath(log)));

    const auto all = BuildAuditTrailModel(0, logSpec);
    EXPECT_EQ(all->GetTitle(), CStr(kAuditTrailTitleId));
    auto* table = LastItemOf<CReportTableData>(*all, kItemTable);
    ASSERT_NE(table, nullptr);
    const std::int32_t widths[] = {70, 100, 400};
    const unsigned int titles[] = {2261, 2262, 2264};
    for (std::size_t c = 0; c < 3; ++c) {
        EXPECT_EQ(table->GetColumn(c)->columnWidth, widths[c]);
        EXPECT_EQ(table->GetColumn(c)->title, CStr(titles[c]));
    }
    const auto texts = Column(*table, 2);
    ASSERT_EQ(texts.size(), 2000u) << "the archived lines are listed too";
    EXPECT_EQ(texts.front(), " line 0000\r\n");
    EXPECT_EQ(texts.back(), " line 1999\r\n");
    EXPECT_EQ(Verification(*all), CStr(LoadFormat(34501) % L"03/08/23 02:05:09 PM").ToUtf8());

    // From the second day only.
    const auto second = BuildAuditTrailModel(1678233600, logSpec);
    auto* secondTable = LastItemOf<CReportTableData>(*second, kItemTable);
    ASSERT_NE(secondTable, nullptr);
    const auto dates = Column(*secondTable, 0);
    ASSERT_EQ(dates.size(), 1000u);
    EXPECT_EQ(dates.front(), "03/08/23");
}

// Archive and log by hand: lines before the first date, a message before the start with
// its continuation, a seal line, messages of several lines, an impossible date.
TEST_F(AuditTrailReportTest, AHandMadeTrailGivesExactlyItsRows)
{
    WriteUtf16(NAuditTrail::ArchivePath(log), u"Preamble without a date\n"
                                              u"03/13/23 11:00:00 PM  Old message\n"
                                              u"old continuation\n"
                                              u"\x1B" u"seal 3 00\n"
                                              u"03/14/23 09:05:00 AM  Pump started\n");
    WriteUtf16(log, u"03/14/23 10:00:00 AM Valve 3 open\n"
                    u"second line\n"
                    u"13/45/23 10:00:00 AM  Impossible\n"
                    u"after impossible\n"
                    u"03/14/23 11:30:15 PM  Last");

    const auto model = BuildAuditTrailModel(kMarch14, logSpec);
    auto* table = LastItemOf<CReportTableData>(*model, kItemTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Column(*table, 0), (std::vector<std::string>{"03/14/23", "03/14/23", "03/14/23"}));
    EXPECT_EQ(Column(*table, 1), (std::vector<std::string>{"09:05:00 AM", "10:00:00 AM", "11:30:15 PM"}));
    EXPECT_EQ(Column(*table, 2), (std::vector<std::string>{" Pump started\r\n",
                                                           "Valve 3 open\r\nsecond line\r\nafter impossible\r\n",
                                                           " Last\r\n"}));
    // A seal line in the archive and no seal file: changed from the block after it.
    EXPECT_EQ(Verification(*model), CStr(LoadFormat(34502) % L"03/14/23 09:05:00 AM").ToUtf8());

    // From the start of time the undated lines and the old message are rows too.
    const auto all = BuildAuditTrailModel(0, logSpec);
    auto* allTable = LastItemOf<CReportTableData>(*all, kItemTable);
    ASSERT_NE(allTable, nullptr);
    const auto texts = Column(*allTable, 2);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(Column(*allTable, 0).front(), "");
    EXPECT_EQ(texts[0], "Preamble without a date\r\n");
    EXPECT_EQ(texts[1], " Old message\r\nold continuation\r\n");
}

// A long trail of which only today is asked for: the files are read through line by
// line, and only the rows from the start on are held, so the report costs what it
// shows, not what the files hold (20 MB here).
TEST_F(AuditTrailReportTest, ALongTrailIsReadLineByLineAndOnlyItsRowsAreKept)
{
    constexpr int kOldLines = 100000;
    constexpr int kNewLines = 5;
    std::u16string text;
    text.reserve(static_cast<std::size_t>(kOldLines + kNewLines) * 101);
    auto add = [&](std::u16string_view prefix, int i) {
        std::u16string line(prefix);
        for (char c : std::to_string(i))
            line.push_back(static_cast<char16_t>(c));
        line.resize(100, u'.');
        text += line;
        text += u'\n';
    };
    for (int i = 0; i < kOldLines; ++i)
        add(u"03/13/23 10:00:00 AM  message ", i);
    for (int i = 0; i < kNewLines; ++i)
        add(u"03/14/23 10:00:00 AM  message ", i);
    WriteUtf16(NAuditTrail::ArchivePath(log), text);
    WriteUtf16(log, u"03/14/23 11:00:00 AM  the log's own line\n");
    text = std::u16string();

    peak_resident::CPeakGrowth growth;
    if (!growth.Measurable())
        GTEST_SKIP() << growth.WhyNotMeasurable();
    const auto model = BuildAuditTrailModel(kMarch14, logSpec);
    const std::int64_t grown = growth.Bytes();
    auto* table = LastItemOf<CReportTableData>(*model, kItemTable);
    ASSERT_NE(table, nullptr);
    const auto texts = Column(*table, 2);
    ASSERT_EQ(texts.size(), static_cast<std::size_t>(kNewLines + 1));
    EXPECT_EQ(texts.back(), " the log's own line\r\n");
    EXPECT_LT(grown, 4 * 1024 * 1024) << "the trail's 20 MB must not be held";
}

// Every row shown costs about its text, whatever the trail's length.
TEST_F(AuditTrailReportTest, ShownRowsCostAboutTheirText)
{
    constexpr int kRows = 20000;
    WriteNumberedRows(kRows);

    peak_resident::CPeakGrowth growth;
    if (!growth.Measurable())
        GTEST_SKIP() << growth.WhyNotMeasurable();
    const auto model = BuildAuditTrailModel(kMarch14, logSpec);
    const std::int64_t grown = growth.Bytes();
    auto* table = LastItemOf<CReportTableData>(*model, kItemTable);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumn(2)->GetRowCount(), static_cast<std::size_t>(kRows));
    // A row's text is 80 units (160 bytes) and two lines of 8 and 11; 1 KB a row is ample.
    EXPECT_LT(grown / kRows, 1024);
}

// On screen a row costs tens of bytes, not its text: the rows stay in the trail and are
// read where they are shown, printed or saved.
TEST_F(AuditTrailReportTest, ARowOnScreenCostsTensOfBytesNotItsText)
{
    constexpr int kRows = 100000;
    WriteNumberedRows(kRows);

    peak_resident::CPeakGrowth growth;
    if (!growth.Measurable())
        GTEST_SKIP() << growth.WhyNotMeasurable();
    const auto model = BuildAuditTrailModel(kMarch14, logSpec);
    const std::int64_t grown = growth.Bytes();
    auto* table = LastItemOf<CReportTableData>(*model, kItemTable);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumn(2)->GetRowCount(), static_cast<std::size_t>(kRows));
    EXPECT_EQ(table->GetColumn(2)->GetCellText(kRows - 1).ToUtf8(), " message 99999" + std::string(65, '.') + "\r\n");
    // Its text alone would be 81 units (162 bytes), the date and time 19 more.
    EXPECT_LT(grown / kRows, 48);
}

TEST_F(AuditTrailReportTest, AMissingLogGivesNoRowsAndNoSeal)
{
    const auto model = BuildAuditTrailModel(0, logSpec);
    auto* table = LastItemOf<CReportTableData>(*model, kItemTable);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(Column(*table, 0).empty());
    EXPECT_EQ(Verification(*model), CStr(34504u).ToUtf8());
}

TEST(AuditTrailVerificationTextTest, OneTextAState)
{
    NAuditTrail::SCheck check;
    check.state = NAuditTrail::EState::kVerified;
    check.date = u"03/08/23 02:05:09 PM";
    EXPECT_EQ(AuditTrailVerificationText(check), CStr(LoadFormat(34501) % L"03/08/23 02:05:09 PM"));
    check.uncheckedBefore = u"03/01/23 08:00:00 AM";
    CStr both(LoadFormat(34501) % L"03/08/23 02:05:09 PM");
    both += CStr(u"; ");
    both += CStr(LoadFormat(34503) % L"03/01/23 08:00:00 AM");
    EXPECT_EQ(AuditTrailVerificationText(check), both);
    check.state = NAuditTrail::EState::kChanged;
    EXPECT_EQ(AuditTrailVerificationText(check), CStr(LoadFormat(34502) % L"03/08/23 02:05:09 PM"));
    check.state = NAuditTrail::EState::kNoSeal;
    EXPECT_EQ(AuditTrailVerificationText(check), CStr(34504u));
}

}  // namespace VESTRA_TEST_FILE
