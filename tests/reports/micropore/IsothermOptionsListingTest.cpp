// The isotherm options as the options report lists them: the rows follow the switches,
// then one plot options table per selected plot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/micropore/IsothermReportType.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Writes the options summary of an isotherm report into a page and reads its tables back as
// "name=value" strings. These helpers build the expected strings from the same text ids as the
// report, so a case lists only ids and switch states. For each case the switches are set on a
// fresh report type first, then the summary is added, and finally the first table's rows and the
// titles of the plot tables after it are compared.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
std::string Yes(unsigned int id) { return Text(id) + "=" + Text(CReportParamTable::kYesText); }
std::string No(unsigned int id) { return Text(id) + "=" + Text(CReportParamTable::kNoText); }

}  // namespace

TEST(IsothermOptionsListing, RowsFollowTheSwitches)
{
    struct SCase {
        const char* what;
        std::array<std::uint16_t, 6> items;
        std::uint16_t weightPercentColumn;
        std::uint16_t basis;
        std::vector<std::string> rows;
        std::vector<unsigned int> plotTitles;
    };
    // The separator row has two spaces as its name and two as its value; the "=" comes from the
    // joining below.
    const std::string blank = "  =  ";
    DSurfaceArea area;
    area.SetRawValue(250.0);
    // Built through the area type itself, so the expected text follows the surface area unit in
    // use instead of fixing one.
    const std::string areaRow = Text(7053) + "=" + area.GetSecondText().ToUtf8() + " " + area.GetUnitText().ToUtf8();
    const std::vector<SCase> cases{
        {"defaults", {1, 1, 1, 1, 1, 1}, 0, 0,
         {Yes(7047), No(7050), Yes(7044), Yes(7045), Text(7053) + "=" + Text(7060), blank, Yes(7041), Yes(7043),
          Yes(7046), Yes(7051), Yes(7055)},
         {7615, 7616, 8122, 8124, 8123}},
        {"table only: no branch rows, entered area", {1, 0, 0, 0, 0, 0}, 0, 2,
         {Yes(7047), No(7050), areaRow, Text(7053) + "=" + Text(7058), blank, Yes(7041), No(7043), No(7046),
          No(7051), No(7055)},
         {}},
        {"weight percent column and the log absolute plot, BET area", {0, 0, 0, 0, 1, 0}, 1, 1,
         {Yes(7047), No(7050), Yes(7044), No(7045), Text(7053) + "=" + Text(7059), blank, No(7041), No(7043),
          No(7046), No(7051), No(7055)},
         {8124}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CIsothermReportType t(nullptr, 0);
        for (int i = 0; i < 6; ++i)
            t.SetReportItem(static_cast<EIsothermReportEnum>(i), c.items[static_cast<std::size_t>(i)]);
        t.SetTabularOption(WeightPercent, c.weightPercentColumn);
        t.SetVolAdsBasis(c.basis);
        // The area is entered in every case, yet only basis 2 lists it; the other cases show that
        // it stays out of the rows.
        t.GetSurfaceArea().SetRawValue(250.0);
        // The basis 1 case also turns desorption off, which is why it expects No for 7045.
        if (c.basis == 1)
            t.SetBranch(Desorption, 0);
        SReportPage report;
        CExportOptions shown;
        shown.flags[0] = 1;
        t.AddOptionsSummary(report.page, report.model, shown, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        // One options table plus one table per selected plot: 6 for the defaults, 1 when only the
        // table page is on. It is fatal because the title loop indexes by this count.
        ASSERT_EQ(tables.size(), 1 + c.plotTitles.size());
        std::vector<std::string> rows;
        for (const auto& [name, value] : Rows(*tables.front()))
            rows.push_back(name + "=" + value);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(tables.front()->GetTitle().ToUtf8(), Text(5517));
        // Only the start of each title is compared, so a title may go on after the plot's name.
        for (std::size_t i = 0; i < c.plotTitles.size(); ++i)
            EXPECT_EQ(tables[i + 1]->GetTitle().ToUtf8().rfind(Text(c.plotTitles[i]), 0), 0u) << i;
    }
}

}  // namespace VESTRA_TEST_FILE
