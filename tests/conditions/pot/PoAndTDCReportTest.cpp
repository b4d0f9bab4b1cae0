// The Po and temperature block's table of the options report, read back from the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "conditions/pot/PoAndTDC.h"
#include "core/text/Format.h"
#include "storage/options/SubsetOptions.h"
#include "tests/conditions/adsorptive/AdsorptiveTestSupport.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using adsorptive_test::CGasDocument;
using Row = std::pair<std::string, std::string>;

// Holds one document, a block that points into it and the page written last. A test sets options
// on `block`, has the report written and compares the rows read back from that page.
class PoReportTest : public adsorptive_test::AdsorptiveTest {
protected:
    PoReportTest() { document.psat->SetName(CStr(u"Nitrogen gas")); }

    // The document takes the flags of a creating program of its own.
    void SetDocumentFlags(const std::vector<std::int32_t>& flags)
    {
        // Each call starts from an empty record, so flags set for an earlier case don't carry over
        // to the next one.
        auto record = std::make_shared<CSubsetOptions>();
        for (const std::int32_t flag : flags)
            record->SetFlag(flag, true);
        // The counter is shared by all tests of the run, so each call registers its record under a
        // name of its own: the first ends in 1, the next in 2.
        static int program = 0;
        const CStr name = CStr(u"Po report test ") + CStr(std::to_wstring(++program).c_str());
        RegisterSubsetOptions(name, record);
        document.SetOptionsFor(name);
    }

    // The table the block writes on a fresh page.
    CReportTableData& Table(const PoAndTDC& of, bool visible = true)
    {
        // This replaces the page of the previous call, so a table reference obtained earlier must
        // not be used after the next call.
        report = std::make_unique<table_read_back::SReportPage>();
        CReportDataItemBase* made = of.WriteOptionsReport(report->Place(), visible);
        const std::vector<CReportTableData*> tables = table_read_back::Tables(*report->page);
        // ASSERT can't be used in a function that returns a value, so a wrong count is only
        // recorded here. With an empty list, at(0) below then throws instead of reading past the
        // end.
        EXPECT_EQ(tables.size(), 1u);
        EXPECT_EQ(made, tables.at(0));
        EXPECT_EQ(report->last, made);
        return *tables.at(0);
    }
    std::vector<Row> Rows() { return table_read_back::Rows(Table(block)); }
    static std::string Utf8(const CStr& text) { return text.ToUtf8(); }
    // Fills the label of the Po unit into the format with this id, for the texts that name the
    // unit.
    std::string WithUnit(unsigned int id) const { return CStr(LoadFormat(id) % PoUnitLabel().ToWide()).ToUtf8(); }
    static std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

    // Must stay declared before `block`, which takes pointers to the document and its Psat
    // section: members are built in this order and destroyed in reverse.
    CGasDocument document{manager, SpecOf("po.SMP"), 4};
    PoAndTDC block{&document, document.psat.get()};
    std::unique_ptr<table_read_back::SReportPage> report;
};

TEST_F(PoReportTest, EnteredPoShowsItsValueAndTheEnteredTemperature)
{
    // The expected values are spelled with a decimal point, so the locale is fixed for this test.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    const CReportTableData& table = Table(block);
    EXPECT_EQ(table.GetTitle().ToUtf8(), WithUnit(6230));
    EXPECT_TRUE(table.IsTitleShown());
    EXPECT_EQ(table.GetRect().left, 75);
    EXPECT_EQ(table.GetRect().right, 775);
    // 760 mmHg and 77.3 K in their report formats (three decimals each).
    const std::vector<Row> expected{
        {WithUnit(6231), Text(6232)},
        {WithUnit(6237), "760.000 " + Utf8(block.enteredPo.GetUnitText())},
        {Text(8263), Text(6232)},
        {Text(6335), "77.300 " + Utf8(block.enteredTemperature.GetUnitText())},
    };
    // Rows() writes a second page, so `table` is not used from here on.
    EXPECT_EQ(Rows(), expected);
}

TEST_F(PoReportTest, AnInvisibleTableHidesItsTitleAndNames)
{
    const CReportTableData& table = Table(block, false);
    EXPECT_FALSE(table.IsTitleShown());
    const std::vector<Row> rows = table_read_back::Rows(table);
    ASSERT_EQ(rows.size(), 4u);
    // Hiding puts the same text in place of all four row names, while the values stay, as the
    // option row below shows.
    for (const Row& row : rows)
        EXPECT_EQ(row.first, Text(1926));
    EXPECT_EQ(rows[0].second, Text(6232));
}

