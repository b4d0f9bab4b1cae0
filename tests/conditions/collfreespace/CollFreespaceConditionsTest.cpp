// Taking over the analysis conditions and the analyser's values, what reports and the
// editor ask of the block, merging and the XML export.
#include "conditions/collfreespace/GasCollFreespace.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>
#include <string>

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "core/xml/XmlElementWriter.h"
#include "tests/conditions/collfreespace/CollFreespaceSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace collfreespace_test;

// The dead volume is 2.77, so 5.0 handed over is kept as 2.23. A small positive volume may go
// below zero, as 2.0 gives -0.77, but zero or a negative volume is stored as 0. Without flag 7182
// the volume handed over is ignored and the block keeps its 1.5.
TEST(CollFreespaceConditions, Option7182TakesThePortVolumeOverLessThePortsDeadVolume)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        double handedOver;
        double kept;
    };
    const SCase cases[] = {
        {{7182}, 5.0, 2.23}, {{7182}, 2.0, -0.77}, {{7182}, 0.0, 0.0}, {{7182}, -3.0, 0.0}, {{}, 5.0, 1.5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.handedOver);
        // The block is given the address of the section, so the section is declared first and
        // outlives it.
        CFlagSection section(c.flags);
        CGasCollFreespace block(&section);
        // A starting value that none of the option cases expects, so it shows whether
        // SetConditions wrote the volume or left it.
        block.PortVolume.SetRawValue(1.5);
        block.SetConditions(EnumFreeSpaceType::Entered, 45.0, 16.0, 6.2e-5, c.handedOver);
        EXPECT_DOUBLE_EQ(block.PortVolume.GetValue(), c.kept);
    }
}

TEST(CollFreespaceConditions, MeasuredValuesLoseThePortVolume)
{
    CFlagSection section({7182});
    CGasCollFreespace block(&section);
    // Has to come before the measured values, because it sets the port volume they are reduced by:
    // 5.0 less 2.77 is 2.23.
    block.SetConditions(EnumFreeSpaceType::Measured, 45.0, 16.0, 6.2e-5, 5.0);
    EXPECT_EQ(block.SetMeasuredColdFreeSpace(40.0, 0x21), 1);
    EXPECT_EQ(block.SetMeasuredWarmFreeSpace(15.0, 0x12), 1);
    // 40.0 less 2.23 is 37.77, and 15.0 less 2.23 is 12.77 for the warm value. The tags are stored
    // as given, and each state turns to 1 with its own value.
    EXPECT_DOUBLE_EQ(block.MeasuredColdFreeSpace.GetValue(), 37.77);
    EXPECT_DOUBLE_EQ(block.MeasuredWarmFreeSpace.GetValue(), 12.77);
    EXPECT_EQ(block.ColdTag, 0x21);
    EXPECT_EQ(block.WarmTag, 0x12);
    EXPECT_EQ(block.ColdMeasuredState, 1);
    EXPECT_EQ(block.WarmMeasuredState, 1);
}

TEST(CollFreespaceConditions, PresetTypeSetsTheMeasuredValuesButNotTheirStates)
{
    CGasCollFreespace block;
    // The preset type copies the entered pair into the measured one as well, but the states stay
    // 0. Code that needs to know whether a run reported a value must therefore look at the states
    // and not at the measured values.
    block.SetConditionsWithSwitch(EnumFreeSpaceType::MeasuredPreset, 45.0, 16.0, 1, 7e-5, 5.0);
    EXPECT_TRUE(block.IsPresetConditions());
    EXPECT_EQ(block.NonidealitySwitch, 1);
    EXPECT_EQ(block.NonidealityFactor.GetValue(), 7e-5);
    EXPECT_EQ(block.EnteredColdFreeSpace.GetValue(), 45.0);
    EXPECT_EQ(block.EnteredWarmFreeSpace.GetValue(), 16.0);
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 45.0);
    EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 16.0);
    // The states are unsigned, so a sum of 0 means that both are 0.
    EXPECT_EQ(block.ColdMeasuredState + block.WarmMeasuredState, 0);
    EXPECT_EQ(block.PortVolume.GetValue(), 0.0);  // no option 7182

    block.SetConditionsWithSwitch(EnumFreeSpaceType::Entered, 30.0, 12.0, 0, 6.2e-5, 0.0);
    EXPECT_FALSE(block.IsPresetConditions());
    // Going over to the entered type does not clear the earlier preset: the measured value stays
    // 45 and does not follow the new 30.
    EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 45.0);
}

