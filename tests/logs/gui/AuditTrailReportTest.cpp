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
#include "tests/support/TempFolder.h"
#include "tests/support/UtcTimeZone.h"

namespace VESTRA_TEST_FILE {

namespace fs = std::filesystem;
using namespace report_cells;

namespace {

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
