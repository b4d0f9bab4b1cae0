// The Po table in reports and in the change record of a document.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "conditions/pot/PoTable.h"
#include "core/data/TypeRegistry.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;
using Strings = std::vector<std::string>;

// `report` keeps the page alive and `table` points to the table on it, so the struct must be kept
// while the table is read. Returning it moves only the owning pointer, so `table` stays valid.
struct SWritten {
    std::unique_ptr<SReportPage> report = std::make_unique<SReportPage>();
    CReportTableData* table = nullptr;
};

SWritten Write(const PoTable& po, bool showTitle)
{
    SWritten written;
    CReportDataItemBase* item = po.AddReportTable(written.report->Place(), showTitle);
    const std::vector<CReportTableData*> tables = Tables(*written.report->page);
    EXPECT_EQ(tables.size(), 1u);
    // Stays null when nothing was written, so callers must check it with ASSERT_NE before they use
    // it.
    written.table = tables.empty() ? nullptr : tables[0];
    EXPECT_EQ(item, written.table);
    EXPECT_EQ(written.report->last, item);
    return written;
}

// The third title takes the pressure unit active at the time of the call, so the result changes
// with the user's choice of unit.
Strings Titles()
{
    return {" ", CStr(6371u).ToUtf8(), CStr(LoadFormat(6372) % DPoPress().GetUnitText()).ToUtf8()};
}

TEST(PoTableReportTest, OneRowPerReadingWithNumberMinutesAndPo)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    PoTable po;
    // The arguments are the index, the Po in mmHg and the minutes. The report counts from 1, so
    // index 0 appears as reading 1.
    po.SetPoint(0, 760.1, 0);
    po.SetPoint(1, 759.8, 120);
    po.SetPoint(2, 759.5, 240);
    const SWritten written = Write(po, true);
    ASSERT_NE(written.table, nullptr);
    const CReportTableData& table = *written.table;
    // Makes sure the title text exists; two empty texts would pass the comparison below.
    EXPECT_FALSE(CStr(6370u).IsEmpty());
    EXPECT_EQ(table.GetTitle(), CStr(6370u));
    EXPECT_TRUE(table.IsTitleShown());
    EXPECT_EQ(table.GetRect().left, 75);
    EXPECT_EQ(table.GetRect().right, 775);
    EXPECT_EQ(ColumnTitles(table), Titles());
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table.GetColumn(i)->flags & 0x04, 0x04) << i;
        EXPECT_EQ(table.GetColumn(i)->flags & 0x02, 0x00) << i;
    }
    // Po in mmHg, ten characters wide with three decimals.
    EXPECT_EQ(Columns(table), (std::vector<Strings>{
                                  {"1", "2", "3"}, {"0", "120", "240"}, {"   760.100", "   759.800", "   759.500"}}));
}

TEST(PoTableReportTest, PoIsShownInTheUsersPressureUnit)
{
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    CBaseUnits& units = GetBaseUnits();
    // The choice of unit is shared by the whole program, so it is kept here and put back below.
    const std::uint16_t before = units.GetActiveChoice(GasPressure_T::Instance());
    units.SetActiveChoice(GasPressure_T::Instance(), 35);  // atm
    PoTable po;
    po.SetPoint(0, 1520.0, 7);
    const SWritten written = Write(po, true);
    // Must be read while atmospheres are still active, since Titles() asks for the unit on each
    // call.
    const std::string atmTitle = Titles()[2];
    // Restored before the first ASSERT, because a failed one leaves the test at once and later
    // tests would then run in atmospheres.
    units.SetActiveChoice(GasPressure_T::Instance(), before);
    ASSERT_NE(written.table, nullptr);
    // 1520 mmHg is 2 atm, in the formatter's precision for atmospheres.
    const Strings cells = Cells(*written.table->GetColumn(2));
    ASSERT_EQ(cells.size(), 1u);
    // Compared as a number, so neither the padding of the cell nor its count of decimals matters.
    EXPECT_EQ(std::stod(cells[0]), 2.0);
    EXPECT_EQ(written.table->GetColumn(2)->title.ToUtf8(), atmTitle);
    // With the old unit back, Titles() gives another text, which proves that the switch had
    // reached the title.
    EXPECT_NE(atmTitle, Titles()[2]);
}

TEST(PoTableReportTest, EmptyTableHasItsTitlesAndNoRows)
{
    for (bool showTitle : {true, false}) {
        const SWritten written = Write(PoTable(), showTitle);
        ASSERT_NE(written.table, nullptr);
        const CReportTableData& table = *written.table;
        EXPECT_EQ(ColumnTitles(table), Titles()) << showTitle;
        EXPECT_EQ(Columns(table), (std::vector<Strings>{{}, {}, {}})) << showTitle;
        EXPECT_EQ(table.IsTitleShown(), showTitle);
        // A hidden title is stored as a single blank, not as an empty text; the column titles stay
        // in both cases.
        EXPECT_EQ(table.GetTitle(), showTitle ? CStr(6370u) : CStr(u" "));
    }
}

TEST(PoTableDescriptionTest, PointListsPoAndMinutes)
{
    RegisterPoTableDescriptions();
    const PoPoint point(760.123456789012345, 125);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(point);
    // Guards the two indexed reads below.
    ASSERT_EQ(tree.members.size(), 2u);
    EXPECT_EQ(tree.members[0].label, CStr(3514u));
    // The value is shown with 14 significant digits: three before the point and eleven after it.
    EXPECT_EQ(tree.members[0].value.ToUtf8(), "760.12345678901");
    EXPECT_EQ(tree.members[1].label, CStr(3537u));
    EXPECT_EQ(tree.members[1].value.ToUtf8(), "125");
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
