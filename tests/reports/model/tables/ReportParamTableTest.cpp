// The name/value table builder: construction, column sizes, every kind of row, hidden
// names, chaining and free items.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include <pugixml.hpp>

#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/model/tables/ReportTableData.h"
#include "reports/model/tables/ReportValueRows.h"

namespace VESTRA_TEST_FILE {

namespace {

// Resource strings the rows load.
constexpr int kYes = 1480;
constexpr int kNo = 1481;

// Pairs the two data-set columns by index. The loop stops at the shorter column, so a count
// mismatch is reported by the expectation without reading past an end. It must be EXPECT and not
// ASSERT, because the fatal form returns no value and would not compile here.
std::vector<std::pair<std::u16string, std::u16string>> Rows(const CReportParamTable& builder)
{
    std::vector<std::pair<std::u16string, std::u16string>> rows;
    const auto& names = builder.GetNameColumn()->GetStrings();
    const auto& values = builder.GetValueColumn()->GetStrings();
    EXPECT_EQ(names.size(), values.size());
    for (std::size_t i = 0; i < names.size() && i < values.size(); ++i)
        rows.emplace_back(names[i].Text(), values[i].Text());
    return rows;
}

// googletest builds a new fixture for each test, so data-set column ids start again at 0 and no
// item is carried over between tests.
struct PageFixture : ::testing::Test {
    // Must be declared before page: members are initialised in order of declaration, and the
    // initialiser of page calls the model.
    CReportModel model;
    CReportTypeData* page = model.AddReportType(u"Page");
    // The slot handed to the builders. A builder links its table to the item found here and then
    // leaves its own table in it for the next one.
    CReportDataItemBase* last = nullptr;
};

using ReportParamTable = PageFixture;

}  // namespace

// The row tests compare against these literal texts, so a changed resource shows up here first.
// The cast to unsigned int selects the constructor that turns an id into its text.
TEST_F(ReportParamTable, TheResourceTextsExist)
{
    EXPECT_EQ(CStr(static_cast<unsigned int>(kYes)), CStr(u"Yes"));
    EXPECT_EQ(CStr(static_cast<unsigned int>(kNo)), CStr(u"No"));
    EXPECT_EQ(CStr(static_cast<unsigned int>(CReportParamTable::kHiddenNameText)), CStr(u" "));
}

TEST_F(ReportParamTable, ConstructionMakesAnItemAndTwoEmptyDataSetColumns)
{
    // 75 and 775 become the left and right edges of the table, so the table width is 775 - 75 =
    // 700.
    CReportParamTable builder(page, &last, u"Options", 75, 775, model);
    CReportTableData* table = builder.GetTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(page->GetItems().GetCount(), 1u);
    EXPECT_EQ(table->GetRect(), (SReportRect{75, 0, 775, 50}));
    // The title bit is the only option set. Column titles are therefore off, which the table needs
    // to count as a parameter table.
    EXPECT_EQ(table->GetOptions(), kTableShowTitle);
    EXPECT_EQ(table->GetTitle(), CStr(u"Options"));
    EXPECT_EQ(table->GetTableWidth(), 700);
    EXPECT_TRUE(table->HasNoLinks());
    EXPECT_EQ(table->GetColumnCount(), 0u);  // made by the first row
    // The model gets its two data-set columns at construction, while the table's own columns wait
    // for a row. In an empty model they take the ids 0 and 1.
    EXPECT_EQ(model.GetDataSetColumns().GetCount(), 2u);
    EXPECT_EQ(builder.GetNameColumn()->GetId(), 0u);
    EXPECT_EQ(builder.GetValueColumn()->GetId(), 1u);
    EXPECT_EQ(builder.GetNameColumn()->GetCount(), 0u);
    EXPECT_EQ(last, table);
}

TEST_F(ReportParamTable, FirstRowSizesAndAlignsTheColumns)
{
    struct Case {
        bool narrow;
        bool decimalAligned;
        double fraction;
        std::int32_t nameWidth, valueWidth;
        std::uint8_t valueAlignment;
    };
    // With a width of 700, a fraction of 0.3 gives 210 and 490, and 0.333 gives 233.1, cut to 233,
    // with 467 left for the values. The narrow case gives 43 and 656, which add up to 699, so the
    // two widths need not fill the table exactly.
    const Case cases[] = {
        {false, false, 0.5, 350, 350, kColumnAlignLeft},
        {true, false, 0.5, 43, 656, kColumnAlignLeft},
        {false, true, 0.3, 210, 490, kColumnAlignCenter},
        {false, false, 0.333, 233, 467, kColumnAlignLeft},
    };
    for (const Case& c : cases) {
        // Hides the fixture's model, so that each case starts without data-set columns. The null
        // slot shows that a builder also works without a previous item.
        CReportModel model;
        CReportParamTable builder(model.AddReportType(u"P"), nullptr, u"T", 75, 775, model);
        // The two flags and the fraction must be set before a row is added, because the first row
        // makes the columns from them.
        builder.narrowNames = c.narrow;
        builder.decimalAlignedValues = c.decimalAligned;
        builder.SetNameColumnFraction(c.fraction);
        builder.AddRow(u"a", u"b");
        // A second row shows that the columns are made once: the count below stays at 2.
        builder.AddRow(u"c", u"d");
        const CReportTableData& table = *builder.GetTable();
        ASSERT_EQ(table.GetColumnCount(), 2u);
        EXPECT_EQ(table.GetColumn(0)->columnWidth, c.nameWidth);
        EXPECT_EQ(table.GetColumn(1)->columnWidth, c.valueWidth);
        EXPECT_EQ(table.GetColumn(0)->GetAlignment(), kColumnAlignRight);
        EXPECT_EQ(table.GetColumn(1)->GetAlignment(), c.valueAlignment);
        EXPECT_EQ(table.GetColumn(0)->dataSetColumn, builder.GetNameColumn());
        EXPECT_EQ(table.GetColumn(1)->dataSetColumn, builder.GetValueColumn());
        EXPECT_TRUE(table.GetColumn(0)->title.IsEmpty());
        EXPECT_TRUE(table.IsParameterTable());
    }
}

TEST_F(ReportParamTable, EveryKindOfRow)
{
    CReportParamTable builder(page, &last, u"Options", 75, 775, model);
    const CStr unit(u"m\u00b2/g");
    builder.AddRow(u"Method:", u"MP");
    // An integer in place of a text is a resource id. It works for the name alone, or for name and
    // value together as in the next call.
    builder.AddRow(kYes, u"text");
    builder.AddRow(kYes, kNo);
    // The name comes from the id and the value from the flag, so this row reads "No" and then
    // "Yes".
    builder.AddYesNoRow(kNo, true);
    builder.AddYesNoRow(u"Smoothing:", false);
    // A blank row holds two spaces in both cells, which keeps it distinct from the single space
    // that stands for a hidden name.
    builder.AddBlankRow();
    // Two decimals turn 412.3456 into 412.35; a space and the unit label follow.
    builder.AddNumberRow(u"Area:", 2, 412.3456, &unit);
    builder.AddNumberRow(kYes, 0, 12.7, &unit);
    builder.AddNumberRow(u"Ratio:", 3, 0.5, nullptr);  // a plain number has no unit label
    // Both numbers use the same count of decimals: with one, 3.46 becomes 3.5 and 0.04 becomes
    // 0.0.
    builder.AddRangeRow(kNo, 1, 3.46, 0.04, &unit);
    // Adds three rows: the name with the first line, a single space with the second line, and a
    // blank row to close the pair.
    builder.AddTwoLineRow(u"Range:", u"0.1 to", u"0.3");
    // Eleven calls give thirteen rows, because the two-line row counts for three. The ratio row
    // ends in a space, since the separator is written even when there is no unit.
    EXPECT_EQ(Rows(builder), (std::vector<std::pair<std::u16string, std::u16string>>{
                                 {u"Method:", u"MP"},
                                 {u"Yes", u"text"},
                                 {u"Yes", u"No"},
                                 {u"No", u"Yes"},
                                 {u"Smoothing:", u"No"},
                                 {u"  ", u"  "},
                                 {u"Area:", u"412.35 m\u00b2/g"},
                                 {u"Yes", u"13 m\u00b2/g"},
                                 {u"Ratio:", u"0.500 "},
                                 {u"No", u"3.5 \u00b1 0.0 m\u00b2/g"},
                                 {u"Range:", u"0.1 to"},
                                 {u" ", u"0.3"},
                                 {u"  ", u"  "},
                             }));
}

TEST_F(ReportParamTable, QuantityRowsUseTheValuesReportFormatAndUnit)
{
    // The expected texts have two decimals and no padding, so they follow the last format, (0, 2),
    // and not the (6, 3) before it.
    TFormatter<double> formatter(0.0, 100.0, 0.0, FixedFormat(6, 3), FixedFormat(0, 2));
    CReportParamTable builder(page, &last, u"Fit", 75, 775, model);
    AddValueLine(builder, u"Slope:", TFormattedNumeric<double>(formatter, 1.23456));
    const CStr unit(u"nm");
    // 0.125 is held exactly in binary, so cutting it to two decimals is a tie; it goes to the even
    // digit and prints as 0.12, not 0.13.
    AddValueUncertaintyRow(builder, u"Width:", TFormattedNumeric<double>(formatter, 2.5),
                           TFormattedNumeric<double>(formatter, 0.125), &unit);
    FormatRangeText(builder, u"Range:", TFormattedNumeric<double>(formatter, 0.05),
                    TFormattedNumeric<double>(formatter, 0.3), &unit);
    // Without a unit argument the text still ends in the separating space.
    FormatRangeText(builder, u"Fit:", TFormattedNumeric<double>(formatter, 1.0),
                    TFormattedNumeric<double>(formatter, 2.0));
    EXPECT_EQ(Rows(builder), (std::vector<std::pair<std::u16string, std::u16string>>{
                                 {u"Slope:", u"1.23 "},
                                 {u"Width:", u"2.50 \u00b1 0.12 nm"},
                                 {u"Range:", u"0.05 to 0.30 nm"},
                                 {u"Fit:", u"1.00 to 2.00 "},
                             }));
}

TEST_F(ReportParamTable, HiddenVariantHidesTitleAndEveryName)
{
    CReportParamTable builder(false, page, &last, u"Hidden", 75, 775, model);
    builder.AddRow(u"Name:", u"value");
    // A name given as a resource id is hidden just like a literal one, while the value text "Yes"
    // stays.
    builder.AddYesNoRow(kYes, true);
    builder.AddNumberRow(u"N:", 1, 2.0, nullptr);
    EXPECT_FALSE(builder.GetTable()->IsTitleShown());
    // Hiding clears the option only; the title text is still stored and can be shown later.
    EXPECT_EQ(builder.GetTable()->GetTitle(), CStr(u"Hidden"));
    for (const auto& [name, value] : Rows(builder))
        EXPECT_EQ(name, u" ");
    EXPECT_EQ(Rows(builder)[1].second, u"Yes");

    // With true the builder behaves like the constructor without the flag. It shares page and slot
    // with the hidden one, whose rows do not affect it.
    CReportParamTable shown(true, page, &last, u"Shown", 75, 775, model);
    shown.AddRow(u"Name:", u"value");
    EXPECT_TRUE(shown.GetTable()->IsTitleShown());
    EXPECT_EQ(Rows(shown)[0].first, u"Name:");
}

TEST_F(ReportParamTable, TitleOperationsAndClear)
{
    CReportParamTable builder(page, &last, u"One", 75, 775, model);
    builder.AddRow(u"a", u"b");
    builder.SetTitle(u"Two");
    builder.HideTitle();
    EXPECT_EQ(builder.GetTable()->GetTitle(), CStr(u"Two"));
    EXPECT_FALSE(builder.GetTable()->IsTitleShown());
    builder.ShowTitle();
    EXPECT_TRUE(builder.GetTable()->IsTitleShown());
    // Empties the two data-set columns but leaves the table's own columns in place, so their
    // widths and bindings survive.
    builder.Clear();
    EXPECT_EQ(builder.GetNameColumn()->GetCount(), 0u);
    EXPECT_EQ(builder.GetValueColumn()->GetCount(), 0u);
    EXPECT_EQ(builder.GetTable()->GetColumnCount(), 2u);
    builder.AddRow(u"c", u"d");  // the columns are not made again
    EXPECT_EQ(builder.GetTable()->GetColumnCount(), 2u);
    // One row and not two: the row added before Clear is gone.
    EXPECT_EQ(Rows(builder).size(), 1u);
}

TEST_F(ReportParamTable, RectAndInteractiveFlag)
{
    CReportParamTable builder(page, &last, u"T", 75, 775, model);
    builder.SetRect(10, 20, 30, 40);
    EXPECT_EQ(builder.GetTable()->GetRect(), (SReportRect{10, 20, 30, 40}));
    builder.SetInteractive(true);
    // Masked with the one flag, so the other item flags cannot affect the result.
    EXPECT_EQ(builder.GetTable()->GetFlags() & kItemInteractive, kItemInteractive);
    builder.SetInteractive(false);
    EXPECT_EQ(builder.GetTable()->GetFlags() & kItemInteractive, 0);
}

TEST_F(ReportParamTable, BuildersChainEachTableBelowThePreviousItem)
{
    // Declared outside the block because the table lives on in the page after its builder has
    // ended.
    CReportDataItemBase* first = nullptr;
    {
        CReportParamTable a(page, &last, u"A", 75, 775, model);
        first = a.GetTable();
    }
    CReportParamTable b(page, &last, u"B", 75, 775, model);
    EXPECT_EQ(last, b.GetTable());
    // The link goes both ways: entry 0 of the lower table names the upper one, and entry 1 of the
    // upper table names the lower one.
    EXPECT_EQ(b.GetTable()->GetLinkId(0), static_cast<std::int32_t>(first->GetId()));
    EXPECT_EQ(b.GetTable()->GetLinkKind(0), 12u);
    EXPECT_EQ(b.GetTable()->GetLinkMode(), 1u);
    EXPECT_EQ(first->GetLinkId(1), static_cast<std::int32_t>(b.GetTable()->GetId()));
    EXPECT_TRUE(first->GetLinkMode() == 4u);
}

TEST_F(ReportParamTable, FreeItemsGoToTheCallerOrWithTheBuilder)
{
    std::unique_ptr<CReportTableData> kept;
    {
        // Without a page the table has no owner but the builder, which must either hand it over or
        // delete it.
        CReportParamTable builder(nullptr, &last, u"Free", 75, 775, model);
        builder.AddRow(u"a", u"b");
        // Has to happen inside the block, because the builder's end deletes an item it still
        // holds.
        kept = builder.ReleaseFreeItem();
    }
    ASSERT_NE(kept, nullptr);
    // A released item stays in the slot, so a later builder can still be placed below it.
    EXPECT_EQ(last, kept.get());
    EXPECT_EQ(page->GetItems().GetCount(), 0u);
    EXPECT_EQ(kept->GetColumnCount(), 2u);

    CReportDataItemBase* slot = nullptr;
    {
        CReportParamTable dropped(nullptr, &slot, u"Dropped", 75, 775, model);
        EXPECT_NE(slot, nullptr);
    }
    EXPECT_EQ(slot, nullptr);  // the slot does not keep a deleted item
}

TEST_F(ReportParamTable, ParameterTableWritesOptionTableXml)
{
    CReportParamTable builder(page, &last, u"Options", 75, 775, model);
    // The XML drops the colon after the name and the spaces around the value; the stored cell
    // texts are not what is compared here.
    builder.AddRow(u"Method:", u" MP ");
    // The blank row is not skipped: its spaces are trimmed away and it becomes a parameter with an
    // empty name and value.
    builder.AddBlankRow();
    pugi::xml_document doc;
    builder.GetTable()->WriteXml(doc);
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    EXPECT_EQ(out.str(), "<option_table><title>Options</title><parameter name=\"Method\">MP</parameter>"
                         "<parameter name=\"\"></parameter></option_table>");
}

}  // namespace VESTRA_TEST_FILE
