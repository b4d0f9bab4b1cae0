// The table item's output: the time texts, the rows it lists, active columns, the
// column titles and formats, the text without active columns and the description.
#include <gtest/gtest.h>

#include <algorithm>

#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportColumnTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/TableColumnInfo.h"
#include "service/items/ScrGraphItems.h"
#include "service/items/ScrRptGraph.h"
#include "service/items/ScrRptHistogram.h"
#include "service/items/ScrRptTable.h"
#include "service/rows/ScrCollTableData.h"
#include "tests/service/items/ScrItemBytes.h"
#include "service/stats/ScrColumns.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/service/items/ScrItemFixture.h"

namespace VESTRA_TEST_FILE {

using namespace scr_items;

namespace {

// The tests set a table item's column slots, fill a report table from recorded rows and compare
// the cell texts. A slot has a kind (none, recorded time, value or elapsed time) and, for values,
// a column number; GetActiveColumns picks the slots that can be written. Fill() runs the two
// output steps directly so that the cells can be read, while other tests go through Generate,
// which gives either a table or a text. The last test also runs the graph and the histogram over
// rows that cannot be read.
class ScrRptTableOutput : public ::testing::Test {
protected:
    void SetUp() override { scr_stats::RegisterLibraries(); }

    // AddColumns has to come first, since FillRows writes into the table it creates. The caller
    // owns the returned table, and the null last item means that nothing precedes it on the page.
    std::unique_ptr<CReportColumnTable> Fill(const CScrRptTable& item, const ScrColumnList& columns,
                                             CScrCollTableData& rows)
    {
        CReportDataItemBase* last = nullptr;
        auto table = item.AddColumns(*page.page, &last, page.model, &columns);
        item.FillRows(*table, &columns, &rows);
        return table;
    }

    // The index counts the columns actually written, not the item's slots; the two differ as soon
    // as a slot is left out.
    static std::vector<CStr> Cells(const CReportColumnTable& table, std::uint16_t column)
    {
        return table.GetDataSetColumn(column)->GetStrings();
    }

    SPage page;
};

}  // namespace

TEST_F(ScrRptTableOutput, TimeTexts)
{
    // Hours do not wrap into days (90000000 ms is 25 hours), and hundredths are cut off, not
    // rounded: 59999 ms stays at 59.99 instead of becoming a full minute.
    struct SCase {
        std::uint32_t ms;
        const char16_t* text;
    } const cases[] = {{3723450, u"1:02:03.45"}, {90000000, u"25:00:00.00"}, {59999, u"0:00:59.99"}, {0, u"0:00:00.00"}};
    for (const SCase& c : cases)
        EXPECT_EQ(CScrRptTable::FormatTime(c.ms), CStr(c.text)) << c.ms;
}

TEST_F(ScrRptTableOutput, StepThreeListsTheRowOfTheLastPartialStep)
{
    const auto data = SecondRows(5000);
    CScrRptTable item(kAnalyserKind);
    item.rows.step = 3;
    const ScrColumnList columns{0};
    const auto table = Fill(item, columns, data->GetTable(0));
    const std::vector<CStr> elapsed = Cells(*table, 0);
    // Rows 0, 3, 6 and so on up to 4998 are listed: 4998 / 3 = 1666 steps plus row 0 makes 1667.
    // Row 4999 falls inside the last step and is not listed.
    ASSERT_EQ(elapsed.size(), 1667u);
    EXPECT_EQ(elapsed[0], CStr(u"0:00:00.00"));
    EXPECT_EQ(elapsed[1], CStr(u"0:00:03.00"));
    EXPECT_EQ(elapsed.back(), CStr(u"1:23:18.00"));  // row 4,998
    const std::vector<CStr> values = Cells(*table, 1);
    ASSERT_EQ(values.size(), 1667u);
    // The value equals the row number, so this shows that the value and the time of a line come
    // from the same row.
    EXPECT_EQ(values.back(), FormatLibraryValue(0, kAnalyserKind, 4998.0));
}

TEST_F(ScrRptTableOutput, AMissingRecordedColumnIsLeftOutAndTheNextOnesMoveLeft)
{
    std::vector<scr_stats::SRow> rows{{1.0, {1.5f, 2.5f}}, {2.0, {3.5f, 4.5f}}};
    const auto data = scr_stats::TableOf(rows);
    // The table records columns 0 and 2 side by side, so column 2 is the second value of each row.
    const ScrColumnList columns{0, 2};
    CScrRptTable item(kAnalyserKind);
    // Recorded time, column 1 (not recorded), column 2, none, elapsed time.
    item.kind = {1, 2, 2, 0, 3, 0, 0, 0};
    // Only value slots depend on the column number: the time slot stays active with 0xFFFF, while
    // the slot for column 1 is dropped because the list does not hold it.
    item.column = {0xFFFF, 1, 2, 0, 0, 0, 0, 0};
    const auto active = item.GetActiveColumns(&columns);
    ASSERT_EQ(active.size(), 3u);
    EXPECT_EQ(active[1].column, 2);
    // The position is the index in the recorded list, not the column number. Reading a row's
    // values by column number 2 would go past its two values.
    EXPECT_EQ(active[1].position, 1u);
    const auto table = Fill(item, columns, data->GetTable(0));
    EXPECT_EQ(table->GetColumnCount(), 3);
    EXPECT_EQ(Cells(*table, 0), (std::vector<CStr>{CStr(u"0:01:00.00"), CStr(u"0:02:00.00")}));
    EXPECT_EQ(Cells(*table, 1)[1], FormatLibraryValue(2, kAnalyserKind, 4.5));
    // Elapsed time counts from the first row, recorded at one minute, so it starts at 0 where the
    // recorded time starts at 0:01:00.00.
    EXPECT_EQ(Cells(*table, 2), (std::vector<CStr>{CStr(u"0:00:00.00"), CStr(u"0:01:00.00")}));
    // Titles: name, backspace, blank and the unit in parentheses.
    EXPECT_EQ(table->GetColumnInfo(0)->title, CStr(u"Time\b (h:mm:ss)"));
    EXPECT_EQ(table->GetColumnInfo(1)->title, ScrColumnName(2, kAnalyserKind) + CStr(u"\b (") +
                                                  ScrTextOf(ScrColumnNativeUnitId(2, kAnalyserKind)) + CStr(u")"));
    EXPECT_EQ(table->GetColumnInfo(2)->title, CStr(u"Elapsed time\b (h:mm:ss)"));
    for (std::uint16_t c = 0; c < 3; ++c) {
        const STableColumnInfo* info = table->GetColumnInfo(c);
        EXPECT_EQ(info->GetAlignment(), kColumnAlignRight);
        EXPECT_EQ(info->numberKind, kNumberFixed);
        EXPECT_EQ(info->decimals, 1);
    }
}

TEST_F(ScrRptTableOutput, NoActiveColumnWritesTheMessage)
{
    const auto data = SecondRows(2);
    const ScrColumnList columns{0};
    CScrRptTable item(kAnalyserKind);
    item.kind = {0, 2, 2, 0, 0, 0, 0, 0};
    // Neither 5 nor 6 is in the recorded list, so both value slots drop out and no slot is left.
    item.column = {0, 5, 6, 0, 0, 0, 0, 0};
    CReportDataItemBase* previous = page.page->AddTextItem();
    // Generate returns a text item here instead of a table, so callers must not assume the type of
    // the result. The cast gives null if a table came back.
    auto* text = dynamic_cast<CReportTextData*>(item.Generate(page.Output(&columns, &data->GetTable(0), previous)));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetText(), CStr(3109) + CStr(u" : ") + CStr(2211));
    EXPECT_EQ(text->GetLinkKind(0), 6u);
}