TEST(CollFreespaceConditions, TypeTextsOfTheReportHeader)
{
    struct SCase {
        std::uint16_t type;
        std::uint16_t warmState, coldState;
        unsigned id;
    };
    // The columns are type, warm state, cold state and text id. Types 0 and 6 behave alike, and
    // both depend on how many states are set. Type 1 gives 6934 only when both are set. Type 8 has
    // no text.
    const SCase cases[] = {
        // A type the run measures, one value short: the entered values stood in (38100);
        // neither reported: the stored pair stands, here an older file's own (8267).
        // The preset type measures nothing: its pair is the preset one (38700).
        {0, 1, 1, 6934}, {0, 1, 0, 38100}, {0, 0, 0, 8267}, {1, 0, 1, 38700}, {1, 0, 0, 38700}, {1, 1, 1, 6934}, {6, 1, 1, 6934},
        {6, 0, 1, 38100}, {6, 0, 0, 8267}, {2, 0, 0, 6935},
        {3, 0, 0, 6690}, {4, 0, 0, 6936}, {5, 1, 1, 6936},  {7, 0, 0, 6701}, {8, 1, 1, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.type);
        CGasCollFreespace block;
        block.FreeSpaceType = static_cast<EnumFreeSpaceType>(c.type);
        block.MeasuredColdFreeSpace.SetRawValue(12.5);  // a pair of its own, as a converter stores
        block.WarmMeasuredState = c.warmState;
        block.ColdMeasuredState = c.coldState;
        EXPECT_EQ(block.GetTypeTextId(), c.id);
        // Id 0 stands for no text, so an empty string is expected and no text is looked up.
        EXPECT_EQ(block.GetTypeText(), c.id != 0 ? CStr(c.id) : CStr());
    }
    // A run that reported neither value reduced with the entered pair it started with.
    for (const EnumFreeSpaceType type : {EnumFreeSpaceType::Measured, EnumFreeSpaceType::MeasuredAlternate}) {
        CGasCollFreespace block;
        block.FreeSpaceType = type;
        block.EnteredWarmFreeSpace.SetRawValue(16.0);
        block.EnteredColdFreeSpace.SetRawValue(45.0);
        // Both states are 0 here, as in the 8267 cases above, but now the measured pair equals the
        // entered one. The text becomes 38100, so this call must come after the entered values are
        // set.
        block.TakeEnteredPairUntilMeasured();
        EXPECT_EQ(block.MeasuredWarmFreeSpace.GetValue(), 16.0);
        EXPECT_EQ(block.MeasuredColdFreeSpace.GetValue(), 45.0);
        EXPECT_EQ(block.GetTypeTextId(), 38100u);
    }
}

