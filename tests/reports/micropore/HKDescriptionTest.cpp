// The member descriptions of the Horvath-Kawazoe options as the change record reads
// them, the enumeration texts, the options in the sample's XML export and the options
// listing's parameter table.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/CalcLibrary.h"
#include "core/data/TypeRegistry.h"
#include "core/xml/XmlElementWriter.h"
#include "reports/fits/ReportsFitsLibrary.h"
#include "reports/micropore/HKReportType.h"
#include "reports/micropore/HKUnits.h"
#include "reports/micropore/ReportsMicroporeLibrary.h"
#include "reports/model/ReportsModelLibrary.h"
#include "reports/model/options/ExportOptions.h"
#include "tests/reports/framework/DescriptionLeaves.h"
#include "tests/reports/model/tables/TableReadBack.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace description_leaves;
using namespace table_read_back;

// Expected texts are looked up by id like the ones under test, so the tests pin which text is used
// and not its wording.
std::string Text(unsigned int id) { return CStr(id).ToUtf8(); }
std::string Paren(unsigned int id, const std::string& note) { return Text(id) + " (" + note + ")"; }

// Both description tests call this before they describe an object, so within one process the
// registrations can run more than once.
void RegisterAll()
{
    RegisterReportsModelLibrary();
    RegisterCalcLibrary();
    RegisterReportsFitsLibrary();
    RegisterReportsMicroporeLibrary();
}

// Looks at direct members only, not at those in the base parts, and returns the first match or
// null. The pointer leads into the node, so the tree must outlive it.
const NMeta::STypeValue* Member(const NMeta::STypeValue& node, const std::string& label)
{
    for (const auto& child : node.members)
        if (child.label.ToUtf8() == label)
            return &child;
    return nullptr;
}

}  // namespace

TEST(HKDescription, EnumerationTexts)
{
    const std::string pore = Text(32680);
    const std::string cumulative = Paren(32689, pore + ", " + Text(3584));
    const std::string derivative = Paren(8777, pore);
    EXPECT_EQ(GetHKColumnText(2).ToUtf8(), Paren(3514, Text(3544)));
    EXPECT_EQ(GetHKColumnText(1).ToUtf8(), Paren(3514, Text(3543)));
    EXPECT_EQ(GetHKColumnText(4).ToUtf8(), Paren(33100, pore));
    EXPECT_EQ(GetHKColumnText(5).ToUtf8(), cumulative);
    EXPECT_EQ(GetHKColumnText(6).ToUtf8(), derivative);
    EXPECT_EQ(GetHKOverlayText(1).ToUtf8(), Text(32683));
    EXPECT_EQ(GetHKOverlayText(4).ToUtf8(), Text(3623));
    EXPECT_EQ(GetHKOverlayText(7).ToUtf8(), Text(3598));
    EXPECT_EQ(GetHKReportText(3).ToUtf8(), Text(3578));
    EXPECT_EQ(GetHKPlotText(1).ToUtf8(), derivative);
    // Each argument is one past the last value its function knows. They all fall back to text
    // 3433, which the tests below expect wherever a value is out of range.
    for (const auto& text : {GetHKIPSelectionText(2), GetHKPoreModelText(3), GetHKColumnText(7), GetHKOverlayText(8),
                             GetHKPlotText(2), GetHKReportText(4)})
        EXPECT_EQ(text.ToUtf8(), Text(3433));
}

