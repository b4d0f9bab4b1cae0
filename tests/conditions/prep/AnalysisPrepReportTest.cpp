// The preparation block's report section as it stands on the page: which tables and
// rows each set of capability flags gives, with the values in their report formats.
#include "conditions/prep/GasAdsAnalysisPrep.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "core/text/Str.h"
#include "storage/options/SubsetOptions.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Row = std::pair<std::string, std::string>;
using Rows_ = std::vector<Row>;

// Read-back rows are compared as UTF-8, so texts looked up by id are converted here once for all
// the row builders.
std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}
// Text 1480 stands for a switch that is on and 1481 for one that is off.
Row YesNo(unsigned int id, bool on)
{
    return {Text(id), Text(on ? 1480 : 1481)};
}
// A quantity row: its hand-worked report text and the quantity's unit label.
template <class Q>
Row Value(unsigned int id, const std::string& number)
{
    // The number comes in as finished text, so a row checks rounding as well as value. Only the
    // unit is taken from a default-made quantity.
    return {Text(id), number + " " + Q().GetUnitText().ToUtf8()};
}
// A number row with the text of a unit id.
Row Number(unsigned int id, const std::string& number, unsigned int unitId)
{
    return {Text(id), number + " " + Text(unitId)};
}

class AnalysisPrepReportTest : public ActiveUnitsTest {
protected:
    // The values differ from each other so that a row shows which field it came from: EvacRate 7
    // and EvacRateMin 17 appear under the same label, 6667.
    AnalysisPrepReportTest()
    {
        block.EvacRate = 7;
        block.EvacPress = 8;
        block.EvacTime = 2.5;
        block.EvacRateMin = 17;
        block.TimedStepTime = 45;
    }

    // The tables of the section under the flags: a parameter table's rows, or for
    // the heating ramp table the line "ramp table".
    std::vector<Rows_> Report(std::initializer_list<int> flags)
    {
        CSubsetOptions capabilities;
        for (int id : flags)
            capabilities.SetFlag(id, true);
        // The page is a member because the tests look at its tables after this method returns. A
        // new page for each call keeps the tables of an earlier call out of the result, and ends
        // the life of pointers into the old page.
        report = std::make_unique<SReportPage>();
        CReportDataItemBase* last = block.WriteReportSection(report->Place(), capabilities);
        std::vector<Rows_> tables;
        for (const CReportTableData* table : Tables(*report->page)) {
            // A table of four columns is taken for the ramp table and reduced to a single row with
            // its title, so its steps are not compared here.
            if (table->GetColumnCount() == 4)
                tables.push_back({{"ramp table", table->GetTitle().ToUtf8()}});
            else
                tables.push_back(table_read_back::Rows(*table));
        }
        // The section hands back the last table it placed, and the page must hold the same item as
        // its last.
        EXPECT_EQ(last, Tables(*report->page).back());
        EXPECT_EQ(report->last, last);
        return tables;
    }
    // Needs a preceding call of Report, since the page pointer is null until then.
    std::string FirstTitle() const { return Tables(*report->page).front()->GetTitle().ToUtf8(); }

    CGasAdsAnalysisPrep block{nullptr, nullptr};
    std::unique_ptr<SReportPage> report;
};

TEST_F(AnalysisPrepReportTest, PerMinuteRateWithBackfillAndHeating)
{
    // The expected texts, such as "17.0" and "5.0e-02", have a decimal point, so the locale is
    // fixed for the test.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    block.HeatingMantleOn = 1;
    block.ElevatorOperation = CGasAdsAnalysisPrep::eElevatorOperation1;
    // Defaults: vacuum level 0.05 mmHg, target 30 C (303.15 K shown without decimals),
    // ramp rate 10, hold pressure 100.
    const Rows_ first{YesNo(8253, true),
                      {Text(6714), ""},
                      Value<DEvacRateMin>(6667, "17.0"),
                      Value<DVacuumLevel>(6717, "5.0e-02"),
                      Number(6671, "2.50", 1452),
                      YesNo(8254, true),
                      Value<DKTTempTarget>(8339, "303"),
                      Value<DHeatingMantleRampRate>(8338, "10.0"),
                      Value<DKTHoldPress>(8347, "100")};
    // Flag 1030 gives the rate from EvacRateMin, flag 1042 the backfill and heating rows. The gas
    // row is empty because the block was built with a null gas, and the elevator choice stands in
    // a table of its own after the ramp table.
    EXPECT_EQ(Report({1030, 1042}),
              (std::vector<Rows_>{first, {{"ramp table", ""}}, {{Text(8255), Text(8257)}}}));
    EXPECT_EQ(FirstTitle(), Text(6665));
    EXPECT_EQ(Text(1452), "min");

    // With the mantle off, its switch row stays and shows the off text, while the three heating
    // quantities and the ramp table drop out. The elevator row does not depend on the mantle.
    block.HeatingMantleOn = 0;
    const Rows_ off{YesNo(8253, true), {Text(6714), ""}, Value<DEvacRateMin>(6667, "17.0"),
                    Value<DVacuumLevel>(6717, "5.0e-02"),
                    Number(6671, "2.50", 1452), YesNo(8254, false)};
    EXPECT_EQ(Report({1030, 1042, 1038}), (std::vector<Rows_>{off, {{Text(8255), Text(8257)}}}));
}

