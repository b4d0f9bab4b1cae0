// The data and log reports: their records, output over the run's rows, result lists
// and copies.
#include <gtest/gtest.h>

#include <sstream>

#include "reports/model/items/ReportTextData.h"
#include "service/reports/ScrRptData.h"
#include "service/reports/ScrRptLog.h"
#include "service/stats/ScrRpt1DStat.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "tests/service/stats/ScrStatBytes.h"
#include "tests/service/stats/ScrStatFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_stats;

namespace {

// The tests compare reports with hand-built bytes, read older and broken records, and generate
// output over a run's table. Written() turns any record into its stored bytes, which serve both as
// the expected form and as a way to compare a copy with its source. For output, a report looks its
// table up by name in the recording directory and then reads that table's rows from the collected
// data; if either step fails, it gives an error text instead of its items.
std::string Written(const CDataContainer& record)
{
    std::ostringstream out(std::ios::binary);
    record.Write(out);
    return out.str();
}

// Each call builds an equal item, so the bytes of a fresh one can stand for the item that was
// moved into a report.
std::unique_ptr<CScrRpt1DStat> PressureItem()
{
    auto item = std::make_unique<CScrRpt1DStat>(kAnalyserKind);
    item->settings.title = CStr(u"Pressure");
    return item;
}

class ScrRptDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterLibraries();
        // "Alpha" sorts first (table 0), "Continuous" second (table 1), recording column 0.
        directory.Add(CStr(u"Continuous")).channels = {0};
        // Added last but sorted first: a table's number follows the order of the names, not the
        // order of adding. Its other channel keeps the two tables distinguishable.
        directory.Add(CStr(u"Alpha")).channels = {3};
    }

    CRecordingRegistry directory;
    CReportModel model;
    // The page is created by the model, so it has to be declared after it.
    CReportTypeData* page = model.AddReportType(u"Page");
};

}  // namespace

TEST_F(ScrRptDataTest, RecordsAndSizes)
{
    CScrRptData report(kAnalyserKind);
    report.InsertItem(0, PressureItem());
    EXPECT_EQ(report.GetStoredSize(), 697u);
    CStatBytes expected;
    // The order is version 2, report name, table name, enabled flag, item count, and then for each
    // item its kind followed by its own record.
    expected.U8(2).Text("Report").Text("Continuous").U16(1).U16(1).U16(2).Raw(Written(*PressureItem()));
    EXPECT_EQ(Written(report), expected.Str());

    CScrRptLog log;
    log.name = CStr(u"Log");
    EXPECT_EQ(log.GetStoredSize(), 18u);
    EXPECT_EQ(Written(log), CStatBytes().U8(2).Text("Log").U16(1).Str());
    EXPECT_EQ(CScrRptLog().GetName(), CStr(u"Sample Log"));
    EXPECT_TRUE(CScrRptLog().IsEnabled());
}

TEST_F(ScrRptDataTest, VersionOneNarrowNames)
{
    CStatBytes v1;
    // Version 1 differs only in its names, which take fixed fields of 64 narrow characters; flag,
    // count and items follow in the same order.
    v1.U8(1).Ansi("Old report", 64).Ansi("Leak", 64).U16(0).U16(1).U16(2).Raw(Written(*PressureItem()));
    CScrRptData report(kAnalyserKind);
    std::istringstream in(v1.Str(), std::ios::binary);
    ASSERT_TRUE(report.Read(in));
    EXPECT_EQ(report.name, CStr(u"Old report"));
    EXPECT_EQ(report.tableName, CStr(u"Leak"));
    EXPECT_FALSE(report.IsEnabled());
    ASSERT_EQ(report.GetItems().size(), 1u);
    // The version read is not kept: a report read from version 1 is written as version 2.
    EXPECT_EQ(Written(report)[0], 2);

    CScrRptLog log;
    std::istringstream logIn(CStatBytes().U8(1).Ansi("Log", 64).U16(0).Str(), std::ios::binary);
    ASSERT_TRUE(log.Read(logIn));
    EXPECT_EQ(log.name, CStr(u"Log"));
    EXPECT_FALSE(log.IsEnabled());
}

TEST_F(ScrRptDataTest, UnknownItemKindDropsTheItemsAndResets)
{
    CStatBytes bytes;
    // Two items are announced. The first is complete, the second has the unknown kind 9, so
    // reading fails after one item was already taken in.
    bytes.U8(2).Text("R").Text("T").U16(1).U16(2).U16(2).Raw(Written(*PressureItem())).U16(9);
    CScrRptData report(kAnalyserKind);
    std::istringstream in(bytes.Str(), std::ios::binary);
    // A failed read leaves no half-filled report: the good first item is dropped too, and the name
    // is back at its default instead of "R".
    EXPECT_FALSE(report.Read(in));
    EXPECT_TRUE(report.GetItems().empty());
    EXPECT_EQ(report.name, CStr(u"Report"));
}