TEST(HKDescription, MembersAndTheirCases)
{
    RegisterAll();
    CHKReportType hk(nullptr, 0);
    // The three values set here lie off the usual path: a selection of 2 instead of 0 or 1, a pore
    // geometry past the last known one, and a graph kind that is not the default. The description
    // has to show the raw number as the value and a text as the display.
    hk.SetReportSelection(0, 2);
    hk.SetPoreGeometry(3);
    hk.GetPlot(0).graphKind = 4;
    const NMeta::STypeValue tree = NMeta::DescribeValueTree(hk);
    const std::vector<std::string> names{Text(32303),
                                         Text(8810),
                                         Paren(8810, Text(3460)),
                                         Paren(3614, Text(32680)),
                                         Paren(3592, Text(8811)),
                                         Text(3468),
                                         Text(3589),
                                         Text(32688),
                                         Paren(3566, Text(3514)),
                                         Text(3555)};
    // The loop indexes both lists, so a different count has to end the test here. The order
    // matters too, since the checks below pick members by position.
    ASSERT_EQ(tree.members.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(tree.members[i].label.ToUtf8(), names[i]) << i;

    const NMeta::STypeValue& flags = tree.members[0];
    ASSERT_EQ(flags.members.size(), 4u);
    EXPECT_EQ(flags.members[0].label.ToUtf8(), Text(3567));
    EXPECT_EQ(flags.members[0].value.ToUtf8(), "2");
    EXPECT_EQ(flags.members[0].display.ToUtf8(), Text(1480));
    EXPECT_EQ(tree.members[3].value.ToUtf8(), "3");
    // Geometry 3 has no text of its own, so the display is the fallback while the value stays "3".
    EXPECT_EQ(tree.members[3].display.ToUtf8(), Text(3433));

    const NMeta::STypeValue& plots = tree.members[7];
    ASSERT_EQ(plots.members.size(), 2u);
    // Found by label and not by position, so the plot's other members can move without breaking
    // this check.
    const NMeta::STypeValue* kind = Member(plots.members[0], Paren(3597, Text(3465)));
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->value.ToUtf8(), "4");
    EXPECT_EQ(kind->display.ToUtf8(), Text(3623));
    EXPECT_EQ(plots.members[0].bases.size(), 1u);

    // The columns' base part holds the six choices "1" to "6".
    const NMeta::STypeValue& columns = tree.members[6];
    ASSERT_EQ(columns.bases.size(), 1u);
    ASSERT_EQ(columns.bases[0].members.size(), 1u);
    const NMeta::STypeValue& choices = columns.bases[0].members[0];
    // Stored choices in column order. The labels count from 1 and the displays follow the stored
    // value: the member labelled "1" holds 2 and shows the text of column 2.
    const int defaults[] = {2, 1, 3, 4, 5, 6};
    ASSERT_EQ(choices.members.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(choices.members[i].label.ToUtf8(), std::to_string(i + 1));
        EXPECT_EQ(choices.members[i].display.ToUtf8(), GetHKColumnText(defaults[i]).ToUtf8());
    }
}

