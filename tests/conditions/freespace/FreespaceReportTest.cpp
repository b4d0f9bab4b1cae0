// The free-space conditions' report table: which rows each type gives under the flags,
// with the values in their report formats.
#include "conditions/freespace/GasAdsFreespace.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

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
Row Header(unsigned int id)
{
    // A heading row has text in its first cell and an empty second cell.
    return {Text(id), ""};
}
Row YesNo(unsigned int id, bool on)
{
    // Text 1480 stands for a switch that is on and 1481 for one that is off.
    return {Text(id), Text(on ? 1480 : 1481)};
}
// The number is passed as finished text, so the report's own format is what gets tested. The unit
// comes from a fresh Q, so the row follows the units active when it is built.
template <class Q>
Row Value(unsigned int id, const std::string& number)
{
    return {Text(id), number + " " + Q().GetUnitText().ToUtf8()};
}

struct SReportCase {
    const char* what;
    std::uint16_t type;
    std::int16_t outgas;
    // Option ids to set before the table is made; ids left out of the list are not set by the
    // test.
    std::vector<int> flags;
    // Compared as a whole, so a missing, extra or reordered row fails the case.
    RowList rows;
};

class FreespaceReportTest : public ActiveUnitsTest, public ::testing::WithParamInterface<SReportCase> {};

TEST_P(FreespaceReportTest, RowsByTypeAndFlags)
{
    // The expected numbers are literal text with a decimal point, so the locale is fixed before
    // anything is formatted.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const SReportCase& c = GetParam();
    CGasAdsFreespace block;
    // The cast from a plain number lets the case table also pass 8, the type listed as unknown.
    block.FreeSpaceType = static_cast<EnumFreeSpaceType>(c.type);
    block.OutgasSwitch = c.outgas;
    // The plain and the preset values all differ, so a row that takes its number from the wrong
    // set shows up: 2.50 against 0.75 hours, for example. The measure switch and the outgas
    // duration keep their defaults, which is where the yes in row 6695 and the 180 seconds come
    // from.
    block.EvacuationTime.SetRawValue(2.5);
    block.WarmFreeSpace.SetRawValue(15.25);
    block.ColdFreeSpace.SetRawValue(-9.5);
    block.PresetEvacuationTime.SetRawValue(0.75);
    block.PresetWarmFreeSpace.SetRawValue(17.0);
    block.PresetColdFreeSpace.SetRawValue(44.125);
    CSubsetOptions flags;
    for (int id : c.flags)
        flags.SetFlag(id, true);
    SReportPage report;
    CReportDataItemBase* table = block.AppendReportTable(report.Place(), flags);
    // One table is expected for each type. The unknown type still gets a table with its title,
    // just without rows.
    ASSERT_EQ(Tables(*report.page).size(), 1u);
    // The returned item, the table on the page and the report's last item must be the same object,
    // so that whatever is appended next follows this table.
    EXPECT_EQ(table, Tables(*report.page).front());
    EXPECT_EQ(report.last, table);
    EXPECT_EQ(Tables(*report.page).front()->GetTitle().ToUtf8(), Text(6730)) << c.what;
    EXPECT_EQ(Rows(*Tables(*report.page).front()), c.rows) << c.what;
}

// Evacuation times in hours with two decimals, durations in whole seconds, free spaces
// with four decimals.
const SReportCase kReportCases[] = {
    {"measured", 0, 0, {},
     {Header(6687), YesNo(6695, true), Value<DEvacuationTime>(6671, "2.50"), YesNo(6696, false)}},
    {"measured with outgas", 0, 1, {},
     {Header(6687), YesNo(6695, true), Value<DEvacuationTime>(6671, "2.50"), YesNo(6696, true),
      Value<DOutgasDuration>(6697, "  180")}},  // the report format is five wide
    {"measured, offset model", 0, 1, {1031}, {Header(6687)}},
    {"preset", 1, 0, {1031},
     {Header(8249), Value<DEvacuationTime>(6671, "0.75"), Value<DFreespaceVolume>(8250, "17.0000"),
      Value<DFreespaceVolume>(8251, "44.1250")}},
    {"entered", 2, 0, {},
     {Header(6692), Value<DFreespaceVolume>(6693, "15.2500"), Value<DFreespaceVolume>(6694, "-9.5000")}},
    {"entered, ambient wording", 2, 0, {7180},
     {Header(6692), Value<DFreespaceVolume>(6720, "15.2500"), Value<DFreespaceVolume>(6721, "-9.5000")}},
    {"entered, offset model: the cold line only", 2, 0, {1031},
     {Header(6692), Value<DFreespaceVolume>(6694, "-9.5000")}},
    {"quasi-equilibrium", 3, 0, {}, {Header(6690)}},
    {"calculated", 4, 0, {}, {Header(6691)}},
    {"calculated from the blank", 5, 0, {}, {Header(6691)}},
    {"second form", 6, 0, {}, {Header(6700)}},
    {"none", 7, 0, {}, {Header(6701)}},
    {"unknown", 8, 0, {}, {}},
};

// The generated test names carry the case's index, counted from 0, so the checks print c.what to
// say which case failed.
INSTANTIATE_TEST_SUITE_P(Types, FreespaceReportTest, ::testing::ValuesIn(kReportCases));

}  // namespace

}  // namespace VESTRA_TEST_FILE
