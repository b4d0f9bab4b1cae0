// The t-plot's element of the sample XML export: its ranges, the curve choice, the six
// curves, the area source and the two numbers, for the defaults and each source.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/xml/XmlElementWriter.h"
#include "reports/fits/TPlotReportType.h"

namespace VESTRA_TEST_FILE {

namespace {

// Raw format adds no indentation or line breaks, so a node can be compared with a one-line
// literal.
std::string Raw(const pugi::xml_node& node)
{
    std::ostringstream xml;
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

// Builds the expected list in fixed order, marking only the item whose id equals the argument:
// "lang" gives false, true, false.
std::string SourceList(const char* selected)
{
    std::string list = "<selectList id=\"surfaceArea\">";
    // Only the first pair spells out its type. It deduces const char* members, so the braced
    // entries after it fit despite their different text lengths.
    for (const auto& [id, text] : {std::pair{"bet", "BET"}, {"lang", "Langmuir"}, {"entered", "Entered"}})
        list += std::string("<item id=\"") + id + "\" selected=\"" + (std::string(id) == selected ? "true" : "false") +
                "\">" + text + "</item>";
    return list + "</selectList>";
}

}  // namespace

TEST(TPlotXml, DefaultsAndEachAreaSource)
{
    struct {
        std::uint16_t source;
        double entered;
        const char* selected;
        const char* enteredText;
    } const cases[] = {
        {CTPlotReportType::BETArea, 1.0, "bet", "1"},
        {CTPlotReportType::LangmuirArea, 1.0, "lang", "1"},
        {CTPlotReportType::EnteredArea, 250.5, "entered", "250.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        CTPlotReportType tplot(nullptr, 0);
        tplot.SetDefaults();
        // The case's source and area follow SetDefaults so that they are the values in effect when
        // the report is written.
        tplot.SetAreaSource(c.source);
        tplot.SetEnteredArea(c.entered);
        CXmlElementWriter writer;
        writer.NewDocument("sample", "1");
        pugi::xml_node options = writer.GetCurrent().append_child("reportOptions");
        tplot.WriteXml(writer, options);

        const pugi::xml_node report = options.child("report");
        ASSERT_TRUE(report);
        EXPECT_STREQ(report.attribute("id").value(), "tplot");
        // An empty next sibling means the report is the last element under the options node.
        EXPECT_EQ(report.next_sibling(), pugi::xml_node());
        std::vector<std::string> children;
        // Each child becomes name/id. A missing id attribute reads as an empty string, hence
        // entries such as "thicknessCurve/". Comparing whole vectors catches missing, extra and
        // reordered elements alike.
        for (const pugi::xml_node& child : report.children())
            children.push_back(std::string(child.name()) + "/" + child.attribute("id").value());
        EXPECT_EQ(children, (std::vector<std::string>{
                                "range/relativePressure", "range/thickness", "selectList/thicknessEquation",
                                "thicknessCurve/", "thicknessCurve/", "thicknessCurve/", "thicknessCurve/",
                                "thicknessCurve/", "thicknessCurve/", "selectList/surfaceArea", "enteredArea/",
                                "surfaceAreaCorrectionFactor/"}));
        // From here one iterator steps through the twelve children in the order just compared, so
        // each check must advance it exactly once.
        auto child = report.children().begin();
        EXPECT_EQ(Raw(*child++), "<range id=\"relativePressure\"><min>0.05</min><max>0.7</max></range>");
        EXPECT_EQ(Raw(*child++), "<range id=\"thickness\"><min>3.5</min><max>5</max></range>");
        // Looks only for the selected Harkins-Jura item; the rest of this list is not compared.
        EXPECT_NE(Raw(*child++).find("<item id=\"hj\" selected=\"true\">"), std::string::npos);
        // The curves in their stored order; the user curve is the "Reference" one.
        const char* types[] = {"Halsey", "Harkins-Jura", "carbon-black-stsa", "broekhoff-de-boer", "Reference",
                               "Kruk-Jaroniec-Sayari"};
        for (const char* type : types)
            EXPECT_STREQ((*child++).child_value("type"), type);
        EXPECT_EQ(Raw(*child++), SourceList(c.selected));
        // The entered area is expected whichever source is selected: the BET and Langmuir cases
        // still write 1.
        EXPECT_EQ(Raw(*child++),
                  std::string("<enteredArea><type>float</type><value>") + c.enteredText + "</value></enteredArea>");
        EXPECT_EQ(Raw(*child++),
                  "<surfaceAreaCorrectionFactor><type>float</type><value>1</value></surfaceAreaCorrectionFactor>");
    }
}

TEST(TPlotXml, NothingWithoutTheExportsElement)
{
    CTPlotReportType tplot(nullptr, 0);
    tplot.SetDefaults();
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    // A default-constructed node is a null handle. The writer does have a current element here, so
    // the check below also shows that the report is not put there instead.
    tplot.WriteXml(writer, pugi::xml_node());
    EXPECT_TRUE(writer.GetCurrent().child("report").empty());
}

}  // namespace VESTRA_TEST_FILE