TEST_F(AnalysisPrepReportTest, WithoutFlagsTheRateSwitchDecides)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Without flags the second table is still placed, only without rows. The time reads 2.50 here
    // and under flag 1030 alike: the flag changes the unit text and not the number.
    EXPECT_EQ(Report({}), (std::vector<Rows_>{{YesNo(6666, false), Number(6671, "2.50", 38465)}, {}}));
    // With EvacRateOff at 1 the rate and pressure rows are left out, although flags 1037 and 1040
    // are set. They come back below when it returns to 0; the vacuum set point shows in both
    // cases.
    block.EvacRateOff = 1;
    block.TimedStepOn = 1;
    // Vacuum set point default 10.
    EXPECT_EQ(Report({1037, 1040, 1033, 1038}),
              (std::vector<Rows_>{{YesNo(6666, true), Value<DVacSet>(6716, "10"), Number(6671, "2.50", 38465)},
                                  {YesNo(6680, true), Number(6681, "45", 1451), YesNo(6718, false)}}));
    block.EvacRateOff = 0;
    // TimedStepOn is still 1 here, yet the second table is empty: its rows depend on the flags
    // 1033 and 1038, which this call leaves out.
    EXPECT_EQ(Report({1037, 1040}),
              (std::vector<Rows_>{{YesNo(6666, false), Value<DEvacRate>(6667, "7.0"), Value<DEvacPress>(6670, "8.0"),
                                   Value<DVacSet>(6716, "10"), Number(6671, "2.50", 38465)},
                                  {}}));
}

TEST_F(AnalysisPrepReportTest, PerMinuteAloneHasNoSwitchRows)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // The rate is EvacRateMin's 17 and not EvacRate's 7, and row 6666 is absent.
    EXPECT_EQ(Report({1030}),
              (std::vector<Rows_>{{Value<DEvacRateMin>(6667, "17.0"), Number(6671, "2.50", 1452)}, {}}));
}

// The backfill row names the owner's preparation backfill gas by its description.
TEST(AnalysisPrepReportGasTest, BackfillRowShowsTheGasDescription)
{
    // Declared before the gas, the guard is in force while the gas is built and until after it is
    // destroyed.
    const CAdsorptiveLibraryGuard noLookup;
    CPrepBackfillAdsorptiveData gas(nullptr, CStr(u"N2"));
    gas.SetName(CStr(u"Nitrogen for the backfill"));
    const CGasAdsAnalysisPrep block(nullptr, &gas);
    CSubsetOptions capabilities;
    capabilities.SetFlag(1042, true);
    SReportPage report;
    block.WriteReportSection(report.Place(), capabilities);
    const Rows_ rows = table_read_back::Rows(*Tables(*report.page).front());
    // Row 0 is the backfill switch and row 1 the gas. The fatal check keeps a shorter table from
    // being read past its end.
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[1], Row(Text(6714), "Nitrogen for the backfill"));
}

TEST_F(AnalysisPrepReportTest, TheSecondTableIsUntitledAndChainedBelowTheFirst)
{
    Report({});
    const std::vector<CReportTableData*> tables = Tables(*report->page);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_TRUE(tables[1]->GetTitle().IsEmpty());
    // The chaining can be seen in the second table's link, which holds the id of the first.
    EXPECT_EQ(tables[1]->GetLinkId(0), static_cast<std::int32_t>(tables[0]->GetId()));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
