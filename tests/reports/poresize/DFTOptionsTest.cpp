// The DFT options as others see them: the XML element of each type, the options
// listing's table and the page rows after it, the change record's shape and names, the
// pore columns' chooser names and the result graph's labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "calc/CalcLibrary.h"
#include "core/data/TypeRegistry.h"
#include "core/units/BaseUnits.h"
#include "core/units/UnitTypes.h"
#include "core/units/UnitsTypeList.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/model/tables/ReportParamTable.h"
#include "reports/poresize/DFTReportTypes.h"
#include "reports/poresize/DFTResultGraph.h"
#include "reports/poresize/DFTSubReports.h"
#include "reports/poresize/ReportsPoresizeLibrary.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace table_read_back;

// Expected wording is looked up by resource id, so the tests check which text is shown and in what
// order, without fixing its language or spelling.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }

// Replaces the first "%1%" of the resource with the argument. A text without that placeholder
// comes back unchanged, so a wrong id then shows up as a failed comparison rather than an
// exception from replace.
std::string Fill(unsigned int id, const std::string& argument)
{
    std::string text = Text(id);
    const std::size_t at = text.find("%1%");
    return at == std::string::npos ? text : text.replace(at, 3, argument);
}

// Flattens the name and value pairs into "name=value" strings so that one vector comparison checks
// content, order and count together. A row with an empty value still yields "name=", which the
// smoothing test relies on.
std::vector<std::string> RowsOf(const CReportTableData& table)
{
    std::vector<std::string> rows;
    for (const auto& [name, value] : Rows(table))
        rows.push_back(name + "=" + value);
    return rows;
}

// Raw output has no indentation or line breaks, so an element can be compared with a one-line
// literal, attributes and children included.
std::string Raw(const pugi::xml_node& node)
{
    std::ostringstream xml;
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

// A type with a model, a dual sample and smoothing of its own.
template <class Type>
void Fill(Type& type)
{
    // The defaults go in first, because the values set afterwards have to stand on top of them.
    type.SetDefaults();
    // The category comes from the type itself, so the same template fills both the pore and the
    // surface-energy types. The two specs differ in every other value, which lets a mix-up of
    // first and dual model show in the results.
    type.GetModelSpec().Set(type.GetModelCategory(), 1, 1, 77.35, CStr(u"N2"), CStr(u"Kernel A"));
    type.GetDualModelSpec().Set(type.GetModelCategory(), 0, 0, 87.3, CStr(u"Ar"), CStr(u"Kernel B"));
    type.SetDualSampleFile(CStr(u"/data/dual.smp"));
    // Type 8 is the choice the tests read back as 0.0316, both in the XML element and in the
    // listing's smoothing row.
    type.GetRegularization().SetType(8);
    type.GetPressureRange()->Set(0.001, 0.9, 1);
    type.GetDualRelativePressure().Set(0.01, 0.5, 1);
}

void RegisterAll()
{
    RegisterReportsModelLibrary();
    RegisterCalcLibrary();
    RegisterReportsPoresizeLibrary();
}

}  // namespace

