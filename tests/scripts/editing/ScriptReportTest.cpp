// What scripts and show-if sets write into reports: the steps table and the condition
// rows of a parameter table.

#include <gtest/gtest.h>

#include "reports/model/tables/ReportParamTable.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/ShowIf.h"
#include "scripts/steps/CommentStep.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "tests/reports/model/tables/TableReadBack.h"
#include "tests/scripts/editing/ScriptFixtures.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using ScriptReportTest = CAnalyserCatalogueTest;

TEST_F(ScriptReportTest, StepsTableNumbersEachStep)
{
    CScrAnlScript script(0);
    for (const wchar_t* text : {L"One", L"Two"}) {
        auto comment = std::make_unique<CScrAnlCommentStep>();
        comment->text = text;
        script.InsertStep(std::move(comment), script.GetStepCount());
    }
    SReportPage report;
    script.AddStepsTable(report.Place());
    const auto tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(ColumnTitles(*tables[0]), (std::vector<std::string>{"Step", "Description"}));
    EXPECT_EQ(Columns(*tables[0]),
              (std::vector<std::vector<std::string>>{{"1", "2"}, {"Comment: One", "Comment: Two"}}));
    const std::int32_t widths[] = {100, 600};
    for (std::size_t i = 0; i < 2; ++i) {
        const STableColumnInfo& column = *tables[0]->GetColumn(i);
        EXPECT_EQ(column.columnWidth, widths[i]);
        EXPECT_EQ(column.flags & 6, 0);
    }
}

TEST_F(ScriptReportTest, EmptyScriptGivesOneEmptyRow)
{
    CScrAnlScript script(0);
    SReportPage report;
    script.AddStepsTable(report.Place());
    const auto tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(Columns(*tables[0]), (std::vector<std::vector<std::string>>{{""}, {""}}));
}

TEST_F(ScriptReportTest, ConditionRowsNameTheRequirements)
{
    for (int i = 0; i < 8; ++i)
        GetInstrumentFileNames(0).AddStepCaption(i, 30135 + i);
    const struct {
        std::uint16_t always;
        std::vector<std::int32_t> conditions;
        std::vector<std::pair<std::string, std::string>> rows;
    } cases[] = {
        {1, {0, 0, 0, 0, 0, 0, 0, 0}, {{"Always shown", ""}}},
        {0, {2, 2, 2, 2, 2, 2, 2, 2}, {{"Always shown", ""}}},
        {0, {0, 2, 1, 2, 2, 2, 2, 2}, {{"Shown only with", "Two ports or more"}, {"Shown only without", "Six ports"}}},
        {0, {2, 1, 2, 2, 2, 2, 2, 2}, {{"Shown only without", "Four ports or more"}}},
    };
    for (const auto& c : cases) {
        CScrShowIfBase showIf(0);
        showIf.GetShowIf().always = c.always;
        showIf.GetShowIf().conditions = c.conditions;
        SReportPage report;
        CReportParamTable table(&*report.page, &report.last, CStr(L"Shown"), 75, 775, report.model);
        showIf.AddConditionRows(table);
        EXPECT_EQ(Rows(*Tables(*report.page)[0]), c.rows);
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
