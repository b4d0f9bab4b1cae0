/*
 * Pins down the stored bytes, the default sizes and the report rows of the fixed pore-size table.
 * Expected streams are built by hand, with Double adding the raw values, so Write and Read are
 * each held to a fixed layout: version byte, two-byte count, two-byte reserved word, default
 * element, then the sizes. Sizes and OptionsRows turn a table into plain vectors that compare as a
 * whole.
 */
#include "calc/reference/FixedPoreTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/DataSetColumn.h"
#include "reports/model/tables/ReportParamTable.h"

namespace VESTRA_TEST_FILE {

using namespace std::string_literals;

namespace {

// Appends the raw bytes of the value, so a fixture carries the exact double and not a rounded
// text.
void Double(std::string& out, double value)
{
    char bytes[8];
    std::memcpy(bytes, &value, 8);  // the test hosts are little-endian
    out.append(bytes, 8);
}

std::vector<double> Sizes(const CFixedPoreTable& table)
{
    std::vector<double> sizes;
    for (std::uint16_t i = 0; i < table.GetCount(); ++i)
        sizes.push_back(table.GetSize(i));
    return sizes;
}

TEST(FixedPoreTableTest, ANewTableIsEmptyAndTheResetGivesTenAndFive)
{
    CFixedPoreTable table;
    EXPECT_EQ(table.GetCount(), 0u);
    table.Reset();
    EXPECT_EQ(Sizes(table), (std::vector<double>{10.0, 5.0}));
    EXPECT_EQ(table.GetDefaultElement().value, 0.0);
}

TEST(FixedPoreTableTest, TheDefaultTableIsStoredInTwentyNineBytes)
{
    // Version 1, count 2, reserved 0, the default element 0.0, then 10.0 and 5.0.
    std::string expected = "\x01\x02\x00\x00\x00"s;
    Double(expected, 0.0);
    Double(expected, 10.0);
    Double(expected, 5.0);
    // Five header bytes and three doubles: 5 + 3 * 8 = 29.
    ASSERT_EQ(expected.size(), 29u);

    CFixedPoreTable table;
    table.Reset();
    EXPECT_EQ(table.GetStoredSize(), 29u);
    std::ostringstream out(std::ios::binary);
    EXPECT_TRUE(table.Write(out));
    EXPECT_EQ(out.str(), expected);

    // Read back from the fixture: the reserved word is ignored, a default element taken.
    std::string stored = "\x01\x03\x00\x07\x00"s;
    Double(stored, 2.5);
    for (double v : {40.0, 20.0, 8.0})
        Double(stored, v);
    CFixedPoreTable read;
    std::istringstream in(stored, std::ios::binary);
    EXPECT_TRUE(read.Read(in));
    EXPECT_EQ(Sizes(read), (std::vector<double>{40.0, 20.0, 8.0}));
    EXPECT_EQ(read.GetDefaultElement().value, 2.5);
}

TEST(FixedPoreTableTest, ACutTableKeepsWhatWasReadAndFails)
{
    // The s suffix keeps the zero bytes inside the literal; taken as a plain C string it would end
    // after the second byte.
    std::string stored = "\x01\x03\x00\x00\x00"s;
    Double(stored, 0.0);
    Double(stored, 40.0);
    Double(stored, 20.0);
    stored += "\x01\x02\x03"s;  // the third element cut short
    CFixedPoreTable table;
    std::istringstream in(stored, std::ios::binary);
    EXPECT_FALSE(table.Read(in));
    EXPECT_TRUE(in.fail());
    // Three elements were announced. The two whole ones stay, and the third is present as 0.0, not
    // as a value made from its three bytes.
    EXPECT_EQ(Sizes(table), (std::vector<double>{40.0, 20.0, 0.0}));

    // A count of 65,535 over a short stream fails at the first missing element.
    std::string huge = "\x01\xFF\xFF\x00\x00"s;
    Double(huge, 0.0);
    Double(huge, 12.0);
    std::istringstream hugeIn(huge, std::ios::binary);
    EXPECT_FALSE(table.Read(hugeIn));
    // The same table is read into again, so 12.0 in place of the earlier 40.0 also shows that a
    // read replaces the old contents.
    EXPECT_EQ(table.GetSize(0), 12.0);
    EXPECT_EQ(table.GetSize(1), 0.0);

    // A newer version gives the defaults.
    std::string newer = "\x02\x01\x00\x00\x00"s;
    std::istringstream newerIn(newer, std::ios::binary);
    EXPECT_FALSE(table.Read(newerIn));
    // A cut table keeps what it read, but an unknown version falls back to the two default sizes.
    EXPECT_EQ(Sizes(table), (std::vector<double>{10.0, 5.0}));
}

using Rows = std::vector<std::pair<std::u16string, std::u16string>>;

Rows OptionsRows(const CFixedPoreTable& sizes)
{
    // The model comes first so that it outlives the report table built on it.
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    CReportDataItemBase* last = nullptr;
    CReportParamTable table(page, &last, u"", 75, 775, model);
    sizes.AddOptionsRows(table);
    Rows rows;
    const auto& names = table.GetNameColumn()->GetStrings();
    const auto& values = table.GetValueColumn()->GetStrings();
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i].Text(), values[i].Text());
    return rows;
}

TEST(FixedPoreTableTest, OptionsRowsNameEachSizeByItsIndex)
{
    // The unit choices are global, so the test starts from the defaults and restores them at its
    // end; a choice left behind would change labels and numbers elsewhere.
    GetBaseUnits().RestoreDefaults();
    CFixedPoreTable table;
    table.Reset();
    const CStr unit = GetBaseUnits().GetLabel(CUnitsTypeList(SmallLength_T::Instance()), true);
    const std::u16string u = unit.Text();
    const Rows rows = OptionsRows(table);
    // A heading with a blank value, a row with a blank name that carries the unit, and one row for
    // each of the two sizes; the fifth row is only counted.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0].first, CStr(5520u).Text());
    EXPECT_EQ(rows[0].second, u" ");
    EXPECT_EQ(rows[1].first, u" ");
    EXPECT_NE(rows[1].second.find(u), std::u16string::npos);
    // 10 and 5 Å in the default small length, nm.
    ASSERT_EQ(u, u"nm");
    EXPECT_EQ(rows[2], (std::pair<std::u16string, std::u16string>{u"0", u"1.00 nm"}));
    EXPECT_EQ(rows[3], (std::pair<std::u16string, std::u16string>{u"1", u"0.50 nm"}));

    // Shown as radius, the sizes are halved.
    ASSERT_GE(GetBaseUnits().SetActiveChoice(BJHPoreDim_T::Instance(), 30), 0);
    // The first size, 10 Å across, has a radius of 5 Å, which is 0.50 nm. Only the shown text
    // changes, as the table is const here.
    const Rows radius = OptionsRows(table);
    EXPECT_EQ(radius[2].second, u"0.50 nm");
    GetBaseUnits().RestoreDefaults();
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