// The sample log's note on a run that measured its free space short: what the analyser did
// not report and the entered values used instead; nothing for a run that measured both, for
// the preset and the entered types.
TEST(CollFreespaceConditions, AnUnmeasuredFreeSpaceNamesWhatWasMissingAndWhatStoodIn)
{
    struct SCase {
        std::uint16_t type;
        std::uint16_t warmState, coldState;
        unsigned id;
    };
    // The id tells which value is missing: 38101 for both, 38102 for the cold one and 38103 for
    // the warm one. A complete run and types 1, 2 and 4 give no note, even with both states at 0.
    const SCase cases[] = {{0, 0, 0, 38101}, {0, 1, 0, 38102}, {6, 0, 1, 38103}, {0, 1, 1, 0},
                           {1, 0, 0, 0},     {2, 0, 0, 0},     {4, 0, 0, 0}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.warmState << c.coldState);
        CGasCollFreespace block;
        block.FreeSpaceType = static_cast<EnumFreeSpaceType>(c.type);
        block.EnteredWarmFreeSpace.SetRawValue(16.0);
        block.EnteredColdFreeSpace.SetRawValue(45.0);
        // The stored pair, which the note names where neither value was reported.
        block.MeasuredWarmFreeSpace.SetRawValue(c.warmState == 0 && c.coldState == 0 ? 16.0 : 1.0);
        // Where one value was reported the stored pair is 1.0, so a note that took its numbers
        // from there instead of the entered 16 and 45 would fail.
        block.MeasuredColdFreeSpace.SetRawValue(c.warmState == 0 && c.coldState == 0 ? 45.0 : 1.0);
        block.WarmMeasuredState = c.warmState;
        block.ColdMeasuredState = c.coldState;
        // The question and the note have to agree: a block that lacks nothing must also return an
        // empty note.
        EXPECT_EQ(block.LacksRunMeasurement(), c.id != 0);
        if (c.id == 0) {
            EXPECT_TRUE(block.GetUnmeasuredNote().IsEmpty());
            // There is no format to load for id 0.
            continue;
        }
        // The warm value goes in first and the cold one second, both with four decimals and the
        // unit. Swapping them would give a readable but wrong note.
        const std::wstring expected = (LoadFormat(c.id) % L"16.0000 cm\u00b3" % L"45.0000 cm\u00b3").str();
        EXPECT_EQ(block.GetUnmeasuredNote().ToWide(), expected);
    }
}

TEST(CollFreespaceConditions, EditorTemplateFollowsTheFileFlags)
{
    struct SCase {
        std::vector<std::int32_t> flags;
        unsigned id;
    };
    // Flag 1031 decides first, so 5462 comes out with or without 7182. 7182 alone gives 5461, and
    // neither flag gives 5455.
    const SCase cases[] = {{{1031, 7182}, 5462}, {{1031}, 5462}, {{7182}, 5461}, {{}, 5455}};
    for (const SCase& c : cases) {
        CFlagSection section(c.flags);
        EXPECT_EQ(CGasCollFreespace(&section).GetEditorTemplateId(), c.id);
    }
}

TEST(CollFreespaceConditions, NonidealityFactorOfABlankValueTubeForTypeFour)
{
    CSampleTubeData tube;
    tube.SetNonidealityFactor(9e-5);
    struct SCase {
        EnumFreeSpaceType type;
        std::uint16_t kind;
        bool withTube;
        double factor;
    };
    // The tube's factor 9e-5 is used only when three things meet: the type is Calculated, the
    // tube's kind is 1 and a tube is set. Each of the other cases breaks one of them and falls
    // back on the block's own 7e-5.
    const SCase cases[] = {
        {EnumFreeSpaceType::Calculated, 1, true, 9e-5},
        {EnumFreeSpaceType::Calculated, 0, true, 7e-5},
        {EnumFreeSpaceType::Calculated, 2, true, 7e-5},
        {EnumFreeSpaceType::Calculated, 1, false, 7e-5},
        {EnumFreeSpaceType::CalculatedFromBlank, 1, true, 7e-5},
    };
    for (const SCase& c : cases) {
        // The one tube is shared by all cases, so its kind is set anew each time before the block
        // gets it.
        tube.SetFreeSpaceKind(c.kind);
        CGasCollFreespace block;
        block.FreeSpaceType = c.type;
        block.NonidealityFactor.SetRawValue(7e-5);
        // A null pointer means that no tube is set, and the factor must then come from the block
        // without touching a tube.
        block.SetSampleTube(c.withTube ? &tube : nullptr);
        EXPECT_EQ(block.GetNonidealityFactor(), c.factor) << int(c.type) << " " << c.kind;
    }
}

