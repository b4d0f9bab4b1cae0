// The degas table's report lines on the report's own column-table builder: one table
// chained on the page, its four right-aligned titled columns and a row per step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/units/UnitTypes.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportTableData.h"
#include "sample/degas/DegasTable.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "reports/output/bridges/SectionReportTables.h"

namespace {

// Sends a degas table's report output through the section reports' own column-table maker and
// reads back the item it leaves on the page. The fixture puts that maker into the global hook for
// the length of a test; the test then fills a two-step table, writes it and inspects title, flags
// and cell texts. The page belongs to the model, which therefore has to be created first.
class DegasReportOnColumnTableTest : public ActiveUnitsTest {
protected:
    void SetUp() override
    {
        ActiveUnitsTest::SetUp();
        m_saved = ReportColumnTableHook();
        ReportColumnTableHook() = MakeSectionColumnTableMaker();
    }
    void TearDown() override
    {
        // Undone in reverse order of SetUp. The hook outlives the fixture, so without this later
        // tests would build their tables with this maker.
        ReportColumnTableHook() = m_saved;
        ActiveUnitsTest::TearDown();
    }

    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Degas");
    CReportDataItemBase* last = nullptr;

private:
    ReportColumnTableMaker m_saved;
};

std::vector<std::string> Cells(STableColumnInfo& column)
{
    std::vector<std::string> cells;
    for (std::size_t row = 0; row < column.GetRowCount(); ++row)
        cells.push_back(column.GetCellText(row).ToUtf8());
    return cells;
}

TEST_F(DegasReportOnColumnTableTest, StepTableOnThePage)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(AbsTempInternalC_T::Instance(), 53);
    // The kind decides which rate fills the third column. Only the heating mantle rate is set to
    // 2.5, so a wrong choice would show the default 10.
    CDegasTable table(eDegasHeatingMantle);
    CDegasTableEntry step;
    step.SetSoakTemp(120.0);
    step.SetHeatingMantleRampRate(2.5);
    step.SetSoakTime(60);
    ASSERT_TRUE(table.Insert(step, 0));
    step.SetSoakTemp(300.0);
    ASSERT_TRUE(table.Insert(step, 1));

    table.WriteReportTable(SReportTablePlace{&model, page, &last}, CStr(u"Degas Steps"));

    ASSERT_NE(last, nullptr) << "the table is chained on the page";
    const auto* made = dynamic_cast<const CReportTableData*>(last);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTitle(), CStr(u"Degas Steps"));
    ASSERT_EQ(made->GetColumnCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const STableColumnInfo& column = *made->GetColumn(i);
        // Each bit is masked out on its own, so other flags on the column do not matter.
        EXPECT_EQ(column.flags & 0x04, 0x04) << i;
        EXPECT_EQ(column.flags & 0x02, 0x00) << i;
    }
    EXPECT_EQ(made->GetColumn(0)->title, CStr(8325u));
    EXPECT_EQ(Cells(*made->GetColumn(0)), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Cells(*made->GetColumn(1)), (std::vector<std::string>{"120", "300"}));
    EXPECT_EQ(Cells(*made->GetColumn(2)), (std::vector<std::string>{"2.5", "2.5"}));
    // The soak time is padded to five characters: 60 gets three leading spaces.
    EXPECT_EQ(Cells(*made->GetColumn(3)), (std::vector<std::string>{"   60", "   60"}));
}

}  // namespace
