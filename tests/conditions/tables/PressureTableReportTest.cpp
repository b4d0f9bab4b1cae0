// The report tables of a pressure table as they stand on a report page.
#include "conditions/tables/PressureTableBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/text/Format.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/conditions/tables/TableFixtures.h"
#include "reports/model/items/ReportTextData.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Strings = std::vector<std::string>;

// Looking the text up by id keeps the expected titles independent of its wording.
std::string Text(unsigned int id)
{
    return CStr(id).ToUtf8();
}

// The text under the id is a format with a place for the unit; filling it gives the whole column
// title to compare with.
std::string WithUnit(unsigned int id, const CStr& unit)
{
    return CStr(LoadFormat(id) % unit).ToUtf8();
}

// Every column right-aligned (bit 2 on, bit 1 off) at the given widths.
void ExpectColumnShapes(const CReportTableData& table, const std::vector<std::int32_t>& widths)
{
    // ASSERT, because the loop indexes the columns by the expected widths. It ends only this
    // helper; the calling test goes on.
    ASSERT_EQ(table.GetColumnCount(), widths.size());
    for (std::size_t i = 0; i < widths.size(); ++i) {
        EXPECT_EQ(table.GetColumn(i)->flags & 0x06, 0x04) << i;
        EXPECT_EQ(table.GetColumn(i)->columnWidth, widths[i]) << i;
    }
}

// Row takes the target and the start pressure; increment, dose and interval are set as raw values
// afterwards.
CPressureData TargetRow(double target, double start, double increment, double dose, std::uint16_t interval)
{
    CPressureData row = Row(target, 0.0, start);
    row.GetPressureIncrement().SetRawValue(increment);
    row.GetDoseIncrement().SetRawValue(dose);
    row.GetEquilibrationInterval().SetRawValue(interval);
    return row;
}

// Gives each test a fresh page with one text item on it. A table writer is given report.Place(),
// adds its table after report.last, moves report.last on to the new table and returns it; if it
// adds nothing, it returns the item that was last. The tests then read the tables back from the
// page.
class PressureTableReportTest : public ::testing::Test {
protected:
    // The item the tables follow on the page.
    PressureTableReportTest() { report.last = report.page->AddTextItem(); }

    // The text item is no table and does not count, so a page on which nothing was written gives
    // an empty list.
    std::vector<CReportTableData*> TablesAfterTheFirstItem() const { return Tables(*report.page); }

    SReportPage report;
    CExportOptions options;
};

TEST_F(PressureTableReportTest, RelativeTableWithDosingShowsFiveColumns)
{
    // The expected cells have a decimal point, so the number format must not follow the machine's
    // locale.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureTableBase table{CTableReportList()};
    table.SetPressureModeDirect(CPressureTableBase::kRelativeMode);
    // The two rows take turns at being 0 in increment, dose and interval, so each of these columns
    // shows both a value and its form for 0.
    table.InsertRow(TargetRow(0.1, 0.05, 0.0, 2.5, 0), 0);
    table.InsertRow(TargetRow(0.3, 0.1, 0.1, 0.0, 30), 1);
    // Taken before the call, because report.last moves on to the new table while the table's link
    // must name the item before it.
    CReportDataItemBase* const before = report.last;

    CReportDataItemBase* added = table.WritePressureTableReport(report.Place(), false, true, &options);

    const std::vector<CReportTableData*> tables = TablesAfterTheFirstItem();
    ASSERT_EQ(tables.size(), 1u);
    const CReportTableData& written = *tables[0];
    EXPECT_EQ(added, &written);
    EXPECT_EQ(report.last, added);
    EXPECT_EQ(written.GetLinkId(0), static_cast<std::int32_t>(before->GetId()));
    EXPECT_EQ(written.GetTitle(), CStr(6293u));
    EXPECT_EQ(written.GetRect().left, 75);
    EXPECT_EQ(written.GetRect().right, 775);
    EXPECT_EQ(ColumnTitles(written),
              (Strings{WithUnit(8627, DPressureRel().GetUnitText()), WithUnit(8629, DPressureRel().GetUnitText()),
                       WithUnit(6311, DVolumeAds().GetUnitText()), Text(6312),
                       WithUnit(8628, DPressureRel().GetUnitText())}));
    // Columns gives one list per column with one cell per row, so the first row reads across as
    // 0.050000000, empty, 2.5000, empty, 0.100000000.
    ExpectColumnShapes(written, {105, 105, 105, 105, 105});
    // Start, increment (empty at 0), dose increment (a blank at 0), interval
    // (empty at 0), target; relative pressures with nine decimals, doses with four.
    EXPECT_EQ(Columns(written), (std::vector<Strings>{{"0.050000000", "0.100000000"},
                                                      {"", "0.100000000"},
                                                      {"2.5000", " "},
                                                      {"", "30"},
                                                      {"0.100000000", "0.300000000"}}));
}

