// The collected data's part of the sample XML export, its member description and its
// display texts.

#include <gtest/gtest.h>

#include <string>
#include <typeindex>
#include <vector>

#include <pugixml.hpp>

#include "core/data/MemberNames.h"
#include "core/data/TypeRegistry.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/xml/XmlElementWriter.h"
#include "isotherm/collected/CollectedDataDescription.h"
#include "isotherm/numeric/NumMatrix.h"
#include "tests/isotherm/collected/ReportSectionSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using collected_test::S4850Section;

std::string Text(unsigned id) { return CStr(id).ToUtf8(); }

// The names of the elements under "sampleInformation"; a "paramBool" is named by its id.
std::vector<std::string> ItemNames(const pugi::xml_node& information)
{
    std::vector<std::string> names;
    for (const pugi::xml_node& item : information.children()) {
        const std::string name = item.name();
        // All "paramBool" elements share one name and differ by id, so the id is what makes their
        // order visible. pugixml returns an empty string for a missing attribute, which would then
        // stand in the list as an empty name.
        names.push_back(name == "paramBool" ? item.attribute("id").value() : name);
    }
    return names;
}

// Writes one block into a document of its own, under the same parent element that the section's
// export uses. The names it yields can be put into the expected list, so the test of the section
// need not change when a block gains an item.
template <class Block>
std::vector<std::string> BlockItemNames(const Block& block)
{
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    writer.GetCurrent().append_child("sampleInformation");
    block.WriteXml(writer);
    return ItemNames(writer.GetCurrent().child("sampleInformation"));
}

std::string TypedValue(const pugi::xml_node& information, const char* key)
{
    // Lookups on a missing pugixml node give another null node and finally an empty string, so an
    // absent item fails the comparison instead of crashing.
    return information.child(key).child("value").text().get();
}

class XmlExportTest : public ::testing::Test {
protected:
    // The override is a program-wide setting, so it would outlast the fixture and change the
    // factor in later tests. The reload comes second because it takes over what was just written.
    // TearDown also runs after a failed assertion.
    void TearDown() override
    {
        GetProgramSettings().WriteInt(CStr(u"Testing"), CStr(u"OverrideFSFactor"), 0);
        CGasAdsCollectedData::ReloadReductionSettings();
    }

    // The returned node is only a handle into the document that m_writer owns, so it is good no
    // longer than that document. Without the information element it is a null node.
    pugi::xml_node Export(bool withInformation = true)
    {
        m_writer.NewDocument("sample", "1");
        if (withInformation)
            m_writer.GetCurrent().append_child("sampleInformation");
        m_section.data.WriteXml(m_writer);
        return m_writer.GetCurrent().child("sampleInformation");
    }

    S4850Section m_section;
    CXmlElementWriter m_writer;
};

// The whole list is compared, so an item that is missing, extra or out of place fails. The Po
// items come before the free-space items, both between the section's own first five and last five.
TEST_F(XmlExportTest, ItemsInOrderAroundTheBlocksItems)
{
    m_section.data.SetModelText(CStr(u"4850"));
    m_section.data.SetSerialNumber(CStr(u"123"));
    m_section.data.SetPortNumber(2);
    const pugi::xml_node information = Export();

    std::vector<std::string> expected{"modelID", "serialNumber", "portNumber", "useCompressibility", "useFullFPI"};
    for (const std::string& name : BlockItemNames(m_section.data.GetPoAndT()))
        expected.push_back(name);
    for (const std::string& name : BlockItemNames(m_section.data.GetFreeSpaceBlock()))
        expected.push_back(name);
    for (const char* name :
         {"useFSCorrection", "thermTransThreshold", "freeSpaceFactor", "nonidealityFactor", "nonidealityCorrection"})
        expected.push_back(name);
    EXPECT_EQ(ItemNames(information), expected);

    EXPECT_STREQ(information.child("modelID").child("type").text().get(), "string");
    EXPECT_EQ(TypedValue(information, "modelID"), "4850");
    EXPECT_EQ(TypedValue(information, "serialNumber"), "123");
    EXPECT_STREQ(information.child("portNumber").child("type").text().get(), "int");
    EXPECT_EQ(TypedValue(information, "portNumber"), "2");
    // Option 7181 with the block's switch on: the nonideality factor, not compressibility.
    EXPECT_STREQ(information.find_child_by_attribute("paramBool", "id", "useCompressibility")
                     .attribute("value").value(), "false");
    EXPECT_STREQ(information.find_child_by_attribute("paramBool", "id", "useFullFPI").attribute("value").value(),
                 "false");
    EXPECT_STREQ(information.child("thermTransThreshold").child("type").text().get(), "float");
    EXPECT_EQ(TypedValue(information, "thermTransThreshold"), "0");
    EXPECT_EQ(TypedValue(information, "freeSpaceFactor"), "0.0075");
    // Numbers are written in their shortest form, with a two-digit exponent: 6.2e-5 becomes
    // "6.2e-05", and a zero is "0" without decimals.
    EXPECT_EQ(TypedValue(information, "nonidealityFactor"), "6.2e-05");
    EXPECT_EQ(TypedValue(information, "nonidealityCorrection"), "0");
}