TEST(CollFreespaceConditions, MergingCopiesEachPartAndNothingElse)
{
    CGasCollFreespace newer;
    {
        std::istringstream in(BlockRecord(7, SBlock{}));
        ASSERT_TRUE(newer.Read(in));
    }
    // A new block starts as Entered, so another type is needed here to show which of the two
    // copies takes the type along.
    newer.FreeSpaceType = EnumFreeSpaceType::Calculated;

    // Each copy goes into a new block, so a field outside the copied part must still have its
    // starting value, such as 1.0 for a free space and 0 for the port volume.
    CGasCollFreespace measured;
    measured.CopyMeasuredPart(newer);
    EXPECT_EQ(measured.WarmMeasuredState + measured.ColdMeasuredState, 2);
    EXPECT_EQ(measured.MeasuredColdFreeSpace.GetValue(), 40.0);
    EXPECT_EQ(measured.MeasuredWarmFreeSpace.GetValue(), 14.0);
    EXPECT_EQ(measured.WarmTag, 5);
    EXPECT_EQ(measured.ColdTag, 6);
    // The quasi table, the spare word and the blank values travel with the measured part, though
    // they are not measured free spaces themselves.
    EXPECT_EQ(measured.QuasiTable.GetCount(), 1);
    EXPECT_EQ(measured.SpareWord, 9);
    EXPECT_EQ(measured.BlankColdFreeSpace, 26.0);
    EXPECT_EQ(measured.FreeSpaceType, EnumFreeSpaceType::Entered);
    EXPECT_EQ(measured.EnteredColdFreeSpace.GetValue(), 1.0);
    EXPECT_EQ(measured.TubeVolumeSwitch, 0);
    EXPECT_EQ(measured.PortVolume.GetValue(), 0.0);

    CGasCollFreespace conditions;
    // The counterpart: type, entered pair, nonideality, tube and port volume come over, while the
    // measured value stays 1.0 and not the 40.0 of newer. The two parts do not overlap, so one can
    // be merged without disturbing the other.
    conditions.CopyConditionsPart(newer);
    EXPECT_EQ(conditions.FreeSpaceType, EnumFreeSpaceType::Calculated);
    EXPECT_EQ(conditions.EnteredColdFreeSpace.GetValue(), 30.0);
    EXPECT_EQ(conditions.EnteredWarmFreeSpace.GetValue(), 12.0);
    EXPECT_EQ(conditions.NonidealitySwitch, 1);
    EXPECT_EQ(conditions.NonidealityFactor.GetValue(), 7e-5);
    EXPECT_EQ(conditions.TubeVolumeSwitch, 1);
    EXPECT_EQ(conditions.SampleTube.GetColdZoneVolume(), 5.0);
    EXPECT_EQ(conditions.PortVolume.GetValue(), 2.5);
    EXPECT_EQ(conditions.MeasuredColdFreeSpace.GetValue(), 1.0);
    EXPECT_EQ(conditions.ColdMeasuredState, 0);
    EXPECT_TRUE(conditions.QuasiTable.IsEmpty());
    EXPECT_EQ(conditions.BlankColdFreeSpace, 0.0);
}

// WriteXml puts its elements into an existing sampleInformation element and does not create one.
// Without it the export stays empty, which the last check of the next test relies on.
std::string Export(const CGasCollFreespace& block, bool withInformation)
{
    CXmlElementWriter writer;
    writer.NewDocument("sample", "1");
    if (withInformation)
        writer.GetCurrent().append_child("sampleInformation");
    block.WriteXml(writer);
    std::ostringstream out;
    // Raw format adds no line breaks or indentation, so the output can be compared as one string.
    writer.GetCurrent().print(out, "", pugi::format_raw);
    return out.str();
}

