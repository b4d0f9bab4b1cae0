// The BJH options in the sample's XML export, element by element, with the adsorbate
// property factor of the adsorptive; the Dollimore-Heal types write nothing.
#include <gtest/gtest.h>

#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/xml/XmlElementWriter.h"
#include "reports/poresize/BJHReportTypes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Exports report options into a small XML document and compares the result as text. SExport
// supplies the writer and the element that receives the options, and Raw prints a node without
// indentation or line breaks, so that an element can be compared with a one-line string. The first
// test takes the adsorption type apart element by element, and the second covers the other types
// and a call without a target element.
std::string Raw(const pugi::xml_node& node)
{
    std::ostringstream xml;
    node.print(xml, "", pugi::format_raw);
    return xml.str();
}

// The options element hangs below the writer's current element, so the document inside writer owns
// it. The handle is valid only as long as this object lives.
struct SExport {
    CXmlElementWriter writer;
    pugi::xml_node options;
    SExport()
    {
        writer.NewDocument("sample", "1");
        options = writer.GetCurrent().append_child("reportOptions");
    }
};

}  // namespace

TEST(BJHXml, DefaultsElementByElement)
{
    struct SCase {
        const char* adsorptive;
        const char* factor;
    };
    // "n2" must give the same factor as "N2", so the lookup ignores case. An adsorptive without a
    // known factor, here CO2, is written as 0.
    for (const SCase& c : {SCase{"N2", "9.53"}, SCase{"n2", "9.53"}, SCase{"CO2", "0"}}) {
        SCOPED_TRACE(c.adsorptive);
        CBJHAdReportType bjh(nullptr, 0);
        SExport out;
        bjh.WriteXml(out.writer, out.options, CStr::FromUtf8(c.adsorptive));
        ASSERT_EQ(std::distance(out.options.children().begin(), out.options.children().end()), 1);
        const pugi::xml_node report = out.options.child("report");
        EXPECT_STREQ(report.attribute("id").value(), "bjhads");
        std::vector<std::string> elements;
        std::vector<std::string> curveTypes;
        // The thickness curves are set apart and checked by type further down. The comparison of
        // the other elements thus covers their order among themselves, but not where the curves
        // stand between them.
        for (const pugi::xml_node& element : report.children()) {
            if (std::string(element.name()) == "thicknessCurve")
                curveTypes.push_back(element.child("type").text().get());
            else
                elements.push_back(Raw(element));
        }
        // The fifth entry is the thickness selection copied from the output itself, so here it
        // fixes only its position. Its content is checked after the comparison.
        const std::vector<std::string> expected{
            "<range id=\"relativePressure\"><min>0.1</min><max>0.995</max></range>",
            "<range id=\"PoreDiameter\"><min>17</min><max>3000</max></range>",
            "<poreFraction><type>float</type><value>0</value></poreFraction>",
            std::string("<adsorbatePropertyFactor><type>float</type><value>") + c.factor +
                "</value></adsorbatePropertyFactor>",
            Raw(report.child("selectList")),
            "<selectList id=\"BJHCorrection\"><item id=\"std\" selected=\"false\">Standard</item>"
            "<item id=\"kjs\" selected=\"false\">Kruk-Jaroniec-Sayari</item>"
            "<item id=\"faas\" selected=\"true\">Faas</item></selectList>",
            "<paramBool id=\"SmoothDerivative\" value=\"false\"/>",
            "<paramBool id=\"CumulativeLarger\" value=\"true\"/>",
        };
        EXPECT_EQ(elements, expected);
        // The selection of the curves: Harkins-Jura alone of the six, then each curve.
        const pugi::xml_node list = report.child("selectList");
        EXPECT_STREQ(list.attribute("id").value(), "thicknessEquation");
        std::vector<std::string> selected;
        int items = 0;
        for (const pugi::xml_node& item : list.children("item")) {
            ++items;
            if (std::string(item.attribute("selected").value()) == "true")
                selected.push_back(item.attribute("id").value());
        }
        EXPECT_EQ(items, 6);
        EXPECT_EQ(selected, std::vector<std::string>{"hj"});
        EXPECT_EQ(curveTypes.size(), 6u);
        // The curves must come in the order of their type numbers, since the position in the list
        // is used as the type.
        for (std::size_t type = 0; type < curveTypes.size(); ++type)
            EXPECT_EQ(curveTypes[type], std::string(ThicknessEquationName(static_cast<int>(type)))) << type;
    }
}

TEST(BJHXml, WhatIsWrittenByWhom)
{
    // The desorption type names itself; the Dollimore-Heal types write nothing; without
    // the export's element nothing is written anywhere.
    SExport desorption;
    // The temporary report is gone after this statement, but the elements it wrote stay in the
    // writer's document.
    CBJHDesReportType(nullptr, 0).WriteXml(desorption.writer, desorption.options, CStr(u"N2"));
    EXPECT_STREQ(desorption.options.child("report").attribute("id").value(), "bjhdes");
    for (bool adsorption : {true, false}) {
        SExport out;
        std::unique_ptr<CBJHBaseReportType> dh;
        if (adsorption)
            dh = std::make_unique<CDHAdReportType>(nullptr, 0);
        else
            dh = std::make_unique<CDHDesReportType>(nullptr, 0);
        dh->WriteXml(out.writer, out.options);
        EXPECT_TRUE(out.options.children().begin() == out.options.children().end());
    }
    // A default pugi::xml_node is a null handle. The report must not fall back to the writer's
    // current element, which is why that one is searched for a report.
    SExport none;
    CBJHAdReportType(nullptr, 0).WriteXml(none.writer, pugi::xml_node());
    EXPECT_TRUE(none.writer.GetCurrent().child("report").empty());
}

}  // namespace VESTRA_TEST_FILE
