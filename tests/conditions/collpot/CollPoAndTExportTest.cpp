// What the collected Po and temperature block writes for others: its part of the
// sample XML export, its report section, and its member description.
#include <gtest/gtest.h>

#include <sstream>
#include <typeindex>

#include <pugixml.hpp>

#include "core/data/TypeRegistry.h"
#include "core/text/Format.h"
#include "core/xml/XmlElementWriter.h"
#include "tests/conditions/collpot/CollPoAndTSupport.h"
#include "tests/core/quantities/ThreadLocale.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace collpot_test {
namespace VESTRA_TEST_FILE {

namespace {

using Row = std::pair<std::string, std::string>;

// Returns the sampleInformation element as one line of text after the block has written itself.
// The raw format adds no indents or line breaks, so whole strings can be compared. With
// withInformation false the element is not created here; child() then yields a null node, which
// prints nothing, and the result is "".
std::string Export(const CGasCollPoAndT& block, bool withInformation = true)
{
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    if (withInformation)
        writer.GetCurrent().append_child("sampleInformation");
    block.WriteXml(writer);
    std::ostringstream out;
    writer.GetCurrent().child("sampleInformation").print(out, "", pugi::format_raw);
    return out.str();
}

// Spells out one exported value with its type. Nothing is escaped, so the arguments must not
// contain markup characters.
std::string Typed(const char* key, const char* type, const char* value)
{
    return std::string("<") + key + "><type>" + type + "</type><value>" + value + "</value></" + key + ">";
}

// The expected option list, with the item whose id equals selected marked true. The items stand in
// the order of the export, which is not that of the PoType numbers: measureEach comes first but is
// PoType 5. An id that is not in the list would leave every item false.
std::string PoItems(const char* selected)
{
    const char* const items[][2] = {
        {"measureEach", "Measure each"},       {"measureInterval", "Measure interval"},
        {"measureSample", "Measure sample"},   {"measurePort3", "Measure port 3"},
        {"measureOverSource", "Measure over source"}, {"measureAndAdjust", "Measure and adjust"},
        {"enter", "Enter"},                    {"calculateFromPsat", "Calculate from Psat"},
        {"calculateFromT", "Calculate from temperature"},
    };
    std::string list = "<selectList id=\"PoType\">";
    for (const auto& item : items)
        list += std::string("<item id=\"") + item[0] + "\" selected=\"" +
                (std::string(item[0]) == selected ? "true" : "false") + "\">" + item[1] + "</item>";
    return list + "</selectList>";
}

// Gives each exported member a value of its own, so that a mix-up of two members shows in the
// text.
void FillForExport(SCollected& c)
{
    CGasCollPoAndT& b = c.block;
    b.PoType = 6;  // without a Po over the sample
    b.temperatureType = 1;
    b.enteredPo.SetRawValue(755.5);
    // Setting the raw value and the time does not mark the Po over the sample as present. The
    // export therefore shows havePoOverSample false beside the values 748.25 and 42, and
    // SetPoOverSample is what changes the flag in the next test.
    b.poOverSample.SetRawValue(748.25);
    b.poOverSampleTime = 42;
    b.enteredTemperature.SetRawValue(87.3);
    b.ambientTemperature.SetRawValue(301.5);
    b.psatGasPsatVsT.Add(500.0, 70.0);
    // The second reading is too long for six significant digits and is expected as 1.23457e+06.
    SetReadings(b.measureIntervalTable, {{700.5, 3}, {1234567.0, 10}});
    c.psatGas->SetAdsorptiveName(CStr(u"Ar"));
    // The folder and the last extension have to go while the inner dot stays: the expected name is
    // argon.v2.
    c.psatGas->GetFpiFileName() = CStr(u"C:\\Gas Data\\argon.v2.FPI");
}

TEST(CollPoAndTExport, XmlListsTheOptionsAndReadingsInItsOrder)
{
    SCollected c;
    FillForExport(c);
    // Two values differ from what the block stores. PoType 6 without a Po over the sample is
    // listed as measureEach, and the ambient temperature is 298 instead of 301.5 because flag 1051
    // is clear.
    const std::string expected =
        "<sampleInformation>" + PoItems("measureEach") +
        "<selectList id=\"temperatureType\"><item id=\"entered\" selected=\"false\">Entered</item>"
        "<item id=\"calculated\" selected=\"true\">Calculated from Po</item></selectList>" +
        Typed("psatGas", "string", "Ar") + Typed("psatFpiFileName", "string", "argon.v2") +
        "<data id=\"psatGasPsatVsT\"><point><saturationPressure>500</saturationPressure>"
        "<temperature>70</temperature></point></data>"
        // The each-point table is empty: the interval readings.
        "<data id=\"measuredPsat\"><point><saturationPressure>700.5</saturationPressure>"
        "<elapsedTime>3</elapsedTime></point><point><saturationPressure>1.23457e+06</saturationPressure>"
        "<elapsedTime>10</elapsedTime></point></data>"
        "<paramBool id=\"havePoOverSample\" value=\"false\"/>" +
        Typed("poOverSample", "float", "748.25") + Typed("poOverSampleTime", "int", "42") +
        Typed("enteredPo", "float", "755.5") + Typed("enteredTemperature", "float", "87.3") +
        Typed("ambientTemperature", "float", "298") + "</sampleInformation>";
    EXPECT_EQ(Export(c.block), expected);
    // Falling back to measureEach belongs to the output alone; writing the XML must leave the
    // stored option at 6.
    EXPECT_EQ(c.block.PoType, 6);
}

TEST(CollPoAndTExport, XmlUnderTheAdsorptiveRelationsAndTheStoredAmbient)
{
    // Flag 7179 selects the adsorptives' own relations, so the block's Psat table is left out
    // although it holds a point. Flag 1051 lets the stored ambient temperature through.
    SCollected c({7179, 1051});
    FillForExport(c);
    // Sets the value, the time and the presence flag together, which makes option 6 count as
    // measureAndAdjust.
    c.block.SetPoOverSample(748.25, 42);
    const std::string xml = Export(c.block);
    EXPECT_NE(xml.find(PoItems("measureAndAdjust")), std::string::npos);
    EXPECT_EQ(xml.find("psatGasPsatVsT"), std::string::npos);
    EXPECT_NE(xml.find(Typed("ambientTemperature", "float", "301.5")), std::string::npos);
    EXPECT_NE(xml.find("<paramBool id=\"havePoOverSample\" value=\"true\"/>"), std::string::npos);
    // Measuring over the sample exports the one reading.
    c.block.PoType = 4;
    EXPECT_NE(Export(c.block).find("<data id=\"measuredPsat\"><point><saturationPressure>748.25</saturationPressure>"
                                   "<elapsedTime>42</elapsedTime></point></data>"),
              std::string::npos);
    // Options without readings export an empty group.
    c.block.PoType = 0;
    EXPECT_NE(Export(c.block).find("<data id=\"measuredPsat\"/>"), std::string::npos);
    // An empty result proves that WriteXml did not create the missing sampleInformation element
    // itself.
    EXPECT_EQ(Export(c.block, false), "");
}

class CollPoAndTReport : public ::testing::Test {
protected:
    // Adds the block's section to a new page and returns the tables found there. Each call also
    // checks the return value of AddReport: the last table added, or the item that was last before
    // if none was. Use the returned pointers before the next call, which replaces the page.
    std::vector<CReportTableData*> Report(const CGasCollPoAndT& block, bool hidden = false)
    {
        report = std::make_unique<table_read_back::SReportPage>();
        // Has to be read ahead of AddReport to hold the item that was last before the section.
        CReportDataItemBase* const before = report->last;
        last = block.AddReport(report->Place(), hidden);
        const auto tables = table_read_back::Tables(*report->page);
        EXPECT_EQ(last, tables.empty() ? before : tables.back());
        return tables;
    }
    static std::string WithUnit(unsigned int id)
    {
        return CStr(LoadFormat(id) % PoUnitLabel().ToWide()).ToUtf8();
    }
    static std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

