// The stored options of the MP report against byte fixtures: the new record, the older
// versions and their repairs, the column rule, the method-file converter and the
// program-wide summary flags.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "reports/fits/LegacySummaryFlags.h"
#include "reports/micropore/MPMethodReportType.h"
#include "reports/micropore/OldMPReportConverter.h"
#include "tests/reports/micropore/MPRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// Writes the options to a string, so that whole records can be compared byte by byte. The result
// of Write is checked with EXPECT because an ASSERT can return only from a void function; after a
// failure the caller still gets what was written.
std::string Image(const CMPMethodReportType& type)
{
    std::ostringstream out;
    EXPECT_NE(type.Write(out), 0);
    return out.str();
}

// Turns the int result of Read into success or failure. Bytes left in the stream after a
// successful read go unnoticed here, so a layout is judged by the values read as well.
bool ReadInto(CMPMethodReportType& type, const std::string& bytes)
{
    std::istringstream in(bytes);
    return type.Read(in) != 0;
}

std::vector<std::int32_t> Kinds(const CMPMethodReportType& type)
{
    std::vector<std::int32_t> kinds;
    for (int graph = 0; graph < MPPlotCount; ++graph)
        kinds.push_back(type.GetPlot(graph).graphKind);
    return kinds;
}

// The body after the head of every version: Halsey selected with its own parameters,
// the table and graph 2 on with the summary, columns as stored, four graphs of the
// version's layout with plot kinds 6, 7, 1 and 3 and overlays 1, 2, 6, 0.
CMPRecordBytes Body(std::uint8_t version)
{
    CMPRecordBytes bytes = CMPRecordBytes::Head(version);
    // The word 0 selects Halsey. Its numbers differ from the defaults -5.0, 3.54 and 0.333, so a
    // test can tell that they were read.
    bytes.U16(0).Equation(-4.5, 3.2, 0.35, 0, "Halsey").Equation(13.99, 0.034, 0.5, 1, "Harkins and Jura");
    bytes.Words({1, 0, 0, 1, 0, 1}).Columns({8, 9, 6, 5, 0, 7});
    // Graph leaves out the plot kind for graph version 1, so kinds[] has no effect on the body of
    // record version 1.
    const std::uint8_t graphVersion = version == 1 ? 1 : 2;
    const std::uint32_t kinds[] = {6, 7, 1, 3};
    const std::int16_t overlays[] = {1, 2, 6, 0};
    // The minimum x of 20 lies above the maximum of 5: a record may hold the two in this order.
    for (int graph = 0; graph < 4; ++graph)
        bytes.Graph({0, 1, 0, 1, 0}, 20, 0, 5, 0.5, overlays[graph], kinds[graph], graphVersion);
    // The body stops where the versions part: callers add the range for versions 3 and 4, six
    // words and the range for version 2, and nothing for version 1.
    return bytes;
}

}  // namespace

TEST(MPRecord, NewRecordIs375BytesInTheStoredOrder)
{
    CMPMethodReportType type(nullptr, 0);
    type.SetDefaults();
    const std::string image = Image(type);
    // The fixed-size fields come to 313 bytes: 3 for the version and the type, 54 for two
    // equations without their names, 12 for the report items, 13 for the columns, 212 for four
    // graphs of 53 and 19 for the range. The two stored names take the other 62.
    EXPECT_EQ(image.size(), 375u);
    // A field added to Write has to be counted in the stored size as well.
    EXPECT_EQ(type.GetStoredSize(), 375u);
    EXPECT_EQ(image, CMPRecordBytes::Defaults().Str());
}

TEST(MPRecord, ANewObjectSelectsHarkinsJuraAndWritesNothing)
{
    const CMPMethodReportType type(nullptr, 0);
    EXPECT_EQ(type.GetThicknessType(), CThicknessFunction::HarkinsJura);
    for (int item = 0; item < MPReportCount; ++item)
        EXPECT_EQ(type.GetReportItem(item), 0) << item;
    // Before SetDefaults the four graphs share kind 2; the defaults then give them 2, 3, 4 and 5.
    EXPECT_EQ(Kinds(type), (std::vector<std::int32_t>{2, 2, 2, 2}));
    EXPECT_EQ(type.GetColumns().GetSelection()[0], 8);
}

