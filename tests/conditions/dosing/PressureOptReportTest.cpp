// The pressure-dosing options in the options report: which rows the document flags and
// the switches give, with the values in their report formats and the user's units.
#include "conditions/dosing/GasAdsPressureOpt.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
using RowList = std::vector<Row>;

std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}
Row YesNo(unsigned int id, bool on)
{
    return {Text(id), Text(on ? 1480 : 1481)};
}
// The caller gives the number already formatted; only the unit is taken from the quantity Q, whose
// type must be named at the call.
template <class Q>
Row Value(const std::string& name, const std::string& number)
{
    return {name, number + " " + Q().GetUnitText().ToUtf8()};
}
// The limits have their unit in text 1450, so no quantity type is involved.
Row Limit(unsigned int id, const std::string& number)
{
    return {Text(id), number + " " + Text(1450)};
}
// Both tolerances share one row, the relative one with one decimal and the absolute one with
// three. Both default to 5.
Row Tolerance()
{
    return {Text(6656), "5.0% or 5.000 " + DAbsPressTolerance().GetUnitText().ToUtf8()};
}
// The label itself contains a unit, that of relative pressure, while the value 600 has the delay's
// own unit.
Row Delay()
{
    return Value<DHighPressureEquilDelay>(CStr(LoadFormat(6704) % DPressureRel().GetUnitText()).ToUtf8(), "600");
}

struct SReportCase {
    const char* what;
    bool switchesOn;  // low-pressure dose, maximum increment and second dose
    bool absolute;
    std::vector<int> flags;
    RowList rows;
};

// The fixture base already brings in ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in Test a second time.
class PressureOptReportTest : public ActiveUnitsTest, public ::testing::WithParamInterface<SReportCase> {};

TEST_P(PressureOptReportTest, RowsByFlags)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const SReportCase& c = GetParam();
    CGasAdsPressureOpt block;
    // Without switchesOn the block keeps its defaults. The values set here differ from the
    // defaults and show the number of decimals: 0.125 becomes 0.1250, 2.5 becomes 2.50000 and 1.5
    // becomes 1.50.
    if (c.switchesOn) {
        block.LowPressureDoseOn = 1;
        block.LowPressureDose = 0.125;
        block.MaxIncrementOn = 1;
        block.MaxVolumeIncrement = 2.5;
        block.SecondDoseOn = 1;
        block.SecondDose = 0.75;
        block.SecondLowerLimit = 1.5;
        block.SecondUpperLimit = 250.0;
    }
    CSubsetOptions flags;
    for (int id : c.flags)
        flags.SetFlag(id, true);
    SReportPage report;
    CReportDataItemBase* table = block.AppendReportLines(report.Place(), c.absolute, false, flags);
    // Stops the test if the table is missing, because front() below needs one.
    ASSERT_EQ(Tables(*report.page).size(), 1u);
    EXPECT_EQ(report.last, table);
    EXPECT_EQ(Tables(*report.page).front()->GetTitle().ToUtf8(), Text(6651));
    EXPECT_EQ(Rows(*Tables(*report.page).front()), c.rows) << c.what;
}

// The tolerance row appears in every case. Flag 1034 adds the second-dose rows, whose values show
// only when that switch is on. Flag 1047 removes the low-pressure, increment and second-dose
// switches; together with 1034 it shows the limits whatever the switch says, and the delay only
// for relative pressure. Alone, 1047 leaves just the tolerance, even with all switches on. The
// expected texts are built during static initialisation, before any fixture runs.
const SReportCase kReportCases[] = {
    {"defaults", false, false, {}, {YesNo(6652, false), YesNo(6654, false), Tolerance()}},
    {"switches on, no second-dose model", true, false, {},
     {YesNo(6652, true), Value<DLowPressDose>(Text(6653), "0.1250"), YesNo(6654, true),
      Value<DMaxVolumeInc>(Text(6655), "2.50000"), Tolerance()}},
    {"second dose off", false, false, {1034},
     {YesNo(6652, false), YesNo(6654, false), Tolerance(), YesNo(6661, false)}},
    {"second dose on", true, false, {1034},
     {YesNo(6652, true), Value<DLowPressDose>(Text(6653), "0.1250"), YesNo(6654, true),
      Value<DMaxVolumeInc>(Text(6655), "2.50000"), Tolerance(), YesNo(6661, true),
      Value<DLowPressDose>(Text(6662), "0.7500"), Limit(6663, "1.50"), Limit(6664, "250.00"),
      Value<DMaxDecants>(Text(6668), "6")}},
    {"high-pressure model, relative", false, false, {1034, 1047},
     {Tolerance(), Delay(), Limit(6663, "0.00"), Limit(6664, "999.00")}},
    {"high-pressure model, absolute", false, true, {1034, 1047},
     {Tolerance(), Limit(6663, "0.00"), Limit(6664, "999.00")}},
    {"high-pressure model without the second-dose flag", true, false, {1047}, {Tolerance()}},
};

INSTANTIATE_TEST_SUITE_P(Flags, PressureOptReportTest, ::testing::ValuesIn(kReportCases));

// The third argument is true here: the title is hidden and the first row's name is replaced by
// text 1926, where the visible table has the name of its first switch.
TEST(PressureOptReport, HiddenTableHidesTitleAndNames)
{
    const CGasAdsPressureOpt block;
    SReportPage report;
    block.AppendReportLines(report.Place(), false, true, CSubsetOptions());
    const CReportTableData& table = *Tables(*report.page).front();
    EXPECT_FALSE(table.IsTitleShown());
    EXPECT_EQ(Rows(table).front().first, Text(1926));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
