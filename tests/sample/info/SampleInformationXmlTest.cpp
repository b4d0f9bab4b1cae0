/*
 * Checks the XML that WriteSampleInformationXml puts under an element supplied by the caller. One
 * test compares the whole printed element, so the order of children, the number text and any
 * left-out line all count; the other looks up single children of an almost untouched record. Both
 * fill the public fields of the record directly.
 */
#include "sample/info/SampleInformationXml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

#include "sample/info/GasAdsSmpInfo.h"
#include "sample/info/SampleTubeFreeSpace.h"

namespace VESTRA_TEST_FILE {

namespace {
// The two values differ, so swapped free spaces would show up in the expected text.
class CTube : public ISampleTubeFreeSpace {
public:
    double GetBlankAmbientFreeSpace() const override { return 12.5; }
    double GetBlankAnalysisFreeSpace() const override { return 40; }
};

// format_raw prints without indentation or line breaks, which lets the expected XML be one joined
// string.
std::string Xml(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}
}  // namespace

TEST(SampleInformationXmlTest, LinesInUseMassAndTube)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    for (int n = 1; n <= 4; ++n) {
        info.m_prompt[n - 1] = CStr::FromUtf8("P" + std::to_string(n));
        info.m_description[n - 1] = CStr::FromUtf8("D" + std::to_string(n));
    }
    // Entry n - 2 belongs to line n, and zero keeps the line.
    info.m_lineMode[0] = 0;
    info.m_lineMode[1] = 1;  // line 3 off
    info.m_lineMode[2] = 0;
    info.m_comment = CStr(u"c");
    info.m_mass.m_sampleMass.SetRawValue(0.5);
    info.m_mass.m_density.SetRawValue(2);
    const CTube tube;
    info.SetSampleTube(&tube);
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("sampleInformation");
    WriteSampleInformationXml(element, info);
    EXPECT_EQ(Xml(element),
              "<sampleInformation><prompt1>P1</prompt1><description1>D1</description1>"
              "<prompt2>P2</prompt2><description2>D2</description2>"
              "<prompt4>P4</prompt4><description4>D4</description4><comment>c</comment>"
              "<mass><type>float</type><value>0.5</value></mass>"
              "<density><type>float</type><value>2</value></density>"
              "<blankAmbientFreeSpace><type>float</type><value>12.5</value></blankAmbientFreeSpace>"
              "<blankAnalysisFreeSpace><type>float</type><value>40</value></blankAnalysisFreeSpace>"
              "</sampleInformation>");
}

TEST(SampleInformationXmlTest, LineOneIsAlwaysWrittenAndNoTubeGivesNoFreeSpace)
{
    CGasAdsSmpInfo info(static_cast<Hub*>(nullptr));
    info.m_lineMode[0] = 1;
    info.m_lineMode[1] = 1;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("sampleInformation");
    WriteSampleInformationXml(element, info);
    EXPECT_TRUE(element.child("prompt1"));
    EXPECT_EQ(std::string(element.child_value("description1")), "$");
    EXPECT_FALSE(element.child("prompt2"));
    EXPECT_FALSE(element.child("prompt4"));
    EXPECT_FALSE(element.child("blankAmbientFreeSpace"));
}

}  // namespace VESTRA_TEST_FILE