// A graph's own kind is its index plus 2. From the stored 6, 7, 1 and 3, graph 1 falls back to 3
// and graph 2 to 4, while graph 3 keeps its stored 3, a known kind, though its own is 5.
TEST(MPRecord, Version4ReadsEveryFieldAndRepairsUnknownKinds)
{
    CMPMethodReportType type(nullptr, 0);
    ASSERT_TRUE(ReadInto(type, Body(4).Range(0.05, 0.3, 1).Str()));
    EXPECT_EQ(type.GetThicknessType(), CThicknessFunction::Halsey);
    EXPECT_EQ(type.GetHalsey().a, -4.5);
    EXPECT_EQ(type.GetHalsey().c, 0.35);
    EXPECT_EQ(type.GetReportItem(MPTable), 1);
    EXPECT_EQ(type.GetReportItem(3), 1);
    EXPECT_EQ(type.GetReportItem(MPSummaryItem), 1);
    // The column record's choices are taken as read.
    EXPECT_EQ(type.GetColumns().GetSelection()[5], 7);
    // Kind 6 stays; 7 and 1 become the graph's own kind.
    EXPECT_EQ(Kinds(type), (std::vector<std::int32_t>{6, 3, 4, 3}));
    EXPECT_EQ(type.GetPlot(2).overlaySelection, MPImportedData);
    // Reading does not swap the limits, although the maximum is 5; they are put in order when the
    // graph's axis is made.
    EXPECT_EQ(type.GetPlot(0).GetMinimum().X(), 20.0);
    EXPECT_EQ(type.GetPressureRange()->GetMin(), 0.05);
    EXPECT_EQ(type.GetPressureRange()->GetMax(), 0.3);
}

TEST(MPRecord, OlderVersionsAsTheirLayoutsSay)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<std::int32_t> kinds;
        double rangeMax;
    };
    // In version 2 six words stand between the graphs and the range. The first four are old kinds,
    // one per graph, and 1 to 4 are raised by one. For 0, 5 and 9 the kind from the graph record
    // counts after its repair, so 6, 7, 1, 3 again give 6, 3, 4, 3.
    const std::vector<Case> cases = {
        {"v3 reads the titles and the range", Body(3).Range(0.05, 0.3, 1).Str(), {6, 3, 4, 3}, 0.3},
        {"v2 old kinds 1 to 4 give 2 to 5",
         Body(2).Words({1, 2, 3, 4, 1, 1}).Range(0.05, 0.3, 1).Str(), {2, 3, 4, 5}, 0.3},
        {"v2 old kinds 0 and above 4 keep the kinds", Body(2).Words({0, 5, 9, 0, 2, 2}).Range(0.05, 0.3, 1).Str(),
         {6, 3, 4, 3}, 0.3},
        {"v1 graphs carry no kind and the range is reset", Body(1).Str(), {2, 3, 4, 5}, 1.0},
    };
    for (const Case& c : cases) {
        CMPMethodReportType type(nullptr, 0);
        for (int graph = 0; graph < MPPlotCount; ++graph)
            type.GetPlot(graph).graphKind = 9;  // a version-1 graph keeps this, then it is repaired
        // The 0.7 differs from the stored 0.3 and from the reset value 1.0, so the check on the
        // maximum tells a range that was read or reset from one left alone.
        type.GetPressureRange()->Set(0.2, 0.7, 1);
        ASSERT_TRUE(ReadInto(type, c.bytes)) << c.name;
        EXPECT_EQ(Kinds(type), c.kinds) << c.name;
        EXPECT_EQ(type.GetPressureRange()->GetMax(), c.rangeMax) << c.name;
        EXPECT_EQ(type.GetThicknessType(), CThicknessFunction::Halsey) << c.name;
        EXPECT_EQ(type.GetReportItem(3), 1) << c.name;
    }
}

// The record is the default one with 7 in place of the thickness type. Such a type does not make
// the read fail; it is just not taken over.
TEST(MPRecord, AThicknessTypeAbove5KeepsTheOneBefore)
{
    CMPRecordBytes bytes = CMPRecordBytes::Head(4);
    bytes.U16(7).DefaultEquations().Words({1, 0, 0, 0, 0, 0}).Columns({8, 9, 1, 2, 3, 4});
    for (std::uint32_t kind = 2; kind <= 5; ++kind)
        bytes.DefaultGraph(kind);
    bytes.Range(0.0, 1.0, 1);
    CMPMethodReportType type(nullptr, 0);
    // A new object starts with Harkins and Jura, so Halsey is set first to tell a kept type from a
    // return to the initial one.
    type.SetThicknessType(CThicknessFunction::Halsey);
    ASSERT_TRUE(ReadInto(type, bytes.Str()));
    EXPECT_EQ(type.GetThicknessType(), CThicknessFunction::Halsey);
}

// A failed read must not leave a half-read object. The cut record fails only at its end, after its
// Halsey numbers and graphs were there to read, and still the object writes the default record
// afterwards.
TEST(MPRecord, RefusedRecordsGiveTheDefaults)
{
    std::string newer = CMPRecordBytes::Defaults().Str();
    newer[0] = 5;
    std::string badEquation = CMPRecordBytes::Defaults().Str();
    badEquation[3] = 9;  // the Halsey record's version
    const std::string cut = Body(4).Str();  // no range
    for (const std::string& bytes : {newer, badEquation, cut}) {
        CMPMethodReportType type(nullptr, 0);
        EXPECT_FALSE(ReadInto(type, bytes));
        EXPECT_EQ(Image(type), CMPRecordBytes::Defaults().Str());
    }
}

