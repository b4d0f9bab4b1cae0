// The reflection descriptions of the user-defined report: the labels and value texts that
// generic code lists for the report type, its state, the five configurations and the
// script list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/data/TypeRegistry.h"
#include "isotherm/range/PressureRange.h"
#include "reports/framework/ReportType.h"
#include "scripting/report/UDRType.h"
#include "scripting/report/UDRTypeDescription.h"
#include "scripting/udr/UDRState.h"

namespace VESTRA_TEST_FILE {

namespace {

using NMeta::STypeValue;

// Every test here starts from the same report type: scripts 1 "A" and 2 "Pores", and the second
// configuration filled while the other four keep their defaults. The tests change neither, so the
// expected texts can be written out as literals.
class UDRDescription : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp runs again before each test, so these registrations repeat within one process. The
        // member counts checked below hold only while a repeated registration adds nothing.
        RegisterPressureRangeDescription();
        RegisterReportTypeDescription();
        RegisterUDRDescriptions();
        RegisterUDRDescriptions();  // a second call changes nothing
        type = std::make_unique<NGasAds::CUDRType>(static_cast<CCoordSubset*>(nullptr), 0);
        CUDRScripts& scripts = *type->GetGasAdsState().scripts;
        scripts.AddScript(CStr(u"A"), CStr(u"x=1\r\n"));
        // The id handed back is 2, because "A" took 1. It comes up again as the "Number" of the
        // second configuration.
        const std::int32_t pores = scripts.AddScript(CStr(u"Pores"), CStr(u"print(1)\r\n"));
        // Array index 1 is the configuration that the labels call "Configuration 2".
        NGasAds::SUDRConfig& second = *type->GetGasAdsState().configs[1];
        second.enabled = 1;
        second.overlays = 1;
        second.scriptId = pores;
        second.title = CStr(u"Pores");
    }

    // The generic half as the registry describes it.
    STypeValue DescribeGeneric(const CUserDefReportType& generic) const
    {
        STypeValue root;
        // The lookup uses the static type CUserDefReportType, not the dynamic type of the object,
        // so a CUDRType passed in is still described by its generic half. The address is that of
        // the same base part, so it matches the description found.
        FindTypeDescription(std::type_index(typeid(CUserDefReportType))).describe(NMeta::SMemberDesc{&generic, {}}, root);
        return root;
    }

    std::unique_ptr<NGasAds::CUDRType> type;
};

std::string Text(const CStr& text)
{
    return text.ToUtf8();
}

}  // namespace

TEST_F(UDRDescription, TheReportTypeIsItsReportTypePartUnderItsOwnLabel)
{
    EXPECT_EQ(Text(FindTypeDescription(std::type_index(typeid(NGasAds::CUDRType))).name()), "User-Defined Report");
    const STypeValue root = NMeta::DescribeValueTree(*type);
    // The report type lists no members of its own. Its one base supplies the range, so the scripts
    // and configurations do not show in this tree and are reached through DescribeGeneric.
    EXPECT_TRUE(root.members.empty());
    ASSERT_EQ(root.bases.size(), 1u);
    ASSERT_EQ(root.bases[0].members.size(), 1u);
    EXPECT_EQ(Text(root.bases[0].members[0].label), "Range (Pressure)");
}

TEST_F(UDRDescription, TheStateListsTheScriptsAndEveryConfiguration)
{
    const STypeValue root = DescribeGeneric(*type);
    ASSERT_EQ(root.members.size(), 1u);
    const STypeValue& state = root.members[0];
    EXPECT_EQ(Text(state.label), "Scripts and configurations");

    // The state part: the script list, one value per script.
    ASSERT_EQ(state.bases.size(), 1u);
    // The ASSERT checks on sizes have to come before the indexing that follows, since a failed
    // ASSERT ends the test before a missing element is read.
    ASSERT_EQ(state.bases[0].members.size(), 1u);
    const STypeValue& list = state.bases[0].members[0];
    EXPECT_EQ(Text(list.label), "Scripts");
    ASSERT_EQ(list.members.size(), 2u);
    // The number in brackets is the id that AddScript gave, not a position in the list.
    EXPECT_EQ(Text(list.members[0].value), "[1] A (CF3E)");
    EXPECT_EQ(Text(list.members[1].value), "[2] Pores (743A)");
    EXPECT_EQ(Text(list.members[1].display), "[2] Pores (743A)");
    EXPECT_EQ(Text(list.members[1].label), "Script");

    // The configurations: five members each, labelled by the configuration's number.
    ASSERT_EQ(state.members.size(), 1u);
    const STypeValue& configs = state.members[0];
    EXPECT_EQ(Text(configs.label), "Configurations");
    // The members lie flat in one list, 5 configurations times 5 members. Member m of
    // configuration c, both from zero, is at 5 * c + m: the range (m = 4) of "Configuration 2" (c
    // = 1) is at 9, and that of "Configuration 5" at 24.
    ASSERT_EQ(configs.members.size(), 25u);
    struct SRow {
        std::size_t index;
        const char* label;
        const char* value;
        const char* display;
    };
    // The value is the raw number and the display is what a reader sees, so a flag of 1 is "1" and
    // "Yes". The first four rows show untouched defaults. A range has neither text, because its
    // content is in its child members.
    const std::vector<SRow> rows = {
        {0, "Configuration 1 : Enabled", "0", "No"},
        {1, "Configuration 1 : Overlay files included", "0", "No"},
        {2, "Configuration 1 : Number", "0", "0"},
        {3, "Configuration 1 : Name", "Untitled", "Untitled"},
        {5, "Configuration 2 : Enabled", "1", "Yes"},
        {6, "Configuration 2 : Overlay files included", "1", "Yes"},
        {7, "Configuration 2 : Number", "2", "2"},
        {8, "Configuration 2 : Name", "Pores", "Pores"},
        {24, "Configuration 5 : Range (Pressure)", "", ""},
    };
    for (const SRow& row : rows) {
        const STypeValue& member = configs.members[row.index];
        EXPECT_EQ(Text(member.label), row.label) << row.index;
        EXPECT_EQ(Text(member.value), row.value) << row.index;
        EXPECT_EQ(Text(member.display), row.display) << row.index;
    }
    // The range shows the range's own description.
    EXPECT_EQ(configs.members[9].members.size(), 3u);
}

TEST_F(UDRDescription, MissingStateAndListShowThePlaceholder)
{
    // The temporary report type is gone at the end of this statement, so the tree read below has
    // to stand without it.
    const STypeValue root = DescribeGeneric(CUserDefReportType(nullptr));
    ASSERT_EQ(root.members.size(), 1u);
    EXPECT_EQ(Text(root.members[0].label), "Scripts and configurations");
    EXPECT_EQ(Text(root.members[0].value), "(none)");

    SUDRGasAdsState state;
    // This is the level below the case above: the state exists but its script list does not.
    // Looking up SUDRState describes just the state part, hence one member and no configurations.
    state.scripts.reset();
    STypeValue node;
    FindTypeDescription(std::type_index(typeid(SUDRState))).describe(NMeta::SMemberDesc{&state, {}}, node);
    ASSERT_EQ(node.members.size(), 1u);
    EXPECT_EQ(Text(node.members[0].label), "Scripts");
    EXPECT_EQ(Text(node.members[0].value), "(none)");
}

}  // namespace VESTRA_TEST_FILE
