// The error list of report types and sub-reports: collecting, the numbered internal
// messages, and the error table they become on a report page.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reports/model/reporttypes/Report.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/items/ReportTextData.h"
#include "reports/model/tables/ReportTableData.h"

namespace VESTRA_TEST_FILE {

namespace {

// A report part as a report type gives it.
class CTestReport : public CReport {
public:
    // This text ends message 1001, while the options title below becomes the heading of the error
    // table.
    CStr GetTypeName() const override { return CStr(u"CTestReportType"); }
    CStr GetOptionsTitle() const override { return CStr(u"Test Report"); }
    bool CanEdit() const override { return false; }
};

// The cells of the table's only column, top to bottom.
std::vector<std::u16string> Cells(const CReportTableData& table)
{
    std::vector<std::u16string> cells;
    // Reads through the column rather than the model, so the cells are seen as the table presents
    // them.
    STableColumnInfo* column = table.GetColumn(0);
    for (std::size_t row = 0; row < column->GetRowCount(); ++row)
        cells.push_back(column->GetCellText(row).Text());
    return cells;
}

// The model comes first because the page is made by it during initialisation and must not outlive
// it.
struct ErrorTableFixture : ::testing::Test {
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CTestReport report;
};

using ReportErrorTable = ErrorTableFixture;

}  // namespace

// A new report collects from the start and does not run interactively. AddError returns true when
// the message was kept.
TEST(ReportErrorList, CollectsInOrderWhileCollecting)
{
    CTestReport report;
    EXPECT_TRUE(report.IsCollectingErrors());
    EXPECT_FALSE(report.IsInteractive());
    EXPECT_TRUE(report.AddError(CStr(u"first")));
    EXPECT_TRUE(report.AddError(CStr(u"second")));
    ASSERT_EQ(report.GetErrorCount(), 2u);
    EXPECT_EQ(report.GetErrors()[0].Text(), u"first");
    EXPECT_EQ(report.GetErrors()[1].Text(), u"second");
}

// While collecting is off, each way of adding an error returns false and keeps nothing. Callers
// can tell from the result that a message was lost.
TEST(ReportErrorList, DropsErrorsAndSaysSoWhileNotCollecting)
{
    CTestReport report;
    report.SetCollectErrors(false);
    EXPECT_FALSE(report.AddError(CStr(u"lost")));
    EXPECT_FALSE(report.AddError(1480u));
    EXPECT_FALSE(report.ErrorNoSampleData());
    EXPECT_FALSE(report.ErrorMemoryExhausted());
    EXPECT_FALSE(report.HasErrors());
    // Dropped messages are not held back for later: after collecting is turned on again, the list
    // holds only "kept".
    report.SetCollectErrors(true);
    EXPECT_TRUE(report.AddError(CStr(u"kept")));
    EXPECT_EQ(report.GetErrorCount(), 1u);
}

// The number overload loads the string with that id, here "Yes". The text is stored, not the
// number.
TEST(ReportErrorList, AStringIdAddsItsText)
{
    CTestReport report;
    EXPECT_TRUE(report.AddError(1480u));
    ASSERT_EQ(report.GetErrorCount(), 1u);
    EXPECT_EQ(report.GetErrors()[0].Text(), u"Yes");
}

// The number is part of the message text. Message 1001 names the class through GetTypeName; 1002
// is the same for all classes.
TEST(ReportErrorList, TheNumberedInternalMessages)
{
    CTestReport report;
    EXPECT_TRUE(report.ErrorNoSampleData());
    EXPECT_TRUE(report.ErrorMemoryExhausted());
    ASSERT_EQ(report.GetErrorCount(), 2u);
    EXPECT_EQ(report.GetErrors()[0].Text(), u"1001-  INTERNAL ERROR: No sample data items passed to class CTestReportType");
    EXPECT_EQ(report.GetErrors()[1].Text(), u"1002-  INTERNAL: Memory Exhausted Generating This Report");
}

// Calling DoError with an empty list still gives a table. Its one row, 9997, reports the call
// itself, so the mistake is visible on the page instead of leaving it blank.
TEST_F(ReportErrorTable, WithoutErrorsHoldsTheOneInternalRow)
{
    CReportTableData* table = report.DoError(page, model, nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 1u);
    EXPECT_EQ(Cells(*table), (std::vector<std::u16string>{u"9997- (INTERNAL) ::DoError called with no errors."}));
}

// Plain texts and numbered messages share one list, so the rows follow the order of the calls and
// are not grouped by kind.
TEST_F(ReportErrorTable, ThreeErrorsMakeThreeRowsInOrderInOneLeftAlignedUntitledColumn)
{
    report.AddError(CStr(u"5422 header"));
    report.ErrorNoSampleData();
    report.AddError(CStr(u"last"));

    CReportTableData* table = report.DoError(page, model, nullptr);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->GetColumnCount(), 1u);
    EXPECT_EQ(Cells(*table), (std::vector<std::u16string>{
                                 u"5422 header",
                                 u"1001-  INTERNAL ERROR: No sample data items passed to class CTestReportType",
                                 u"last",
                             }));
    const STableColumnInfo* column = table->GetColumn(0);
    EXPECT_EQ(column->columnWidth, 500);
    EXPECT_EQ(column->GetAlignment(), kColumnAlignLeft);
    EXPECT_TRUE(column->title.IsEmpty());
    EXPECT_TRUE(column->IsStringColumn());
    // The cells are the model's column: the table holds none of its own.
    ASSERT_NE(column->dataSetColumn, nullptr);
    // Finding the column by its id gives the same pointer, so the model holds the data and the
    // table only refers to it. The model must therefore live as long as the table is read.
    EXPECT_EQ(model.FindDataSetColumn(column->dataSetColumn->GetId()), column->dataSetColumn);
    EXPECT_EQ(model.GetDataSetColumns().GetCount(), 1u);
}