TEST(DFTOptions, XmlElementOfEachType)
{
    CDFTPoreSizeReportType pore(nullptr, 0);
    CDFTSurfaceEnergyReportType energy(nullptr, 0);
    CDFTDualModelReportType dual(nullptr, 0);
    struct SCase {
        CDFTReportType* type;
        const char* id;
        bool dual;
    };
    // The pore and surface-energy types share the id "dft", and the dual type alone writes
    // "nldft". The flag also decides whether the dual elements are expected after the common ones.
    for (const SCase& c : {SCase{&pore, "dft", false}, SCase{&energy, "dft", false}, SCase{&dual, "nldft", true}}) {
        SCOPED_TRACE(c.id);
        Fill(*c.type);
        CXmlElementWriter writer;
        writer.NewDocument("sample", "1");
        pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
        c.type->WriteXml(writer, options);
        const pugi::xml_node report = options.child("report");
        EXPECT_STREQ(report.attribute("id").value(), c.id);
        // Collects the child names in document order, so the comparison below fixes the sequence
        // of the elements and not just their presence.
        std::vector<std::string> names;
        for (const pugi::xml_node& element : report.children())
            names.emplace_back(element.name());
        // A dual report repeats the model and range elements after its sample, giving six children
        // in place of three. The first model and range therefore have to be written before the
        // dual ones to keep them apart.
        std::vector<std::string> expected{"regularization", "dftModelSpec", "range"};
        if (c.dual)
            expected.insert(expected.end(), {"dualSampleId", "dftModelSpec", "range"});
        EXPECT_EQ(names, expected);
        // The chosen smoothing is written as its numeric value under the type "float", not as the
        // choice number 8 that was set.
        EXPECT_EQ(Raw(report.child("regularization")),
                  "<regularization><type>float</type><value>0.0316</value></regularization>");
        // A dual report has two "range" elements, so they are told apart by their id attribute
        // instead of by position.
        const pugi::xml_node first = report.find_child_by_attribute("range", "id", "relativePressure");
        EXPECT_EQ(Raw(first), "<range id=\"relativePressure\"><min>0.001</min><max>0.9</max></range>");
        if (!c.dual)
            continue;
        EXPECT_STREQ(report.child("dualSampleId").text().get(), "/data/dual.smp");
        const pugi::xml_node second = report.find_child_by_attribute("range", "id", "dualRelativePressure");
        EXPECT_EQ(Raw(second), "<range id=\"dualRelativePressure\"><min>0.01</min><max>0.5</max></range>");
        // Both model elements have the same name and no id is checked here, so their order is what
        // identifies them: Kernel A is the report's own model, Kernel B the dual one.
        auto models = report.children("dftModelSpec");
        std::vector<std::string> identifiers;
        for (const pugi::xml_node& model : models)
            identifiers.emplace_back(model.child("identifier").child("value").text().get());
        EXPECT_EQ(identifiers, (std::vector<std::string>{"Kernel A", "Kernel B"}));
    }
}

TEST(DFTOptions, ListingRowsThenThePages)
{
    CDFTPoreSizeReportType pore(nullptr, 0);
    CDFTSurfaceEnergyReportType energy(nullptr, 0);
    CDFTDualModelReportType dual(nullptr, 0);
    const std::string smoothing = pore.GetRegularization().GetText().ToUtf8();
    struct SCase {
        CDFTReportType* type;
        unsigned int name;
        bool dual;
        std::size_t pages;
    };
    // The page counts are the lengths of the sub-report lists: 12 for the pore and dual types, 7
    // for surface energy. The name id is the first half of the listing's title.
    for (const SCase& c : {SCase{&pore, 7392, false, 12}, SCase{&energy, 7393, false, 7}, SCase{&dual, 7445, true, 12}}) {
        SCOPED_TRACE(c.name);
        Fill(*c.type);
        // Deselecting the second sub-report makes the page rows differ, so the checks on the first
        // two rows can tell a selected page from a deselected one.
        c.type->GetSubReports().GetAt(1)->SetSelected(false);
        SReportPage report;
        CExportOptions shown;
        shown.flags[0] = 1;
        c.type->AddOptionsSummary(report.page, report.model, shown, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*report.page);
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_EQ(tables[0]->GetTitle().ToUtf8(), Text(c.name) + Text(7398));
        // The three model rows come first, the two dual rows follow if there are any, and
        // smoothing closes the table. The expected list is built in that order because the whole
        // table is compared at once.
        std::vector<std::string> rows{Text(7411) + "=" + Text(3342), Text(7412) + "=" + Text(3345),
                                      Text(7410) + "=Kernel A"};
        if (c.dual)
            rows.insert(rows.end(), {Text(7414) + "=/data/dual.smp", Text(7413) + "=Kernel B"});
        rows.push_back(Text(7409) + "=" + Fill(3346, CDFTRegularization::DRegParam(0.0316).GetText().ToUtf8()));
        EXPECT_EQ(RowsOf(*tables[0]), rows);
        const std::vector<std::string> pages = RowsOf(*tables[1]);
        ASSERT_EQ(pages.size(), c.pages);
        EXPECT_EQ(pages[1], Text(7400) + ":=" + Text(CReportParamTable::kNoText));
        // The first page is named 7431 where the list has twelve pages and 7430 in the seven-page
        // surface-energy list.
        EXPECT_EQ(pages[0], Text(c.dual || c.pages == 12 ? 7431 : 7430) + ":=" + Text(CReportParamTable::kYesText));
    }
}