TEST_F(PressureTableReportTest, AbsoluteTableShowsThousandTimesTheStoredTargets)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureTableBase table{CTableReportList()};
    // Dose 1.0 and interval 10 are set but get no column here: this call passes false where the
    // five-column test passes true.
    table.InsertRow(TargetRow(0.76, 0.0, 0.05, 1.0, 10), 0);
    table.WritePressureTableReport(report.Place(), true, false, &options);

    const std::vector<CReportTableData*> tables = TablesAfterTheFirstItem();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(ColumnTitles(*tables[0]), (Strings{WithUnit(8627, DPressureAbs().GetUnitText()),
                                                 WithUnit(8629, DPressureAbs().GetUnitText()),
                                                 WithUnit(8628, DPressureAbs().GetUnitText())}));
    ExpectColumnShapes(*tables[0], {105, 105, 105});
    // mmHg with six decimals: 1000 x 0, 1000 x 0.05 and 1000 x 0.76.
    EXPECT_EQ(Columns(*tables[0]), (std::vector<Strings>{{"0.000000"}, {"50.000000"}, {"760.000000"}}));
}

TEST_F(PressureTableReportTest, WithoutOptionsNothingIsAdded)
{
    CPressureTableBase table{CTableReportList()};
    table.InsertRow(Row(0.1), 0);
    CReportDataItemBase* const before = report.last;
    EXPECT_EQ(table.WritePressureTableReport(report.Place(), false, true, nullptr), before);
    EXPECT_EQ(table.WriteIsothermTable(report.Place(), false, nullptr), before);
    // With both flags left at their defaults the result is the same as with no options: there is
    // no column to show.
    const SIsothermTableOptions none;
    EXPECT_EQ(table.WriteIsothermTable(report.Place(), false, &none), before);
    EXPECT_TRUE(TablesAfterTheFirstItem().empty());
    EXPECT_EQ(report.last, before);
}

// The corrected pressure is set 0.5 above the measured one, so a cell of 100.5 proves which of the
// two was printed. Mind the order: the constructor takes the adsorbed amount before the dosed one,
// this helper after it.
CPressureData Point(double measured, double relative, double dosed, double adsorbed, std::uint16_t minutes)
{
    CPressureData point(measured, relative, adsorbed, dosed, minutes);
    *point.GetColumn(NPressureData::correctedPressure) = measured + 0.5;
    return point;
}

// Fills the caller's table and returns the same one, so that a further call can be chained on to
// it.
CPressureTableBase& TwoPoints(CPressureTableBase& table)
{
    table.InsertRow(Point(100.0, 0.125, 3.0, 20.25, 12), 0);
    table.InsertRow(Point(200.0, 0.25, 6.5, 30.5, 75), 1);
    // An excluded point is listed all the same.
    table.GetRow(1).SetExcludedFromAll(true);
    return table;
}

// This title is put together from two texts, unlike those from WithUnit, where one format has a
// place for the unit.
std::string ElapsedTitle()
{
    return Text(6294) + " (" + Text(1452) + ")";
}

TEST_F(PressureTableReportTest, IsothermTableWithEveryColumnOnARelativeTable)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureTableBase table{CTableReportList()};
    table.SetPressureMode(CPressureTableBase::kRelativeMode);
    TwoPoints(table);
    // The first flag brings in relative pressure and adsorbed volume, the second absolute
    // pressure, dosed quantity and elapsed time. With both on, the two groups are interleaved
    // rather than placed one after the other.
    const SIsothermTableOptions both{true, true};
    CReportDataItemBase* added = table.WriteIsothermTable(report.Place(), false, &both);

    const std::vector<CReportTableData*> tables = TablesAfterTheFirstItem();
    ASSERT_EQ(tables.size(), 1u);
    const CReportTableData& written = *tables[0];
    EXPECT_EQ(added, &written);
    EXPECT_EQ(report.last, added);
    EXPECT_EQ(written.GetTitle(), CStr(6296u));
    EXPECT_EQ(ColumnTitles(written),
              (Strings{WithUnit(6300, DPressureAbs().GetUnitText()), WithUnit(6295, DPressureRel().GetUnitText()),
                       WithUnit(6309, DQuantityDosed().GetUnitText()), WithUnit(6301, DVolumeAds().GetUnitText()),
                       ElapsedTitle()}));
    ExpectColumnShapes(written, {104, 104, 104, 104, 88});
    EXPECT_EQ(written.GetColumn(4)->numberKind, kNumberFixed);
    EXPECT_EQ(written.GetColumn(4)->decimals, 0);
    EXPECT_TRUE(written.GetColumn(4)->IsNumberColumn());
    // The absolute pressure is the corrected one (column 3); the minutes are
    // number cells in the column's field width of five.
    EXPECT_EQ(Columns(written), (std::vector<Strings>{{"100.500000", "200.500000"},
                                                      {"0.125000000", "0.250000000"},
                                                      {"3.0000", "6.5000"},
                                                      {"20.2500", "30.5000"},
                                                      {"   12", "   75"}}));
}