TEST_F(ScrRptDataTest, OutputOverTheRun)
{
    const auto data = TableOf({});
    CScrRptData report(kAnalyserKind);
    // The table not in the directory: one error text.
    report.tableName = CStr(u"Missing");
    CReportDataItemBase* item = report.Generate({model, *page, nullptr, &directory, data.get(), nullptr});
    auto* text = dynamic_cast<CReportTextData*>(item);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), CStr(u"Error:The table is not in the script :  Missing"));
    // In the directory but without rows.
    report.tableName = CStr(u"Continuous");
    text = dynamic_cast<CReportTextData*>(report.Generate({model, *page, item, &directory, data.get(), nullptr}));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetText(), CStr(u"Error:The table holds no data :  Continuous"));
    // A table without rows still gives one status, named after the table and marked as an error,
    // so the result list does not pass over it silently.
    const SScrRptStatusList empty = report.CollectStatus(&directory, data.get());
    ASSERT_EQ(empty.statuses.size(), 1u);
    EXPECT_EQ(empty.statuses[0].text, CStr(u"Continuous"));
    EXPECT_EQ(empty.statuses[0].flags, SScrRptStatus::kError);
}

TEST_F(ScrRptDataTest, TitleItemsAndStatus)
{
    // Table 1 ("Continuous") holds pressures 2 and 12 of column 0.
    const auto data = TableOf({});
    for (std::uint16_t r = 0; r < 2; ++r) {
        // Both passes carry the same pair of values, 2 and 12, so the mean is (2 + 12) / 2 = 7
        // however many pairs are counted.
        std::vector<std::uint8_t> row;
        for (const std::uint16_t field : {std::uint16_t{1}, std::uint16_t{1}, std::uint16_t{0}, std::uint16_t{0},
                                          std::uint16_t(r + 1), std::uint16_t{0}})
            scr_rows::PutU16(row, field);
        scr_rows::PutU32(row, 0);
        scr_rows::PutFloat(row, 2.0f);
        scr_rows::PutU32(row, 60000);
        scr_rows::PutFloat(row, 12.0f);
        data->AddDataItem(row.data(), row.size());
    }
    CScrRptData report(kAnalyserKind);
    report.name = CStr(u"Leak test");
    // Generate adds to the page and removes nothing, so the checks count from here.
    const std::size_t before = page->GetItems().GetCount();
    CReportDataItemBase* last = report.Generate({model, *page, nullptr, &directory, data.get(), nullptr});
    auto* title = dynamic_cast<CReportTextData*>(last);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), CStr(u"Leak test"));
    EXPECT_EQ(title->GetFont().height, 18);
    EXPECT_EQ(title->GetFont().useDefaultStyle, 0);
    EXPECT_EQ(title->GetAlignment(), kAlignCenter);
    EXPECT_EQ(page->GetItems().GetCount(), before + 1);
    // A report without items has no output even when its table holds rows, although Generate still
    // writes the title.
    EXPECT_FALSE(report.HasOutput(data.get()));

    auto item = PressureItem();
    item->choice.column = 0;
    item->settings.enabled[0] = 1;
    item->settings.sets[0].upperOn[0] = 1;
    // The upper limit of 5 is switched on in the first set only. The second item gets no limits,
    // so it is written to the page but not judged.
    item->settings.sets[0].upper[0] = 5;
    report.InsertItem(0, std::move(item));
    auto quiet = PressureItem();
    quiet->choice.column = 0;
    report.InsertItem(1, std::move(quiet));
    EXPECT_TRUE(report.HasOutput(data.get()));
    last = report.Generate({model, *page, nullptr, &directory, data.get(), nullptr});
    // The first run added the title; this one adds the title again and two items, 1 + 3 = 4.
    EXPECT_EQ(page->GetItems().GetCount(), before + 4);
    // The mean 7 lies above 5; the unjudged item adds no record.
    const SScrRptStatusList list = report.CollectStatus(&directory, data.get());
    EXPECT_EQ(list.name, CStr(u"Leak test"));
    ASSERT_EQ(list.statuses.size(), 1u);
    EXPECT_EQ(list.statuses[0].flags, SScrRptStatus::kOutsideLimits1);

    const std::unique_ptr<CScrRpt> copy = report.Clone();
    // Comparing the stored bytes covers the names, the flag and both items with their limits in
    // one step.
    EXPECT_EQ(Written(*copy), Written(report));
    EXPECT_EQ(copy->GetKind(), CScrRpt::kData);
}

}  // namespace VESTRA_TEST_FILE