TEST(HKDescription, APolarizabilityChangeIsOneLine)
{
    RegisterAll();
    CHKReportType hk(nullptr, 0);
    const std::vector<std::string> before = LeavesOf(hk);
    // A reference into the options, so the assignment below changes hk itself and the second
    // listing sees it.
    CPhysParameter& adsorbent = hk.GetPhysicalParameters().GetAdsorbents().GetAt(2);
    adsorbent.polarizability = 2.5e-24;
    const std::vector<std::string> changed = Changed(before, LeavesOf(hk));
    ASSERT_EQ(changed.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test: the line has to begin with the path of the physical parameters member.
    EXPECT_EQ(changed[0].rfind(" / " + Text(3468) + " / ", 0), 0u) << changed[0];
    EXPECT_NE(changed[0].find(" / " + Text(8813) + ": "), std::string::npos) << changed[0];
}

namespace {

// Raw format leaves out indentation and line breaks, so an element can be compared with a one-line
// string.
std::string Raw(const pugi::xml_node& node)
{
    std::ostringstream xml;
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

}  // namespace

TEST(HKXml, DefaultsElementByElement)
{
    CHKReportType hk(nullptr, 0);
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
    // The name is given in lower case, yet the adsorptive element below must carry the entry
    // stored as N2, so the lookup has to ignore case.
    hk.WriteXml(writer, options, CStr(u"n2"));
    const pugi::xml_node report = options.child("report");
    EXPECT_STREQ(report.attribute("id").value(), "hk");
    std::vector<std::string> elements;
    for (const pugi::xml_node& element : report.children())
        elements.push_back(Raw(element));
    // Elements are addressed by index from here on, so a wrong count must end the test before the
    // vector is read past its end.
    ASSERT_EQ(elements.size(), 8u);
    EXPECT_EQ(elements[0], "<range id=\"relativePressure\"><min>1e-09</min><max>0.18</max></range>");
    EXPECT_NE(elements[1].find("<item id=\"slit\" selected=\"true\">"), std::string::npos) << elements[1];
    // This search depends on the attribute order, id and then selected, which the slit check above
    // establishes for the same element.
    EXPECT_EQ(elements[1].find("\"cylinder\" selected=\"true\""), std::string::npos) << elements[1];
    EXPECT_NE(elements[2].find("enteredIP"), std::string::npos);
    EXPECT_NE(elements[2].find("false"), std::string::npos);
    EXPECT_NE(elements[3].find("3.49e-43"), std::string::npos) << elements[3];
    EXPECT_EQ(elements[4], "<physicalParameters id=\"adsorbent\"><mnemonic><type>string</type><value>Carbon-Graphite (Ross/Olivier)</value></mnemonic>"
                           "<diameter>3.4</diameter><density>3.845e+15</density>"
                           "<diameterAtZeroEnergy>2.918</diameterAtZeroEnergy>"
                           "<polarizability>1.02e-24</polarizability>"
                           "<magneticSusceptibility>1.05e-29</magneticSusceptibility></physicalParameters>");
    EXPECT_EQ(elements[5], "<physicalParameters id=\"adsorptive\"><mnemonic><type>string</type><value>N2</value></mnemonic>"
                           "<diameter>3</diameter><density>6.71e+14</density>"
                           "<diameterAtZeroEnergy>2.574</diameterAtZeroEnergy>"
                           "<polarizability>1.76e-24</polarizability>"
                           "<magneticSusceptibility>3.6e-29</magneticSusceptibility></physicalParameters>");
    EXPECT_NE(elements[6].find("applyChenYang"), std::string::npos);
    EXPECT_NE(elements[7].find("SmoothDerivative"), std::string::npos);
}

TEST(HKOptionsListing, ParameterTableRowsBySelection)
{
    struct SCase {
        std::uint16_t ip;
        std::int32_t geometry;
        std::vector<std::string> firstNames;  // the rows up to the first blank
        bool entered;
    };
    // The first case takes selection 0 with a known geometry, the second selection 1 with geometry
    // 7, which is out of range and must show the fallback text.
    const std::vector<SCase> cases = {{0, 0, {Text(5848), Text(5847), Text(5846)}, false},
                                      {1, 7, {Text(5848), Text(5847), Text(5846)}, true}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.ip);
        CHKReportType hk(nullptr, 0);
        hk.SetIPSelection(c.ip);
        hk.SetPoreGeometry(c.geometry);
        SReportPage page;
        CExportOptions export_;
        export_.flags[0] = 1;
        hk.AddOptionsSummary(page.page, page.model, export_, nullptr);
        const std::vector<CReportTableData*> tables = Tables(*page.page);
        // The parameter table, the columns, and each plot's two tables.
        ASSERT_EQ(tables.size(), 6u);
        const auto rows = Rows(*tables[0]);
        EXPECT_EQ(rows[0].first, Text(5848));
        EXPECT_EQ(rows[0].second, c.geometry == 0 ? Text(5824) : Text(3433));
        const auto has = [&rows](unsigned int id) {
            return std::any_of(rows.begin(), rows.end(), [id](const auto& row) { return row.first == Text(id); });
        };
        // The two rows exclude each other: 5844 appears for selection 0 and 5841 for selection 1.
        EXPECT_EQ(has(5844), !c.entered);
        EXPECT_EQ(has(5841), c.entered);
        // The last row carries a label with a unit added, so the check takes the one before it;
        // the test of the row order covers both.
        EXPECT_EQ(rows[rows.size() - 2].first, Text(5797));
        const auto columns = Rows(*tables[1]);
        ASSERT_EQ(columns.size(), 6u);
        EXPECT_EQ(columns[0].first, Text(6421));
        EXPECT_EQ(columns[0].second, Text(5862));
        EXPECT_EQ(Rows(*tables[3]).back().second, Text(5820));
    }
}

TEST(HKXml, AnUnknownGeometrySelectsNothing)
{
    CHKReportType hk(nullptr, 0);
    hk.SetPoreGeometry(3);
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
    hk.WriteXml(writer, options, CStr(u"N2"));
    // The geometry is the second element of the report, right after the pressure range.
    const std::string geometry = Raw(options.child("report").first_child().next_sibling());
    // Makes sure the right element was picked; otherwise the search for "true" below could pass on
    // an unrelated or empty one.
    EXPECT_NE(geometry.find("poreGeometry"), std::string::npos) << geometry;
    EXPECT_EQ(geometry.find("\"true\""), std::string::npos) << geometry;
}

TEST(HKOptionsListing, TheParameterTableInOrder)
{
    CHKReportType hk(nullptr, 0);
    SReportPage page;
    CExportOptions shown;
    shown.flags[0] = 1;
    hk.AddOptionsSummary(page.page, page.model, shown, nullptr);
    std::vector<std::string> names;
    for (const auto& row : Rows(*Tables(*page.page)[0]))
        names.push_back(row.first);
    // Separator rows have a name of two spaces, not an empty one.
    const std::string blank = "  ";
    // Five groups of 3, 2, 6, 6 and 3 rows with four separators make 24 rows. The two groups of
    // six differ only in their first row, 5833 or 5834. Row 5844 stands in both and 5841 in
    // neither, as with selection 0 in the test above.
    const std::vector<std::string> expected{
        Text(5848), Text(5847), Text(5846), blank,       Text(5800), Text(5801), blank,       Text(5833),
        Text(5835), Text(5840), Text(5844), Text(5845), Text(5842), blank,       Text(5834), Text(5835),
        Text(5840), Text(5844), Text(5845), Text(5842), blank,       Text(5796), Text(5797),
        NHKUnits::WithWidthLabel(5798).ToUtf8()};
    EXPECT_EQ(names, expected);
}

}  // namespace VESTRA_TEST_FILE