// With raw data off there is a single pressure column. On an absolute table it is relative if
// those pressures are marked as calculated and absolute otherwise, although the points carry
// relative values (0.125 and 0.25) in both cases.
TEST_F(PressureTableReportTest, IsothermColumnsFollowWhetherRelativePressuresAreKnown)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const SIsothermTableOptions isotherm{true, false};
    struct SCase {
        const char* name;
        std::uint16_t mode;
        bool calculated;
        Strings titles;
        std::vector<Strings> cells;
    };
    const SCase cases[] = {
        {"absolute, not calculated", CPressureTableBase::kAbsoluteMode, false,
         {WithUnit(6300, DPressureAbs().GetUnitText()), WithUnit(6301, DVolumeAds().GetUnitText())},
         {{"100.500000", "200.500000"}, {"20.2500", "30.5000"}}},
        {"absolute, calculated", CPressureTableBase::kAbsoluteMode, true,
         {WithUnit(6295, DPressureRel().GetUnitText()), WithUnit(6301, DVolumeAds().GetUnitText())},
         {{"0.125000000", "0.250000000"}, {"20.2500", "30.5000"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh page for each case: on the fixture's page the second case would find two tables
        // and fail the count.
        SReportPage page;
        CPressureTableBase table{CTableReportList()};
        table.SetPressureMode(c.mode);
        TwoPoints(table).SetRelativeCalculated(c.calculated);
        table.WriteIsothermTable(page.Place(), true, &isotherm);
        const std::vector<CReportTableData*> tables = Tables(*page.page);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0]->GetTitle(), CStr(6297u));
        EXPECT_EQ(ColumnTitles(*tables[0]), c.titles);
        ExpectColumnShapes(*tables[0], {104, 104});
        EXPECT_EQ(Columns(*tables[0]), c.cells);
    }
}

TEST_F(PressureTableReportTest, RawDataColumnsAlone)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CPressureTableBase table{CTableReportList()};
    table.SetPressureMode(CPressureTableBase::kRelativeMode);
    TwoPoints(table);
    // Even in relative mode the relative pressure column stays away, since it belongs to the first
    // flag, which is off.
    const SIsothermTableOptions raw{false, true};
    table.WriteIsothermTable(report.Place(), false, &raw);
    const std::vector<CReportTableData*> tables = TablesAfterTheFirstItem();
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(ColumnTitles(*tables[0]), (Strings{WithUnit(6300, DPressureAbs().GetUnitText()),
                                                 WithUnit(6309, DQuantityDosed().GetUnitText()), ElapsedTitle()}));
    ExpectColumnShapes(*tables[0], {104, 104, 88});
    EXPECT_EQ(Columns(*tables[0]),
              (std::vector<Strings>{{"100.500000", "200.500000"}, {"3.0000", "6.5000"}, {"   12", "   75"}}));
}

// An empty table still gives its table with its columns and no lines.
TEST_F(PressureTableReportTest, EmptyTableGivesColumnsWithoutLines)
{
    // No number is printed, so this test does not need a fixed locale.
    CPressureTableBase table{CTableReportList()};
    table.WritePressureTableReport(report.Place(), false, false, &options);
    const std::vector<CReportTableData*> tables = TablesAfterTheFirstItem();
    ASSERT_EQ(tables.size(), 1u);
    // Three columns, each without cells. This differs from missing options, where the page gets no
    // table at all.
    EXPECT_EQ(Columns(*tables[0]), (std::vector<Strings>{{}, {}, {}}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
