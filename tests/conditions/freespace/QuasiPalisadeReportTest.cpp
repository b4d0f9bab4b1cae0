// The quasi-equilibrium points in the report: one row per point with its number from
// 0, its minutes, its pressure in the user's unit and its quantity; nothing for an
// empty table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conditions/freespace/QuasiPalisadeTable.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Strings = std::vector<std::string>;

class QuasiPalisadeReportTest : public ActiveUnitsTest {
protected:
    // The second pressure, 1520 mmHg, is exactly 2 atm and also long enough to need a thousands
    // separator; the tests below use both.
    static CQuasiPalisadeTable TwoPoints()
    {
        CQuasiPalisadeTable table;
        table.Append(CQuasiPalisadePoint(5.0, 100.0, 0));
        table.Append(CQuasiPalisadePoint(2.5, 1520.0, 12));
        return table;
    }
    static Strings Titles()
    {
        // The pressure title contains the unit active at the time of the call, so a test that
        // changes the unit has to do so before asking for the titles.
        return {" ", CStr(7130u).ToUtf8(), CStr(LoadFormat(7131) % DPressureAbs().GetUnitText()).ToUtf8(),
                CStr(7132u).ToUtf8()};
    }
};

TEST_F(QuasiPalisadeReportTest, OneRowPerPoint)
{
    // The expected text "1,520.000000" depends on the English comma and decimal point.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    SReportPage report;
    // The point table is a temporary that is gone after this statement, while the report is read
    // afterwards, so the report table has to keep its own copy of the values.
    CReportDataItemBase* made = TwoPoints().AppendReportTable(report.Place());
    const std::vector<CReportTableData*> tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(made, tables[0]);
    EXPECT_EQ(report.last, made);
    const CReportTableData& table = *tables[0];
    // If the text were missing, both sides of the next comparison would be empty and equal, so it
    // is checked first.
    EXPECT_FALSE(CStr(7129u).IsEmpty());
    EXPECT_EQ(table.GetTitle(), CStr(7129u));
    EXPECT_EQ(table.GetRect().left, 75);
    EXPECT_EQ(table.GetRect().right, 775);
    EXPECT_EQ(ColumnTitles(table), Titles());
    // The expected cells are formatted by the same quantity types, which keeps them in step with
    // the active units and formats. The literal text further down then pins one of them.
    DPressureAbs pressure;
    DDoseAmount quantity;
    Strings pressures;
    Strings quantities;
    for (const auto& [p, q] : {std::pair{100.0, 5.0}, std::pair{1520.0, 2.5}}) {
        pressure.SetRawValue(p);
        quantity.SetRawValue(q);
        pressures.push_back(pressure.GetText().ToUtf8());
        quantities.push_back(quantity.GetText().ToUtf8());
    }
    const std::vector<Strings> columns = Columns(table);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_EQ(std::stod(columns[0].at(0)), 0.0);
    EXPECT_EQ(std::stod(columns[0].at(1)), 1.0);
    EXPECT_EQ(std::stod(columns[1].at(0)), 0.0);
    EXPECT_EQ(std::stod(columns[1].at(1)), 12.0);
    EXPECT_EQ(columns[2], pressures);
    ASSERT_EQ(columns[2].size(), 2u);
    // Compared as text because std::stod stops at the comma and would return 1.
    EXPECT_EQ(columns[2][1], "1,520.000000");
    EXPECT_EQ(columns[3], quantities);
    EXPECT_EQ(std::stod(columns[3][1]), 2.5);
}

TEST_F(QuasiPalisadeReportTest, PressureInTheUsersUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The unit is switched before the table is appended, since the cells are read back as finished
    // text.
    Use(GasPressure_T::Instance(), 35);  // atm
    SReportPage report;
    TwoPoints().AppendReportTable(report.Place());
    const std::vector<CReportTableData*> tables = Tables(*report.page);
    ASSERT_EQ(tables.size(), 1u);
    const Strings cells = Cells(*tables[0]->GetColumn(2));
    ASSERT_EQ(cells.size(), 2u);
    // 1520 divided by 760 is exactly 2, so no tolerance is needed.
    EXPECT_EQ(std::stod(cells[1]), 2.0);  // 1520 mmHg
    EXPECT_EQ(tables[0]->GetColumn(2)->title.ToUtf8(), Titles()[2]);
}

TEST_F(QuasiPalisadeReportTest, EmptyTableAppendsNothing)
{
    SReportPage report;
    // A first table gives the page a last item, so the next check can tell "handed back what was
    // there" from a null result.
    CReportDataItemBase* before = TwoPoints().AppendReportTable(report.Place());
    // With no points the call returns the item it was given; the page keeps its single table and
    // the last item does not move.
    EXPECT_EQ(CQuasiPalisadeTable().AppendReportTable(report.Place()), before);
    EXPECT_EQ(Tables(*report.page).size(), 1u);
    EXPECT_EQ(report.last, before);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
