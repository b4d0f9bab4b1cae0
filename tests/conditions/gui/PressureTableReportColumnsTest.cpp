// The report columns of the pressure grid (kinds 1 to 3): one hidden check-box column per
// report of the table's list, shown on demand, and a report excluded from every row at once.
#include <gtest/gtest.h>

#include <vector>

#include "conditions/gui/PTable.h"
#include "conditions/tables/PressureTable.h"
#include "platform/gui/grid/GridControlClass.h"
#include "platform/gui/grid/GridCtrl.h"
#include "storage/gui/editors/VXIEditor.h"
#include "tests/conditions/gui/ConditionPageSupport.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "ui/fields/grid/VXGridField.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace condition_pages;

constexpr int kGridForm = 1478;
constexpr int kGridId = 1479;

class PressureTableReportColumnsTest : public CPageTest {
protected:
    PressureTableReportColumnsTest() { platform::RegisterGridControlClass(); }
    ~PressureTableReportColumnsTest() override
    {
        delete frame;
        frame = nullptr;
    }

    // The grid of the kind on a page of its own over three points.
    void Open(int kind)
    {
        while (table.GetCount() > 0)
            table.Erase(0);
        for (std::uint16_t i = 0; i < 3; ++i) {
            CPressureData row;
            *row.GetColumn(NPressureData::relativePressure) = 0.1 * (i + 1);
            table.InsertRow(row, i);
        }
        NewFrame();
        view = new CVXIEditor(kGridForm, frame, &table, nullptr, CFileSpec());
        grid = new CPTable(view, kGridId, kind, table, true, false);
        view->SetCurrentField(grid->GetGridField());
        view->InitFields();
        ASSERT_TRUE(testgui::ShowActive(frame));
        view->SetModified(false);
    }
    // The grid column of the report at the index (after the row numbers and the data).
    int ReportColumn(int dataColumns, int index) const { return 1 + dataColumns + index; }
    int Width(int gridColumn) const { return grid->GetGrid()->GetColumnWidth(gridColumn); }

    // The list keeps the reports that take exclusions: BET (index 0) and t-plot (index 1).
    SSampleReports reports;
    CPressureTable table{reports.List()};
    CVXIEditor* view = nullptr;
    CPTable* grid = nullptr;
};

TEST_F(PressureTableReportColumnsTest, ReportColumnsStartHiddenAndShowOnDemand)
{
    const struct {
        int kind, dataColumns;
    } cases[] = {{CPTable::kMeasuredPoints, 3}, {CPTable::kRelativeQuantity, 2}, {CPTable::kAbsoluteQuantity, 2}};
    for (const auto& c : cases) {
        Open(c.kind);
        ASSERT_EQ(grid->GetGrid()->GetColumnCount(), ReportColumn(c.dataColumns, 2)) << c.kind;
        EXPECT_EQ(Width(ReportColumn(c.dataColumns, 0)), 0) << c.kind;
        EXPECT_EQ(Width(ReportColumn(c.dataColumns, 1)), 0) << c.kind;

        grid->ShowReportColumn(1, 6);
        EXPECT_EQ(Width(ReportColumn(c.dataColumns, 0)), 0) << c.kind;
        EXPECT_GT(Width(ReportColumn(c.dataColumns, 1)), 0) << c.kind;
        // A report the list does not hold changes no column.
        grid->ShowReportColumn(2, 6);
        grid->ShowReportColumn(-1, 6);
        EXPECT_EQ(Width(ReportColumn(c.dataColumns, 0)), 0) << c.kind;
        grid->ShowReportColumn(1, 0);
        EXPECT_EQ(Width(ReportColumn(c.dataColumns, 1)), 0) << c.kind;
    }
}

TEST_F(PressureTableReportColumnsTest, AReportIsExcludedFromEveryRowAtOnce)
{
    for (int kind : {CPTable::kMeasuredPoints, CPTable::kRelativeQuantity, CPTable::kAbsoluteQuantity}) {
        Open(kind);
        const int firstReport = kind == CPTable::kMeasuredPoints ? 3 : 2;
        grid->SetReportForAllRows(1, true);
        EXPECT_TRUE(view->IsModified()) << kind;
        for (std::uint16_t row = 0; row < 3; ++row) {
            EXPECT_TRUE(table.GetRow(row).IsExcluded(1)) << kind << " " << row;
            EXPECT_FALSE(table.GetRow(row).IsExcluded(0)) << kind << " " << row;
            EXPECT_TRUE(grid->GetCheck(row, firstReport + 1)) << kind << " " << row;
            EXPECT_FALSE(grid->GetCheck(row, firstReport)) << kind << " " << row;
        }
        grid->SetReportForAllRows(1, false);
        for (std::uint16_t row = 0; row < 3; ++row) {
            EXPECT_FALSE(table.GetRow(row).IsExcluded(1)) << kind << " " << row;
            EXPECT_FALSE(grid->GetCheck(row, firstReport + 1)) << kind << " " << row;
        }
    }
}

// The report pressure lists (kind 4) have no report columns: nothing to exclude.
TEST_F(PressureTableReportColumnsTest, AGridWithoutReportColumnsExcludesNothing)
{
    Open(CPTable::kReportAbsolute);
    ASSERT_EQ(grid->GetGrid()->GetColumnCount(), 2);
    grid->SetReportForAllRows(0, true);
    grid->ShowReportColumn(0, 6);
    EXPECT_FALSE(view->IsModified());
    for (std::uint16_t row = 0; row < 3; ++row)
        EXPECT_FALSE(table.GetRow(row).IsExcluded(0)) << row;
    EXPECT_EQ(grid->GetGrid()->GetColumnCount(), 2);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
