// The report tables of the dosing options and of the end-of-analysis backfill as they
// stand on the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/dosing/GasAdsAnalysisBackf.h"
#include "conditions/dosing/GasAdsDoseOpt.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "storage/options/SubsetOptions.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Row = std::pair<std::string, std::string>;
using Strings = std::vector<std::string>;

std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}
// An expected switch row: the label, then text 1480 when on or 1481 when off.
Row YesNo(unsigned int id, bool on)
{
    return {Text(id), Text(on ? 1480 : 1481)};
}

class DosingReportTest : public ActiveUnitsTest {
protected:
    // Names all capabilities a case sets, so each call site shows its whole set of flags.
    static CSubsetOptions Flags(std::initializer_list<int> ids)
    {
        CSubsetOptions options;
        for (int id : ids)
            options.SetFlag(id, true);
        return options;
    }
    // Starts a fresh page; the tables written on it afterwards.
    SReportTablePlace Place()
    {
        // Replaces the page of the call before. Table pointers taken from that page must not be
        // used afterwards, so tests call Written() again after each report.
        report = std::make_unique<SReportPage>();
        return report->Place();
    }
    // Needs a call to Place() first, as report is null until then.
    std::vector<CReportTableData*> Written() const { return Tables(*report->page); }

    std::unique_ptr<SReportPage> report;
};

TEST_F(DosingReportTest, RowsTableShowsTheDoseOfEachType)
{
    // Fixes the decimal point that the expected numbers are written with.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CGasAdsDoseOpt block(nullptr);
    // One row each of a fixed amount, a percentage and the unknown type 7. All get both an amount
    // and a percentage below, so a blank cell can only come from the row's type.
    const std::pair<std::uint16_t, double> rows[] = {{0, 0.1}, {1, 0.3}, {7, 0.2}};
    for (const auto& [type, pressure] : rows) {
        auto* row = new CGasAdsDoseOptEntry;
        row->DoseType = static_cast<CGasAdsDoseOptEntry::EnumDoseType>(type);
        row->Pressure.SetRawValue(pressure);
        row->DoseAmount.SetRawValue(2.5);
        row->DosePercent = 12.5;
        block.InsertRow(row, block.GetRowCount());
    }
    // WriteReport returns the last table it wrote. Without flags that is the rows table, the only
    // one.
    CReportDataItemBase* last = block.WriteReport(Place(), Flags({}));
    const std::vector<CReportTableData*> tables = Written();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(last, tables[0]);
    const CReportTableData& table = *tables[0];
    EXPECT_EQ(table.GetTitle(), CStr(6787u));
    EXPECT_EQ(table.GetRect().left, 75);
    EXPECT_EQ(table.GetRect().right, 775);
    // The first two titles have a unit put into them, which is asked from the quantity and not
    // spelled out, so the expectation follows the active units.
    EXPECT_EQ(ColumnTitles(table), (Strings{CStr(LoadFormat(6783) % DPressureRel().GetUnitText()).ToUtf8(),
                                            CStr(LoadFormat(6790) % DDoseIncrement().GetUnitText()).ToUtf8(),
                                            Text(6791)}));
    // Pressures as relative pressures (nine decimals), the amount of a fixed-amount
    // row with four, the percentage of a percentage row with two; type 7 shows neither.
    EXPECT_EQ(Columns(table), (std::vector<Strings>{{"0.100000000", "0.300000000", "0.200000000"},
                                                    {"2.5000", " ", " "},
                                                    {" ", "12.50", " "}}));
}