TEST(DFTOptions, SmoothingRowIsEmptyPastTheUserValue)
{
    CDFTPoreSizeReportType pore(nullptr, 0);
    pore.GetRegularization().SetType(15);
    SReportPage report;
    CExportOptions shown;
    shown.flags[0] = 1;
    pore.AddOptionsSummary(report.page, report.model, shown, nullptr);
    // Smoothing is the last row of the first table, so back() finds it. For type 15 the row keeps
    // its name and has nothing after the equals sign, rather than being dropped.
    EXPECT_EQ(RowsOf(*Tables(*report.page)[0]).back(), Text(7409) + "=");
}

TEST(DFTOptions, PoreColumnNamesInValueOrder)
{
    CPoreColumns columns;
    std::vector<CStr> names;
    columns.GetColumnNames(3, names);
    std::vector<std::string> texts;
    for (const CStr& name : names)
        texts.push_back(name.ToUtf8());
    const std::string width = Text(1169);
    // The position in this list is the column's stored value, 0 to 9. Column 4, for example, must
    // be text 5294 filled with the width word. Reordering the names would make saved choices point
    // at other columns.
    EXPECT_EQ(texts, (std::vector<std::string>{Text(5290), Fill(7433, Text(1170)), Text(5292), Text(5293),
                                               Fill(5294, width), Fill(5295, width), Text(5296), Text(5297),
                                               Fill(5298, width), Fill(5299, width)}));
}

TEST(DFTOptions, ResultGraphLabelsAndNames)
{
    struct SCase {
        std::int32_t category;
        int type;
        unsigned int longLabel, shortLabel;
    };
    // Types 2, 4, 7 and 10 have separate long and short labels in category 0. Type 9 changes with
    // the category, from 7575 and 7576 to 7579 for both, while type 10 keeps the same pair in
    // either category.
    const SCase cases[] = {{0, 0, 7560, 7560}, {0, 1, 7561, 7561}, {0, 2, 7562, 7563}, {0, 4, 7566, 7567},
                           {0, 7, 7572, 7573}, {0, 8, 7574, 7574}, {0, 9, 7575, 7576}, {1, 9, 7579, 7579},
                           {0, 10, 7577, 7578}, {1, 10, 7577, 7578}};
    for (const SCase& c : cases) {
        EXPECT_EQ(CDFTResultGraph::GetLongLabel(c.category, c.type).ToUtf8(), Text(c.longLabel)) << c.type;
        EXPECT_EQ(CDFTResultGraph::GetShortLabel(c.category, c.type).ToUtf8(), Text(c.shortLabel)) << c.type;
    }
    // Type 11 lies past the labelled types and gives an empty text. The name below is built from
    // the long label: DifferentialVolume brings in 7577, the long label listed above for type 10.
    EXPECT_TRUE(CDFTResultGraph::GetLongLabel(0, 11).IsEmpty());
    const CDFTResultGraph graph(0, CDFTResultGraph::DifferentialVolume, nullptr);
    EXPECT_EQ(graph.GetName().ToUtf8(), Fill(7402, Text(7577)));
}

TEST(DFTOptions, ResultGraphUnitsAndAxisTitles)
{
    // The derivative units depend on the base units in force, so they are asked for at run time
    // instead of being tied to a fixed text id.
    const std::string areaDerivative =
        GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialArea_T::Instance()), false).ToUtf8();
    const std::string volumeDerivative =
        GetBaseUnits().GetLabel(CUnitsTypeList(DifferentialVolume_T::Instance()), false).ToUtf8();
    // The unit depends on both category and type. Type 2 has unit 1861 in category 0 but 7477 in
    // category 1, and type 11 has no unit in category 0 yet still gets 7477 in category 1.
    const std::vector<std::tuple<std::int32_t, int, std::string>> cases{
        {0, 0, ""},          {0, 1, ""},           {0, 2, Text(1861)},     {0, 4, Text(1861)},
        {0, 5, Text(1462)},  {0, 7, Text(1462)},   {0, 8, ""},             {0, 9, areaDerivative},
        {0, 10, volumeDerivative}, {0, 11, ""},    {1, 2, Text(7477)},     {1, 9, Text(7480)},
        {1, 10, Text(7477)}, {1, 11, Text(7477)}};
    for (const auto& [category, type, unit] : cases)
        EXPECT_EQ(CDFTResultGraph::GetUnitLabel(category, type).ToUtf8(), unit) << category << " " << type;
    // An axis title is the label, a space and the unit in brackets.
    EXPECT_EQ(CDFTResultGraph::GetAxisTitle(0, 5).ToUtf8(), Text(7569) + " (" + Text(1462) + ")");
    EXPECT_EQ(CDFTResultGraph::GetAxisTitle(1, 9).ToUtf8(), Text(7579) + " (" + Text(7480) + ")");
}