// The items must not end up directly under the sample when their parent element is absent; "type"
// is then its single child.
TEST_F(XmlExportTest, NothingWithoutSampleInformation)
{
    Export(false);
    EXPECT_TRUE(m_writer.GetCurrent().child("modelID").empty());
    EXPECT_EQ(ItemNames(m_writer.GetCurrent()), std::vector<std::string>{"type"});
}

TEST_F(XmlExportTest, FreeSpaceFactorShowsTheSettingWhenOverridden)
{
    // The setting has to be written before the reload and the reload done before the export. The
    // section itself still stores 0.0075, so the override acts on what is exported.
    GetProgramSettings().WriteInt(CStr(u"Testing"), CStr(u"OverrideFSFactor"), 1);
    CGasAdsCollectedData::ReloadReductionSettings();
    EXPECT_EQ(TypedValue(Export(), "freeSpaceFactor"), "0.003");  // the setting's default, not 0.0075
}

TEST(SectionDescriptionTest, SpectraMatrixShowsItsSizeAndOneChildPerRow)
{
    CNumMatrix<double> matrix(2, 3);
    for (unsigned row = 0; row < 2; ++row)
        for (unsigned column = 0; column < 3; ++column)
            matrix[row][column] = row * 10 + column + 0.5;
    NMeta::STypeValue node;
    const NMeta::SMemberInfo member = NCollectedDescription::MemberMatrix(0, {});
    member.describe(NMeta::SMemberDesc{&matrix, {}}, node);
    // The description adds the matrix as one child of the node it is given and leaves the rows to
    // that child. Row labels count from 1, and each value is followed by a comma, the last one
    // too.
    ASSERT_EQ(node.members.size(), 1u);
    const NMeta::STypeValue& shown = node.members[0];
    EXPECT_EQ(shown.value.ToUtf8(), "rows=2 cols=3");
    ASSERT_EQ(shown.members.size(), 2u);
    EXPECT_EQ(shown.members[0].label.ToUtf8(), "1:");
    EXPECT_EQ(shown.members[0].value.ToUtf8(), "0.5,1.5,2.5,");
    EXPECT_EQ(shown.members[1].label.ToUtf8(), "2:");
    EXPECT_EQ(shown.members[1].value.ToUtf8(), "10.5,11.5,12.5,");

    NMeta::STypeValue named;
    NCollectedDescription::MemberMatrix(0, NMeta::FixedName(CStr(u"Spectra")))
        .describe(NMeta::SMemberDesc{&matrix, NMeta::FixedName(CStr(u"Spectra"))}, named);
    // The name goes before the size with a space between; without a name, as above, the text
    // starts at "rows" with no leading space.
    EXPECT_EQ(named.members[0].value.ToUtf8(), "Spectra rows=2 cols=3");
}

TEST(SectionDescriptionTest, SectionListsItsMembersInOrder)
{
    // Registration comes first, since the lookup by type index below depends on it.
    RegisterGasAdsCollectedDataDescription();
    S4850Section s;
    // Gives the channel member a known number of children for the last check.
    s.data.GetChannels().SetSize(2);
    const NMeta::SMemberInfo& description = FindTypeDescription(std::type_index(typeid(CGasAdsCollectedData)));
    ASSERT_TRUE(description.describe);
    EXPECT_EQ(description.name(), CStr(3439u));
    NMeta::STypeValue node;
    description.describe(NMeta::SMemberDesc{&s.data, {}}, node);
    std::vector<std::string> labels;
    for (const NMeta::STypeValue& member : node.members)
        labels.push_back(member.label.ToUtf8());
    // Two members carry the text 3476 in brackets behind their own label.
    const auto spectrometer = [](unsigned id) { return Text(id) + " (" + Text(3476) + ")"; };
    const std::vector<std::string> expected{Text(8695), Text(8680), Text(8692), Text(8764), Text(3484), Text(3492),
                                            spectrometer(3523), spectrometer(3522), Text(3498), Text(8684)};
    EXPECT_EQ(labels, expected);
    EXPECT_EQ(node.bases.size(), 1u);  // the identity part
    // Index 7 is the eighth label of the list above, the one with text 3522.
    EXPECT_EQ(node.members[7].members.size(), 2u);  // one child per channel
}

// The spectra matrix needs one row per point and one column per channel. With 2 points and 3
// channels, 2 x 3 gives no message, 4 x 3 names the rows (4 against 2) and 2 x 5 the columns (5
// against 3).
TEST(CollectedDisplayTextTest, SpectraCheck)
{
    S4850Section s;
    s.SetPoints({50.0, 150.0}, {12.0, 30.0}, 2);
    // Asked before any channel or spectrum is set, which has a text of its own.
    EXPECT_EQ(s.data.GetSpectraCheckText(), CStr(8181u));
    s.data.GetChannels().SetSize(3);
    s.data.GetSpectra().Resize(2, 3);
    EXPECT_TRUE(s.data.GetSpectraCheckText().IsEmpty());
    s.data.GetSpectra().Resize(4, 3);
    EXPECT_EQ(s.data.GetSpectraCheckText(), CStr(LoadFormat(8182) % 4 % 2));
    s.data.GetSpectra().Resize(2, 5);
    EXPECT_EQ(s.data.GetSpectraCheckText(), CStr(LoadFormat(8183) % 5 % 3));
    EXPECT_EQ(s.data.GetCompressibilitySourceText(), CStr(6639u));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