TEST_F(ScrRptTableOutput, GenerateGivesTheColumnTable)
{
    const auto data = SecondRows(3);
    const ScrColumnList columns{0};
    CScrRptTable item(kAnalyserKind);
    item.title = CStr(u"Rows");
    auto* table = dynamic_cast<CReportTableData*>(item.Generate(page.Output(&columns, &data->GetTable(0))));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->GetRect().left, 75);
    EXPECT_EQ(table->GetRect().right, 775);
}

TEST_F(ScrRptTableOutput, Description)
{
    CScrRptTable item(kAnalyserKind);
    item.kind = {0, 1, 2, 3, 7, 2, 2, 2};
    ASSERT_TRUE(item.Describe(page.model, *page.page, nullptr));
    const std::vector<CStr>& names = page.model.FindDataSetColumn(0)->GetStrings();
    const std::vector<CStr>& values = page.model.FindDataSetColumn(1)->GetStrings();
    // Two general rows and one for each of the eight slots, unused ones included; slot n is
    // described in row n + 2.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(values[0], CStr(u"Table"));
    EXPECT_EQ(names[2], CStr(u"Column 0"));
    EXPECT_EQ(values[2], CStr(2101));
    EXPECT_EQ(values[3], CStr(2102));
    EXPECT_EQ(values[4], ScrColumnName(1, kAnalyserKind));
    EXPECT_EQ(values[5], CStr(2157));
    // An unknown kind: a blank row.
    EXPECT_EQ(CStr(names[6]).Trim(), CStr());
}

TEST_F(ScrRptTableOutput, RowsNoBlockCanGiveAreSkippedByAllThreeItems)
{
    // A table whose five rows lie in a block no file holds: GetRecord answers none.
    CScrCollTableData rows(nullptr);
    CItemBytes record;
    record.U8(1).U16(1).U16(2000).U16(5).U32(5).U16(1);
    ReadInto(rows, record.Str());
    // These two checks prove the state under test: the table claims five rows but can give none of
    // them. With a total of 0 the items would pass without ever meeting an unreadable row.
    ASSERT_EQ(rows.GetTotalRows(), 5u);
    ASSERT_EQ(rows.GetRecord(0), nullptr);
    const ScrColumnList columns{0};
    CScrRptTable table(kAnalyserKind);
    const auto filled = Fill(table, columns, rows);
    EXPECT_TRUE(Cells(*filled, 0).empty());
    CScrRptGraph graph(kAnalyserKind);
    const auto curves = ScrCurvesOf(*static_cast<CReportGraphData*>(graph.Generate(page.Output(&columns, &rows))));
    EXPECT_TRUE(Numbers(curves[0]->GetColumn(kSlotY)).empty());
    CScrRptHistogram histogram(kAnalyserKind);
    const auto bins = ScrCurvesOf(*static_cast<CReportGraphData*>(histogram.Generate(page.Output(&columns, &rows))));
    const std::vector<double> counts = Numbers(bins[0]->GetColumn(kSlotY));
    // Skipped rows still leave the 128 default bins in place, each with count 0, whereas the table
    // has no cells and the graph no points.
    EXPECT_EQ(std::count(counts.begin(), counts.end(), 0.0), 128);
}

}  // namespace VESTRA_TEST_FILE