// Row 0 names the Po option and row 1 holds its value, if it has one. Each Rows() call writes the
// table anew and so picks up the PoType set just before it.
TEST_F(PoReportTest, ValueRowByOption)
{
    block.PoType = 1;
    EXPECT_EQ(Rows()[1], Row(Text(6240), Utf8(block.measurementInterval.FormatWithUnits(0))));
    block.PoType = 2;
    EXPECT_EQ(Rows()[1], Row(Text(6332), "Nitrogen gas"));
    block.PoType = 4;
    EXPECT_EQ(Rows()[1], Row(WithUnit(8262), Utf8(block.measureSamplePo.FormatWithUnits(0))));
    // Options without a value, and a value beyond the table, have no value row.
    for (const std::uint16_t po : {3, 5, 6, 7, 8, 12}) {
        block.PoType = po;
        const std::vector<Row> rows = Rows();
        ASSERT_EQ(rows.size(), 3u) << po;
        EXPECT_EQ(rows[0].second, Utf8(PoTypeReportText(po, false))) << po;
        // Without a value row, the temperature option moves up from index 2 to index 1.
        EXPECT_EQ(rows[1].first, Text(8263)) << po;
    }
}

// The flag changes option 1 in two ways: its text is 6334 instead of 6330, and the interval row
// 6240 is dropped, which leaves the Po option, the temperature option and the entered temperature.
TEST_F(PoReportTest, MeasureIntervalWithFlag1032HasItsOwnTextAndNoIntervalRow)
{
    SetDocumentFlags({1032});
    block.PoType = 1;
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].second, Text(6334));
    EXPECT_EQ(rows[1].first, Text(8263));
}

TEST_F(PoReportTest, CalculatedTemperatureDropsTheTemperatureRowAndFlag1051AddsAmbient)
{
    SetDocumentFlags({1051});
    block.temperatureType = 1;
    block.ambientTemperature.SetRawValue(300.0);
    // With the flag the stored 300.0 is returned; a block without a document gives a fixed value
    // instead.
    EXPECT_DOUBLE_EQ(block.GetAmbientTemperature(), 300.0);
    const std::vector<Row> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // PoType is still 0, so its value takes row 1 and the temperature option stands at index 2.
    // The ambient row follows directly, where the entered temperature would be with
    // temperatureType 0.
    EXPECT_EQ(rows[2], Row(Text(8263), WithUnit(6333)));
    EXPECT_EQ(rows[3], Row(Text(6252), Utf8(block.ambientTemperature.FormatWithUnits(0))));
}

// The rows' names by option and document flags; the names 6231, 6237 and 8262 carry
// the Po unit.
TEST_F(PoReportTest, RowsByOptionAndFlags)
{
    struct Case {
        std::uint16_t po;
        std::uint16_t temperature;
        std::vector<std::int32_t> flags;
        unsigned int optionText;
        std::vector<unsigned int> names;
    };
    // The ambient row 6252 depends on flag 1051 alone: option 6 with an entered temperature shows
    // 6335 and 6252 side by side. Flag 1032 changes only option 1; option 2 keeps its text 8260
    // and its value row 6332 with it.
    const Case cases[] = {
        {0, 0, {}, 6232, {6231, 6237, 8263, 6335}},
        {1, 0, {}, 6330, {6231, 6240, 8263, 6335}},
        {1, 0, {1032}, 6334, {6231, 8263, 6335}},
        {2, 0, {1032}, 8260, {6231, 6332, 8263, 6335}},
        {3, 1, {1032, 1051}, 6236, {6231, 8263, 6252}},
        {4, 1, {1051}, 6235, {6231, 8262, 8263, 6252}},
        {5, 1, {}, 6331, {6231, 8263}},
        {6, 0, {1051}, 8259, {6231, 8263, 6335, 6252}},
        {7, 0, {}, 6234, {6231, 8263, 6335}},
        {8, 1, {}, 8261, {6231, 8263}},
    };
    const auto name = [this](unsigned int id) {
        return id == 6231 || id == 6237 || id == 8262 ? WithUnit(id) : Text(id);
    };
    for (const Case& c : cases) {
        SetDocumentFlags(c.flags);
        block.PoType = c.po;
        block.temperatureType = c.temperature;
        const CReportTableData& table = Table(block);
        EXPECT_EQ(table.GetTitle().ToUtf8(), WithUnit(6230)) << c.po;
        const std::vector<Row> rows = table_read_back::Rows(table);
        std::vector<std::string> names;
        for (const Row& row : rows)
            names.push_back(row.first);
        std::vector<std::string> expected;
        for (const unsigned int id : c.names)
            expected.push_back(name(id));
        EXPECT_EQ(names, expected) << "option " << c.po << ", temperature " << c.temperature;
        // Guards rows[0] below; a failure here ends the test with the remaining cases not run.
        ASSERT_FALSE(rows.empty());
        EXPECT_EQ(rows[0].second, Text(c.optionText)) << c.po;
    }
}

// The same option shows four rows when the block has a Psat section, whose name fills the value
// row. With a null section that row is left out, and the two temperature rows still follow.
TEST_F(PoReportTest, WithoutAPsatSectionRecordOptionTwoHasNoValueRow)
{
    PoAndTDC detached(&document, nullptr);
    detached.PoType = 2;
    EXPECT_EQ(table_read_back::Rows(Table(detached)).size(), 3u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