TEST(DFTOptions, ChangeRecordShapeAndNames)
{
    RegisterAll();
    CDFTPoreSizeReportType pore(nullptr, 0);
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(pore);
    // The pore type's options are described in its single base, so the members are checked there
    // and not on the type itself.
    ASSERT_EQ(tree.bases.size(), 1u);
    const NMeta::STypeValue& options = tree.bases[0];
    ASSERT_EQ(options.members.size(), 7u);
    const std::string dual = Text(32806);
    // The order follows the members of the options: model, range, smoothing, pages, then the dual
    // sample, model and range. A pore-size report is described with the dual members too, and the
    // extra word in brackets keeps their labels distinct from the first ones.
    const std::vector<std::string> names{Text(32800) + " (" + Text(32801) + ")",
                                         Text(32802) + " (" + Text(32803) + ")",
                                         Text(3566) + " (" + Text(3514) + ")",
                                         Text(32804),
                                         Text(32805) + " (" + dual + ")",
                                         Text(32802) + " (" + dual + ")",
                                         Text(3566) + " (" + Text(3514) + ", " + dual + ")"};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(options.members[i].label.ToUtf8(), names[i]) << i;
    // Twelve page nodes named by their position, the first holding the column choice.
    const NMeta::STypeValue& pages = options.members[3];
    ASSERT_EQ(pages.members.size(), 12u);
    EXPECT_EQ(pages.members[0].label.ToUtf8(), "1");
    EXPECT_EQ(pages.members[11].label.ToUtf8(), "12");
    // The dual sample's file was not set here, and the record shows it as a pair of quotes instead
    // of leaving the display blank.
    EXPECT_EQ(options.members[4].display.ToUtf8(), "\"\"");
}

TEST(DFTOptions, ColumnAndGraphTextsOfTheChangeRecord)
{
    const std::string pore = Text(32680);
    const std::string incremental = Text(32681);
    // Text 3433 stands for a value outside the list: it is expected for column 10, for graph type
    // 11 and for plot type 2. Zero gives 3590 for columns and graphs alike.
    const std::vector<std::pair<int, std::string>> columns{
        {0, Text(3590)},
        {1, Text(3642) + " (" + pore + ")"},
        {2, Text(32689) + " (" + pore + ", " + incremental + ")"},
        {3, Text(32689) + " (" + pore + ", " + Text(3584) + ")"},
        {4, Text(8815) + " (" + pore + ")"},
        {9, Text(8818) + " (" + pore + ")"},
        {10, Text(3433)}};
    for (const auto& [value, text] : columns)
        EXPECT_EQ(GetPoreColumnText(value).ToUtf8(), text) << value;
    const std::vector<std::pair<int, std::string>> graphs{
        {0, Text(3590)},  {1, Text(32683)}, {2, Text(32807) + " (" + Text(3584) + ")"},
        {4, Text(8818) + " (" + Text(32807) + ")"}, {8, Text(3598)}, {9, Text(8817)}, {10, Text(8815)},
        {11, Text(3433)}};
    for (const auto& [value, text] : graphs)
        EXPECT_EQ(GetDFTResultGraphTypeText(value).ToUtf8(), text) << value;
    EXPECT_EQ(GetDFTPlotTypeText(1).ToUtf8(), Text(3636));
    EXPECT_EQ(GetDFTPlotTypeText(2).ToUtf8(), Text(3433));
}

}  // namespace VESTRA_TEST_FILE
