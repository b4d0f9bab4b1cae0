// The Dubinin options as the options report lists them: the main rows follow the method
// switches, the coefficient rows the named entries, and a table follows per shown page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "reports/micropore/DubininReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Runs AddOptionsSummary for several switch settings and reads back the tables it puts on the
// page. The first table holds the main rows, which depend on the method switches, and the
// coefficient rows; further tables follow in the order of the page switches. Text turns an id into
// the text to compare with, and Names reduces a table to its row names, so the test can ask
// whether a row is present.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

std::vector<std::string> Names(const CReportTableData& table)
{
    std::vector<std::string> names;
    for (const auto& [name, value] : Rows(table))
        names.push_back(name);
    return names;
}

}  // namespace

TEST(DubininOptionsListing, RowsAndTablesFollowTheSwitches)
{
    struct SCase {
        const char* what;
        std::array<std::uint16_t, 3> methods;
        std::array<std::uint16_t, 4> pages;
        // True just when the Astakhov method is on and the exponent search is off, as in the
        // second case with methods 1, 1, 0.
        bool exponentRow;
        std::vector<unsigned int> titles;
    };
    const SCase cases[] = {
        {"defaults: the columns", {1, 0, 1}, {1, 0, 0, 0}, false, {5626, 6420}},
        {"fixed exponent, every page", {1, 1, 0}, {1, 1, 1, 0}, true, {5626, 6420, 5646, 5632}},
        {"Radushkevich alone, plots", {0, 1, 1}, {0, 1, 0, 0}, false, {5626, 5646}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDubininReportType t(nullptr, 0);
        t.methodSelection = c.methods;
        t.reportSelection = c.pages;
        SReportPage report;
        CExportOptions shown;
        shown.flags[0] = 1;
        t.AddOptionsSummary(report.page, report.model, shown, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        // Must hold before the loop, which indexes the expected titles by table.
        ASSERT_EQ(tables.size(), c.titles.size());
        // Searching backwards from position 0 can match only at the start, so a title may continue
        // after the expected text.
        for (std::size_t i = 0; i < tables.size(); ++i)
            EXPECT_EQ(tables[i]->GetTitle().ToUtf8().rfind(Text(c.titles[i]), 0), 0u) << i;
        const std::vector<std::string> names = Names(*tables.front());
        const auto has = [&names](const std::string& name) {
            return std::find(names.begin(), names.end(), name) != names.end();
        };
        EXPECT_EQ(has(Text(5662)), c.methods[0] != 0);
        EXPECT_EQ(has(Text(5663)), c.exponentRow);
        // 5632 serves twice: here as a row name tied to the Astakhov switch, and in the cases as
        // the title of the table for the third page switch.
        EXPECT_EQ(has(Text(5632)), c.methods[0] != 0);
        // The three named coefficients, each with its value.
        EXPECT_TRUE(has("N2") && has("Ar") && has("CO2"));
        // The column table, when shown, comes directly after the main one, hence index 1.
        if (c.pages[0] != 0) {
            const auto columns = Rows(*tables[1]);
            ASSERT_EQ(columns.size(), 6u);
            EXPECT_EQ(columns[0].first, Text(6421));
            EXPECT_EQ(columns[0].second, Text(5682));
        }
    }
}

}  // namespace VESTRA_TEST_FILE