    std::unique_ptr<table_read_back::SReportPage> report;
    CReportDataItemBase* last = nullptr;
};

TEST_F(CollPoAndTReport, SectionShowsTheModelsPoAndTemperatureThenTheReadings)
{
    // The expected numbers are written with a decimal point, so the test must not depend on the
    // locale of the machine.
    USE_THREAD_LOCALE(english, "en_US.UTF-8");
    SCollected c({1051});
    CGasCollPoAndT& b = c.block;
    b.PoType = 1;
    b.enteredTemperature.SetRawValue(77.0);
    b.ambientTemperature.SetRawValue(300.0);
    SetReadings(b.measureIntervalTable, {{700.0, 0}, {800.0, 10}});
    const auto tables = Report(b);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_EQ(tables[0]->GetTitle().ToUtf8(), WithUnit(6230));
    EXPECT_EQ(tables[0]->GetRect().left, 75);
    EXPECT_EQ(tables[0]->GetRect().right, 775);
    const std::string pressureUnit = b.enteredPo.GetUnitText().ToUtf8();
    const std::string temperatureUnit = b.enteredTemperature.GetUnitText().ToUtf8();
    const std::vector<Row> expected{
        {WithUnit(6231), Text(6330)},
        {WithUnit(6238), "750.000 " + pressureUnit},  // the mean reading
        {Text(8263), Text(6232)},
        {Text(6335), "77.000 " + temperatureUnit},
        {Text(6252), "300.00 " + b.ambientTemperature.GetUnitText().ToUtf8()},
    };
    EXPECT_EQ(table_read_back::Rows(*tables[0]), expected);
    // The readings stand in the third column, padded on the left to ten characters.
    EXPECT_EQ(table_read_back::Columns(*tables[1]).at(2),
              (std::vector<std::string>{"   700.000", "   800.000"}));
}

TEST_F(CollPoAndTReport, ReadingsTableAndPsatGasByOption)
{
    struct SCase {
        std::uint16_t poType;
        std::vector<std::int32_t> flags;
        std::size_t tables;
        std::string firstReading;  // of the readings table
        bool psatGasRow;
    };
    // Each table gets one reading with its own number, so the first reading names the table used:
    // 1 interval, 2 port 3, 3 each point, 4 Psat, 5 over the source. Option 6 shows 3 because no
    // Po over the sample is set, and flag 1032 drops the readings table of option 1.
    const std::vector<SCase> cases{
        {0, {}, 1, "", false},           {1, {}, 2, "     1.000", false},
        {1, {1032}, 1, "", false},       {2, {}, 2, "     4.000", true},
        {3, {}, 2, "     2.000", false}, {4, {}, 1, "", false},
        {5, {}, 2, "     3.000", false}, {6, {}, 2, "     3.000", false},
        {7, {}, 1, "", false},           {8, {}, 2, "     5.000", false},
    };
    for (const SCase& k : cases) {
        SCollected c(k.flags);
        c.psatGas->SetName(CStr(u"Nitrogen gas"));
        CGasCollPoAndT& b = c.block;
        b.PoType = k.poType;
        SetReadings(b.measureIntervalTable, {{1.0, 1}});
        SetReadings(b.measurePort3Table, {{2.0, 1}});
        SetReadings(b.measureEachTable, {{3.0, 1}});
        SetReadings(b.psatTable, {{4.0, 1}});
        SetReadings(b.measureOverSourceTable, {{5.0, 1}});
        const auto tables = Report(b);
        // Stops the test before tables[1] is read from a list that is too short.
        ASSERT_EQ(tables.size(), k.tables) << k.poType;
        if (k.tables == 2) {
            EXPECT_EQ(table_read_back::Columns(*tables[1]).at(2).at(0), k.firstReading) << k.poType;
        }
        const std::vector<Row> rows = table_read_back::Rows(*tables[0]);
        ASSERT_GE(rows.size(), 3u);
        // The Psat gas row, if present, is the third one. Comparing with the flag also checks that
        // the other options do not show it there.
        EXPECT_EQ(rows[2] == Row(Text(6332), "Nitrogen gas"), k.psatGasRow) << k.poType;
    }
}

TEST_F(CollPoAndTReport, HiddenSectionHidesItsTitles)
{
    // No readings are set, yet option 5 still adds its readings table, so both titles can be
    // checked.
    SCollected c;
    c.block.PoType = 5;
    const auto tables = Report(c.block, true);
    ASSERT_EQ(tables.size(), 2u);
    EXPECT_FALSE(tables[0]->IsTitleShown());
    EXPECT_FALSE(tables[1]->IsTitleShown());
}

TEST_F(CollPoAndTReport, NoModelAddsNothing)
{
    SCollected c;
    // Option 9 has no model, hence no tables, and Report also checks that the last item stays the
    // same.
    c.block.PoType = 9;
    EXPECT_TRUE(Report(c.block).empty());
    // Without a slot there is no item to give back.
    table_read_back::SReportPage page;
    EXPECT_EQ(c.block.AddReport(SReportTablePlace{page.model, *page.page, nullptr}, false), nullptr);
}

TEST(CollPoAndTDescription, MembersInTheirOrderWithTheirNames)
{
    // The lookup by type below relies on this registration.
    RegisterCollPoAndTDescriptions();
    const NMeta::SMemberInfo& info = FindTypeDescription(std::type_index(typeid(CGasCollPoAndT)));
    // The name is a callable and must be set before it is called.
    ASSERT_TRUE(info.name);
    EXPECT_EQ(info.name(), CStr(8680u));
    SCollected c;
    SetReadings(c.block.measureEachTable, {{771.0, 11}, {772.0, 12}});
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(c.block);
    const auto pair = [](unsigned int a, unsigned int b) { return CStr(a) + CStr(u", ") + CStr(b); };
    // Position counts: entry i belongs to member i of the description. Entries 8 and 9 are empty
    // because those two members carry no label.
    const std::vector<CStr> names{
        pair(3460, 3582), pair(8753, 3582), pair(3460, 3509), pair(8750, 3466), pair(8752, 3466),
        pair(8751, 3466), pair(8754, 3466), pair(3465, 3582), CStr(),          CStr(),
        pair(3465, 3509), pair(3551, 3509), CStr(3491u),      pair(8757, 3466),
    };
    // Keeps the indexing below within both lists.
    ASSERT_EQ(tree.members.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(tree.members[i].label, names[i]) << i;
    // The each-point table lists its two readings.
    EXPECT_EQ(tree.members[6].members.size(), 2u);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace collpot_test