TEST_F(DosingReportTest, LowPressureTableOnlyWithItsCapability)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CGasAdsDoseOpt block(nullptr);
    block.LowPressureDoseOn = 1;
    block.LowPressureDoseAmount = 0.25;
    block.LowPressureDoseLowerLimit = 3;
    block.LowPressureDoseUpperLimit = 600;
    // Flag 1034 adds the low-pressure table after the rows table, so the returned item and the
    // page's last item are both the second one. The block has no rows, yet its column table is
    // still written first.
    CReportDataItemBase* last = block.WriteReport(Place(), Flags({1034}));
    std::vector<CReportTableData*> tables = Written();
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(last, tables[1]);
    EXPECT_EQ(report->last, tables[1]);
    EXPECT_EQ(tables[1]->GetTitle().ToUtf8(), Text(6787) + " options");
    // The amount is shown with four decimals, 0.25 as 0.2500, and the limits with two, 3 as 3.00.
    // The limits take their unit from text 1450 and not from a quantity.
    EXPECT_EQ(Rows(*tables[1]), (std::vector<Row>{YesNo(6661, true),
                                                  {Text(6662), "0.2500 " + DLowPressDose().GetUnitText().ToUtf8()},
                                                  {Text(6663), "3.00 " + Text(1450)},
                                                  {Text(6664), "600.00 " + Text(1450)}}));

    block.LowPressureDoseOn = 0;
    block.WriteReport(Place(), Flags({1034}));
    tables = Written();
    ASSERT_EQ(tables.size(), 2u);
    // With the switch off the table stays, but amount and limits are left out and only the "no"
    // row remains.
    EXPECT_EQ(Rows(*tables[1]), (std::vector<Row>{YesNo(6661, false)}));

    last = block.WriteReport(Place(), Flags({}));
    tables = Written();
    ASSERT_EQ(tables.size(), 1u);  // the column table with its titles only
    EXPECT_EQ(last, tables[0]);
}

TEST_F(DosingReportTest, BackfillRowsByCapability)
{
    CGasAdsAnalysisBackf block(nullptr, nullptr);
    block.Reset();
    // Moved away from the default N2, so that the gas cell proves to come from this member.
    block.BackfillGasName = CStr(u"Ar");
    // Writes the block on a fresh page and returns title and rows as copies, which stay valid when
    // the next call replaces the page. The failed expectations do not stop the lambda, so at(0) is
    // used: it throws on an empty list.
    const auto Table = [&](std::initializer_list<int> flags) {
        CReportDataItemBase* last = block.WriteReport(Place(), Flags(flags));
        const std::vector<CReportTableData*> tables = Written();
        EXPECT_EQ(tables.size(), 1u);
        EXPECT_EQ(last, tables.at(0));
        return std::make_pair(tables.at(0)->GetTitle().ToUtf8(), Rows(*tables.at(0)));
    };
    // Without flag 1047 the table has title 6711 and shows both switches, which Reset has turned
    // on, and the gas.
    EXPECT_EQ(Table({}), std::make_pair(Text(6711), std::vector<Row>{YesNo(6712, true), YesNo(6713, true),
                                                                     {Text(6714), "Ar"}}));
    // With 1047 the title becomes 8264 and the row of the first switch, 6712, disappears. The gas
    // row depends on the gas switch: off leaves one row, on gives two.
    block.BackfillGasOn = 0;
    EXPECT_EQ(Table({1047}), std::make_pair(Text(8264), std::vector<Row>{YesNo(6713, false)}));
    block.BackfillGasOn = 1;
    // Without an adsorptive section the gas has no description.
    EXPECT_EQ(Table({1047}), std::make_pair(Text(8264), std::vector<Row>{YesNo(6713, true), {Text(6714), ""}}));
}

// With capability flag 1047 the gas is the adsorptive's description, else the inlet name.
TEST_F(DosingReportTest, BackfillGasByCapability)
{
    // Declared before the gas, so it is in place when the gas is built and outlasts it.
    const CAdsorptiveLibraryGuard noLookup;
    CTermBackfillAdsorptiveData gas(nullptr, CStr(u"Ar"));
    // The description is made different from both "Ar" and the block's own N2, so the cell shows
    // which of the three was used.
    gas.SetName(CStr(u"Argon for the backfill"));
    CGasAdsAnalysisBackf block(nullptr, &gas);
    block.Reset();
    const auto gasRow = [&](std::initializer_list<int> flags) {
        block.WriteReport(Place(), Flags(flags));
        // The gas is the last row of the table, as long as the gas switch is on, which Reset sees
        // to.
        return Rows(*Written().at(0)).back();
    };
    EXPECT_EQ(gasRow({1047}), Row(Text(6714), "Argon for the backfill"));
    // The adsorptive is still attached, but without the flag the block's own gas name from Reset
    // wins.
    EXPECT_EQ(gasRow({}), Row(Text(6714), "N2"));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