// The value is passed as text, so the number format is checked too: 16.25 and 99 have no trailing
// zeros.
std::string Typed(const char* key, const char* value)
{
    return std::string("<") + key + "><type>float</type><value>" + value + "</value></" + key + ">";
}

TEST(CollFreespaceConditions, XmlReportsEnteredValuesAsMeasuredUntilTheAnalyserReports)
{
    CFlagSection section({7182});
    CGasCollFreespace block(&section);
    // The port volume is chosen for a short result: 3.27 less the dead volume of 2.77 leaves the
    // 0.5 expected below.
    block.SetConditions(EnumFreeSpaceType::MeasuredPreset, 45.5, 16.25, 6.2e-5, 3.27);
    // All three items are written whatever the type, and the selected attribute marks the choice.
    // The preset type counts as measured.
    const std::string list = "<selectList id=\"freespaceType\"><item id=\"measured\" selected=\"true\">Measured</item>"
                             "<item id=\"entered\" selected=\"false\">Entered</item>"
                             "<item id=\"calculated\" selected=\"false\">Calculated</item></selectList>";
    // The ambient elements hold the warm values and the analysis elements the cold ones. With both
    // states at 0 the measured elements repeat the entered pair.
    const std::string values = Typed("measuredAmbientFreeSpace", "16.25") +
                               Typed("measuredAnalysisFreeSpace", "45.5") + Typed("enteredAmbientFreeSpace", "16.25") +
                               Typed("enteredAnalysisFreeSpace", "45.5") + Typed("portVolume", "0.5");
    const std::string head = "<root><type version=\"1\">sample</type>";
    EXPECT_EQ(Export(block, true), head + "<sampleInformation>" + list + values + "</sampleInformation></root>");

    // A reported value replaces its entered one; the other stays entered.
    block.MeasuredColdFreeSpace.SetRawValue(99.0);
    // The state is what makes the value count as reported. Value and state are set directly
    // because SetMeasuredColdFreeSpace would take off the port volume and store 98.5.
    block.ColdMeasuredState = 1;
    const std::string reported = Export(block, true);
    EXPECT_NE(reported.find(Typed("measuredAnalysisFreeSpace", "99")), std::string::npos);
    EXPECT_NE(reported.find(Typed("measuredAmbientFreeSpace", "16.25")), std::string::npos);

    // The block still has values to write, so the bare root shows that the missing
    // sampleInformation element alone keeps them out.
    EXPECT_EQ(Export(block, false), head + "</root>");
}

TEST(CollFreespaceConditions, XmlSelectsOneItemByType)
{
    const char* const none = "";
    struct SCase {
        std::uint16_t type;
        const char* selected;
    };
    // Types 0, 1 and 6 all count as measured. Types 3, 5 and 7 match none of the three items, so
    // the list is written with nothing selected.
    const SCase cases[] = {{0, "measured"}, {1, "measured"}, {6, "measured"}, {2, "entered"},
                           {4, "calculated"}, {3, none},      {5, none},      {7, none}};
    for (const SCase& c : cases) {
        CGasCollFreespace block;
        block.FreeSpaceType = static_cast<EnumFreeSpaceType>(c.type);
        pugi::xml_document document;
        // The exported text is parsed again, so this test depends on the structure and not on the
        // exact string. A failed parse ends the test, as there would be no items to look at.
        ASSERT_TRUE(document.load_string(Export(block, true).c_str()));
        // The ids of all selected items are joined, so two selected at once would give something
        // like "measuredentered" and fail, where stopping at the first would miss it.
        std::string selected;
        for (pugi::xml_node item : document.child("root").child("sampleInformation").child("selectList").children())
            if (std::string(item.attribute("selected").value()) == "true")
                selected += item.attribute("id").value();
        EXPECT_EQ(selected, c.selected) << c.type;
    }
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