TEST(MPRecord, ReadingPublishesTheSummaryFlagAndTheListMarksTheSelection)
{
    CMPMethodReportType type(nullptr, 0);
    ASSERT_TRUE(ReadInto(type, Body(4).Range(0.05, 0.3, 1).Str()));
    EXPECT_EQ(GetLastReadSummaryFlag(ELegacySummaryType::MP), 1);
    type.SetLegacySelected(true);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::MP), 1);
    type.SetLegacySelected(false);
    EXPECT_EQ(GetLegacySelectedFlag(ELegacySummaryType::MP), 0);
    // The flag is program-wide and outlives this object, so it is set back to 0 for the tests that
    // run later in the same process.
    SetLastReadSummaryFlag(ELegacySummaryType::MP, 0);
}

TEST(MPRecord, ColumnRule)
{
    struct Case {
        int column;
        int value;
        std::array<std::uint16_t, 6> expected;
    };
    // Columns 0 and 1 are fixed at 8 and 9, and column 6 is past the end, so setting them changes
    // nothing. In the other columns 0 and 9 are taken while -1 and 10 are ignored; a value may
    // repeat one already shown, as the second 9 does.
    const Case cases[] = {
        {0, 3, {8, 9, 1, 2, 3, 4}},   {1, 0, {8, 9, 1, 2, 3, 4}}, {0, 9, {8, 9, 1, 2, 3, 4}},
        {3, 10, {8, 9, 1, 2, 3, 4}},  {6, 1, {8, 9, 1, 2, 3, 4}}, {2, 9, {8, 9, 9, 2, 3, 4}},
        {5, 0, {8, 9, 1, 2, 3, 0}},   {4, -1, {8, 9, 1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        MPColumnArray columns;
        columns.SetColumn(c.column, c.value);
        EXPECT_EQ(columns.GetSelection(), c.expected) << c.column << " " << c.value;
    }
    MPColumnArray columns;
    // GetColumn gives 0 for the two fixed columns, although the selection holds 8 and 9 there, and
    // also for an index past the end.
    EXPECT_EQ(columns.GetColumn(0), 0);
    EXPECT_EQ(columns.GetColumn(1), 0);
    EXPECT_EQ(columns.GetColumn(2), 1);
    EXPECT_EQ(columns.GetColumn(6), 0);
    std::vector<CStr> names;
    columns.GetColumnNames(0, names);
    EXPECT_EQ(names.size(), 1u);
    // Emptied so that the count of 7 belongs to column 3 alone; the fixed column 0 offers a single
    // name.
    names.clear();
    columns.GetColumnNames(3, names);
    EXPECT_EQ(names.size(), 7u);
}

TEST(MPRecord, ConverterTakesTheMethodFileBlock)
{
    COldMPBlock block;
    // The numbers lie unaligned and without gaps: the equation byte at 298, three 4-byte floats at
    // 299, 303 and 307, then the table switch at 311. Byte 43 is the summary switch.
    block.Byte(43, 1).Byte(298, 1).Real(299, 12.5f).Real(303, 0.04f).Real(307, 0.45f).Byte(311, 1);
    // These four bytes go to columns 2 to 5; the fixed 8 and 9 stay in front of them.
    block.Byte(314, 5).Byte(315, 6).Byte(316, 0).Byte(317, 4);
    // Graph 0 on, its x range 1 to 10, y automatic, points only (branch 1); graph 3 on
    // with the switch byte -1 widened with its sign.
    block.Byte(318, 1).Real(320, 1.0f).Real(324, 10.0f).Byte(336, 1);
    // The graph blocks are 20 bytes apart from 318 on, so graph 3 starts at 318 + 3 * 20 = 378.
    block.Byte(378, -1);
    CMPMethodReportType type(nullptr, 0);
    type.SetDefaults();
    std::unique_ptr<COldReportConverter> converter = type.CreateOldConverter();
    converter->ConvertFormat2(std::span(reinterpret_cast<const std::uint8_t*>(block.bytes.data()), block.bytes.size()));
    EXPECT_EQ(type.GetReportItem(MPSummaryItem), 1);
    EXPECT_EQ(type.GetThicknessType(), CThicknessFunction::HarkinsJura);
    EXPECT_EQ(type.GetHarkins().a, 12.5);
    // The float nearest 0.04 is not the double 0.04, so the expected value takes the same way
    // through float. 12.5 is exact in both and needs no cast.
    EXPECT_EQ(type.GetHarkins().b, static_cast<double>(0.04f));
    EXPECT_EQ(type.GetHarkins().c, static_cast<double>(0.45f));
    // The three numbers go to the selected equation alone; Halsey keeps its default.
    EXPECT_EQ(type.GetHalsey().a, -5.0);
    EXPECT_EQ(type.GetReportItem(MPTable), 1);
    EXPECT_EQ(type.GetColumns().GetSelection(), (std::array<std::uint16_t, 6>{8, 9, 5, 6, 0, 4}));
    EXPECT_EQ(type.GetReportItem(1), 1);
    EXPECT_EQ(type.GetReportItem(2), 0);
    // Widening the signed byte -1 to 16 bits gives 0xFFFF, where an unsigned byte would give
    // 0x00FF.
    EXPECT_EQ(type.GetReportItem(4), 0xFFFF);
    const MPPlotData& plot = type.GetPlot(0);
    EXPECT_FALSE(plot.GetFlag(kPlotFirstCurves));
    EXPECT_TRUE(plot.GetFlag(kPlotSecondCurves));
    EXPECT_FALSE(plot.IsXAutomatic());
    EXPECT_TRUE(plot.IsYAutomatic());
    EXPECT_EQ(plot.GetMaximum().X(), 10.0);
    EXPECT_EQ(Kinds(type), (std::vector<std::int32_t>{2, 3, 4, 5}));

    // Byte 298 other than 1 selects Halsey and gives it the three numbers.
    COldMPBlock halsey;
    halsey.Byte(298, 2).Real(299, -4.0f).Real(303, 3.5f).Real(307, 0.25f);
    CMPMethodReportType second(nullptr, 0);
    second.SetDefaults();
    COldMPReportConverter(second).Convert(
        std::span(reinterpret_cast<const std::uint8_t*>(halsey.bytes.data()), halsey.bytes.size()));
    EXPECT_EQ(second.GetThicknessType(), CThicknessFunction::Halsey);
    EXPECT_EQ(second.GetHalsey().a, -4.0);
    EXPECT_EQ(second.GetHalsey().b, 3.5);
    EXPECT_EQ(second.GetHalsey().c, 0.25);
}

TEST(MPRecord, AShortBlockConvertsNothing)
{
    // At 397 bytes the block is refused as a whole, though the bytes set here lie within it. Had
    // it been converted, the zeros from 299 to 310 would have replaced the Harkins and Jura
    // numbers and changed the image.
    COldMPBlock block;
    block.Byte(298, 1).Byte(311, 1);
    CMPMethodReportType type(nullptr, 0);
    type.SetDefaults();
    COldMPReportConverter(type).Convert(
        std::span(reinterpret_cast<const std::uint8_t*>(block.bytes.data()), block.bytes.size() - 1));
    EXPECT_EQ(Image(type), CMPRecordBytes::Defaults().Str());
}

TEST(MPRecord, OverlayUseAsksForTheOtherSamplesOnlyForAWrittenGraph)
{
    struct Case {
        int graph;
        std::uint16_t on;
        std::int32_t overlay;
        bool uses;
    };
    // The first and the last graph show that the whole row of graphs is searched. The other two
    // cases each lack one condition: the graph is off, or its overlay is not the samples.
    const Case cases[] = {{0, 1, MPOverlaySamples, true}, {3, 1, MPOverlaySamples, true},
                          {1, 0, MPOverlaySamples, false}, {2, 1, MPImportedData, false}};
    for (const Case& c : cases) {
        CMPMethodReportType type(nullptr, 0);
        type.SetDefaults();
        type.SetReportItem(MPFirstGraph + c.graph, c.on);
        type.GetPlot(c.graph).overlaySelection = c.overlay;
        EXPECT_EQ(type.UsesAllDataItems(), c.uses) << c.graph;
    }
}

TEST(MPRecord, Identity)
{
    const CMPMethodReportType type(nullptr, 0);
    EXPECT_EQ(type.GetReportNumber(), 110);
    EXPECT_EQ(type.GetBlockId(), 318);
    EXPECT_EQ(type.GetEditorTemplateId(), 5144u);
    EXPECT_EQ(type.GetTypeName(), CStr(u"MPMethodReportType"));
    EXPECT_EQ(type.GetName(), CStr(5951u));
    EXPECT_EQ(type.GetOptionsTitle(), CStr(5949u));
    EXPECT_TRUE(type.HasPointExclusions());
    EXPECT_FALSE(type.SupportsValidation());
    // CreateInstance hands over a plain pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<CReportType> made(type.CreateInstance(nullptr));
    EXPECT_NE(dynamic_cast<CMPMethodReportType*>(made.get()), nullptr);
}

}  // namespace VESTRA_TEST_FILE