// With no item before it the table has no links, and it is the only item on the page.
TEST_F(ReportErrorTable, IsTitledPlacedAndStyledAsAnErrorPage)
{
    report.AddError(CStr(u"a problem"));
    CReportTableData* table = report.DoError(page, model, nullptr);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetTitle().Text(), u"Test Report");
    // Left 75 and right 775 are the same edges that the sub-reports' options table uses.
    EXPECT_EQ(table->GetRect(), (SReportRect{75, 0, 775, 50}));
    // Column titles and option bits 1 and 2 off; the title stays shown.
    EXPECT_EQ(table->GetOptions(), kTableShowTitle);
    EXPECT_TRUE(table->HasNoLinks());
    EXPECT_EQ(page->GetItems().GetCount(), 1u);
    EXPECT_EQ(page->GetItems().begin()->GetObject(), table);
}

// Passing an item as the predecessor ties the table to it by id. The cast is needed because link
// ids are signed while item ids are compared here as plain numbers.
TEST_F(ReportErrorTable, FollowsTheItemItIsLinkedAfter)
{
    CReportTextData* before = page->AddTextItem();
    report.AddError(CStr(u"a problem"));
    CReportTableData* table = report.DoError(page, model, before);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->HasNoLinks());
    EXPECT_EQ(table->GetLinkId(0), static_cast<std::int32_t>(before->GetId()));
    EXPECT_EQ(table->GetLinkKind(0), 6u);
}

// The page is tested before anything is created: the result is null, and no data-set column is
// left over in the model.
TEST_F(ReportErrorTable, WithoutAPageAddsNothing)
{
    report.AddError(CStr(u"a problem"));
    EXPECT_EQ(report.DoError(nullptr, model, nullptr), nullptr);
    EXPECT_TRUE(model.GetDataSetColumns().IsEmpty());
}

// The cells belong to the model and the table only refers to them, so after reading, the table has
// to be joined to its column again. Comparing cell texts through the table checks that link as
// well.
TEST_F(ReportErrorTable, SurvivesTheReportFileWithItsCells)
{
    report.AddError(CStr(u"one"));
    report.AddError(CStr(u"two"));
    report.DoError(page, model, nullptr);

    // A string stream keeps separate read and write positions, so the model can be read from the
    // start without seeking back after the write.
    std::stringstream file(std::ios::in | std::ios::out | std::ios::binary);
    ASSERT_TRUE(model.Write(file));
    CReportModel read;
    ASSERT_TRUE(static_cast<bool>(read.Read(file)));
    CReportTypeData* readPage = read.FindReportType(u"Page");
    ASSERT_NE(readPage, nullptr);
    ASSERT_EQ(readPage->GetItems().GetCount(), 1u);
    // Items come back through their base class; a null result would mean that the stored kind was
    // not restored as a table.
    auto* table = dynamic_cast<CReportTableData*>(readPage->GetItems().begin()->GetObject());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Cells(*table), (std::vector<std::u16string>{u"one", u"two"}));
    EXPECT_EQ(table->GetColumn(0)->columnWidth, 500);
    EXPECT_EQ(table->GetTitle().Text(), u"Test Report");
}

}  // namespace VESTRA_TEST_FILE
