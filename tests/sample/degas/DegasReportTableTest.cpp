// The report table of a degas table as it stands on the report page: titles with the
// temperature unit, right-aligned columns and one row of report-format texts per step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/Format.h"
#include "core/units/UnitTypes.h"
#include "sample/degas/DegasTable.h"
#include "tests/core/quantities/ActiveUnitsGuard.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Strings = std::vector<std::string>;

// Writes degas tables on a fresh report page and reads the item back as titles, flags and columns
// of text. The tests share a two-step table whose three ramp rates differ, so the rate column
// reveals which one the kind picked. The page is held by the fixture because the returned table
// reference points into it. Cell texts and titles follow the active temperature unit and the
// thread locale, so a test that depends on them sets them before writing.
constexpr std::uint16_t kCelsius = 53;
constexpr std::uint16_t kKelvin = 54;

class DegasReportTableTest : public ActiveUnitsTest {
protected:
    // The same step object is inserted twice with only temperature and time changed, so both rows
    // show equal rates. The checks are EXPECT because ASSERT cannot be used in a function that
    // returns a value.
    static CDegasTable TwoSteps(EDegasType kind)
    {
        CDegasTable table(kind);
        CDegasTableEntry step;
        step.SetSoakTemp(120.0);
        step.SetOBRampRate(15.0);
        step.SetKTRampRate(2.5);
        step.SetHeatingMantleRampRate(17.5);
        step.SetSoakTime(60);
        EXPECT_TRUE(table.Insert(step, 0));
        step.SetSoakTemp(350.0);
        step.SetSoakTime(1200);
        EXPECT_TRUE(table.Insert(step, 1));
        return table;
    }

    // Writes the table on a fresh page and returns the one table item made.
    CReportTableData& Write(const CDegasTable& table, const CStr& title = CStr())
    {
        // Replaces the page of an earlier call, so a reference returned by that call must no
        // longer be used.
        report = std::make_unique<SReportPage>();
        CReportDataItemBase* made = table.WriteReportTable(report->Place(), title);
        const std::vector<CReportTableData*> tables = Tables(*report->page);
        EXPECT_EQ(tables.size(), 1u);
        EXPECT_EQ(made, tables.at(0));
        EXPECT_EQ(report->last, made) << "the table is chained on the page";
        // With no table made, at() throws instead of reading past the end, since the EXPECT on the
        // size does not stop the function.
        return *tables.at(0);
    }

    std::unique_ptr<SReportPage> report;
};

std::string Utf8(const boost::wformat& format)
{
    return CStr(format).ToUtf8();
}

TEST_F(DegasReportTableTest, TitlesColumnsAndOneRowPerStep)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(AbsTempInternalC_T::Instance(), kCelsius);
    const CReportTableData& made = Write(TwoSteps(eDegasVacuumStation), CStr::FromUtf8("Degas"));
    EXPECT_EQ(made.GetTitle(), CStr(u"Degas"));
    EXPECT_EQ(made.GetRect().left, 75);
    EXPECT_EQ(made.GetRect().right, 775);

    // Taken after the unit is chosen, so the expected titles carry the same unit text as the
    // report. It must not be empty, or the find below would succeed on any title.
    const std::string celsius = DSoakTemp::StaticFormatter().GetUnitsText().ToUtf8();
    ASSERT_FALSE(celsius.empty());
    EXPECT_EQ(ColumnTitles(made), (Strings{CStr(8325u).ToUtf8(), Utf8(LoadFormat(8326) % CStr::FromUtf8(celsius)),
                                           Utf8(LoadFormat(8327) % CStr::FromUtf8(celsius)), CStr(8328u).ToUtf8()}));
    EXPECT_NE(made.GetColumn(1)->title.ToUtf8().find(celsius), std::string::npos);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(made.GetColumn(i)->flags & 0x04, 0x04) << i;
        EXPECT_EQ(made.GetColumn(i)->flags & 0x02, 0x00) << i;
    }
    // The vacuum station kind selects 2.5 out of the rates 15, 2.5 and 17.5. The time 1200 is
    // grouped by the English locale and fills the five characters exactly.
    EXPECT_EQ(Columns(made), (std::vector<Strings>{{"1", "2"}, {"120", "350"}, {"2.5", "2.5"}, {"   60", "1,200"}}));
}

TEST_F(DegasReportTableTest, RampRateColumnFollowsTheKind)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    // Kinds 1 and 2 share one rate. Kind 9 has none, so its rate column stays without rows while
    // the others keep two.
    const std::pair<std::uint16_t, Strings> kinds[] = {
        {0, {"15", "15"}}, {1, {"2.5", "2.5"}}, {2, {"2.5", "2.5"}}, {3, {"17.5", "17.5"}}, {9, {}}};
    for (const auto& [kind, rates] : kinds) {
        CReportTableData& made = Write(TwoSteps(static_cast<EDegasType>(kind)));
        EXPECT_EQ(Cells(*made.GetColumn(2)), rates) << kind;
        EXPECT_EQ(Cells(*made.GetColumn(0)).size(), 2u) << "the other columns have their rows: " << kind;
    }
}

TEST_F(DegasReportTableTest, ValuesShownInTheActiveTemperatureUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    Use(AbsTempInternalC_T::Instance(), kKelvin);
    CReportTableData& made = Write(TwoSteps(eDegasPrepStation));
    const std::string kelvin = DSoakTemp::StaticFormatter().GetUnitsText().ToUtf8();
    EXPECT_NE(made.GetColumn(1)->title.ToUtf8().find(kelvin), std::string::npos);
    // 120 + 273.15 = 393.15 and 350 + 273.15 = 623.15, both shown as whole degrees.
    EXPECT_EQ(Cells(*made.GetColumn(1)), (Strings{"393", "623"}));
}

TEST_F(DegasReportTableTest, OnlyTheStepsInUse)
{
    CDegasTable table = TwoSteps(eDegasPrepStation);
    table.Clear();
    const CReportTableData& made = Write(table);
    EXPECT_EQ(made.GetColumnCount(), 4u);
    // Four columns without a row: an empty table still gets its headings.
    EXPECT_EQ(Columns(made), (std::vector<Strings>(4)));
}

TEST_F(DegasReportTableTest, ASecondTableChainsBelowTheFirst)
{
    SReportPage page;
    const CDegasTable table = TwoSteps(eDegasPrepStation);
    CReportDataItemBase* first = table.WriteReportTable(page.Place(), CStr(u"First"));
    CReportDataItemBase* second = table.WriteReportTable(page.Place(), CStr(u"Second"));
    EXPECT_EQ(page.last, second);
    // The chain is kept by id: the first link of the later item names the item before it.
    EXPECT_EQ(second->GetLinkId(0), static_cast<std::int32_t>(first->GetId()));
    EXPECT_EQ(Tables(*page.page), (std::vector<CReportTableData*>{static_cast<CReportTableData*>(first),
                                                                 static_cast<CReportTableData*>(second)}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
