// The records a graph item embeds: axis, overlay line and surface block, each of every
// version it reads, against bytes laid out field by field.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphOverlayData.h"
#include "reports/model/graph/GraphSurfaceData.h"
#include "reports/model/graph/ReportGraphData.h"
#include "tests/reports/model/graph/GraphTestSupport.h"

namespace VESTRA_TEST_FILE {

using namespace graphtest;

namespace {

// Works for any record with a Write to a stream, so axis, overlay and surface records are all
// compared as plain byte strings.
template <class Record>
std::string Bytes(const Record& record)
{
    std::ostringstream out;
    record.Write(out);
    return out.str();
}

// A left axis titled "Y" with every stored field away from its default, up to the
// fields that came with later versions.
ReportBytes AxisHead(std::uint8_t version)
{
    ReportBytes out;
    // Version byte, axis kind 2 (left y), id 7, then the title. These values must match the axis
    // built by hand in the write test.
    out.U8(version).U8(2).U32(7).Str(u"Y");
    StyleFont(out, 6, 900);
    out.U8(0).U8(0).U8(1).F64(0.5).F64(2.0);  // logarithmic, fixed minimum, automatic maximum
    StyleFont(out, 7);
    out.U8(1).U8(1);  // reversed, major grid solid
    return out;
}

// The whole axis record of that version: minor grid dotted from version 3, colour, and
// a minimum span of 0.25 from version 2.
ReportBytes AxisRecordOfVersion(std::uint8_t version)
{
    // The version byte alone decides which optional fields follow, so the same function gives
    // valid records for versions 1, 2 and 3.
    ReportBytes out = AxisHead(version);
    // The minor grid byte sits between the major grid byte and the colour, while the minimum span
    // comes last. Appending both at the end would shift the colour in a version 3 record.
    if (version >= 3)
        out.U8(2);
    out.U32(0x00FF00);
    if (version >= 2)
        out.F64(0.25);
    return out;
}

}  // namespace

TEST(GraphAxisRecord, WritesVersionThreeFieldByField)
{
    // Every stored field that differs from a new axis is set here, except the title rotation of
    // 900, which the expected bytes require although nothing below sets it.
    CRSGraphAxisData axis(kAxisLeftY, 7);
    axis.title = u"Y";
    axis.linear = 0;
    axis.autoMinimum = 0;
    axis.minimum = 0.5;
    axis.maximum = 2.0;
    axis.reversed = 1;
    axis.majorGridStyle = kGridSolid;
    axis.minorGridStyle = kGridDotted;
    axis.color = 0x00FF00;
    axis.minimumSpan = 0.25;
    axis.visible = 0;  // not stored
    const ReportBytes expected = AxisRecordOfVersion(3);
    EXPECT_EQ(Bytes(axis), expected.str());
}

TEST(GraphAxisRecord, EveryVersionReadsAndPresetsTheRangeRead)
{
    for (std::uint8_t version = 1; version <= 3; ++version) {
        SCOPED_TRACE(static_cast<int>(version));
        // One extra byte after the record shows whether the reader stops at the right place:
        // reading a field the version lacks would swallow it, and skipping one would leave other
        // bytes in front of it.
        const std::string record = AxisRecordOfVersion(version).str() + "\xAB";
        CRSGraphAxisData axis(kAxisBottomX, 1);
        // These two start away from their defaults, so a version that lacks the field must reset
        // it rather than leave the old value: version 1 has to turn the span of 9.0 into 0.0.
        axis.minorGridStyle = kGridSolid;
        axis.minimumSpan = 9.0;
        std::istringstream in(record);
        ASSERT_TRUE(axis.Read(in));
        EXPECT_EQ(in.get(), 0xAB);  // the record ends where the version says
        EXPECT_EQ(axis.kind, kAxisLeftY);
        EXPECT_EQ(axis.id, 7u);
        EXPECT_EQ(axis.title, CStr(u"Y"));
        EXPECT_EQ(axis.titleFont.rotation, 900);
        EXPECT_EQ(axis.linear, 0);
        EXPECT_EQ(axis.minimum, 0.5);
        EXPECT_EQ(axis.maximum, 2.0);
        EXPECT_EQ(axis.tickFont.styleIndex, 7);
        EXPECT_EQ(axis.reversed, 1);
        EXPECT_EQ(axis.majorGridStyle, kGridSolid);
        // A minor grid is stored from version 3 on; versions 1 and 2 must give none, not the solid
        // style set before the read.
        EXPECT_EQ(axis.minorGridStyle, version >= 3 ? kGridDotted : kGridNone);
        EXPECT_EQ(axis.color, 0x00FF00u);
        EXPECT_EQ(axis.minimumSpan, version >= 2 ? 0.25 : 0.0);
        EXPECT_EQ(axis.visible, 1);
        // Reading also makes the stored range the preset one, with its automatic flags, so a later
        // reset returns to the range from the file.
        EXPECT_EQ(axis.presetSet, 1);
        EXPECT_EQ(axis.presetAutoMinimum, 0);
        EXPECT_EQ(axis.presetAutoMaximum, 1);
        EXPECT_EQ(axis.presetMinimum, 0.5);
        EXPECT_EQ(axis.presetMaximum, 2.0);
    }
}

TEST(GraphAxisRecord, OtherVersionsAndCutRecordsAreRefused)
{
    const std::string good = AxisRecordOfVersion(3).str();
    std::vector<std::string> bad;
    // 0 and 4 are the nearest values outside the accepted versions 1 to 3. The rest of the record
    // stays valid, so only the version byte can cause the refusal.
    for (char version : {'\0', '\4'})
        bad.push_back(version + good.substr(1));
    // Every proper prefix is tried, from no bytes up to one byte short, so a cut inside any field
    // is covered.
    for (std::size_t n = 0; n < good.size(); ++n)
        bad.push_back(good.substr(0, n));
    // Built with the same kind and id as the axis under test, so equal bytes mean that a refused
    // read changed none of the stored fields.
    const CRSGraphAxisData untouched(kAxisTopX, 3);
    for (const std::string& record : bad) {
        CRSGraphAxisData axis(kAxisTopX, 3);
        std::istringstream in(record);
        EXPECT_FALSE(axis.Read(in)) << record.size();
        // The stream is left failed even for a bad version, where the bytes themselves were
        // readable, so a caller that reads on from the same stream also notices.
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Bytes(axis), Bytes(untouched)) << record.size();
    }
}

TEST(GraphAxisRecord, APresetRangeSurvivesResettingTheRange)
{
    CRSGraphAxisData axis(kAxisLeftY, 2);
    // The arguments are the minimum with its automatic flag, then the maximum with its own: here a
    // fixed minimum of 5 and an automatic maximum.
    axis.SetPresetRange(5.0, false, 50.0, true);
    // The current range and both flags are moved away from the preset, so the reset has to restore
    // all four values.
    axis.minimum = 1.0;
    axis.maximum = 2.0;
    axis.autoMinimum = 1;
    axis.autoMaximum = 0;
    axis.ResetRange();
    EXPECT_EQ(axis.presetSet, 1);
    EXPECT_EQ(axis.minimum, 5.0);
    EXPECT_EQ(axis.maximum, 50.0);
    EXPECT_EQ(axis.autoMinimum, 0);
    EXPECT_EQ(axis.autoMaximum, 1);
}

TEST(GraphOverlayRecord, LineTwoPlusThreeXIsFiftySevenBytes)
{
    CReportGraphData graph;
    // The slope comes first in the call, then the intercept, then the x and y axis ids. The stored
    // model has them the other way round, by rising power.
    CRSGraphOverlayData* line = graph.AddOverlayLine(3.0, 2.0, 1, 2);
    line->color = 0x0000FF;
    line->lineStyle = 2;
    ReportBytes expected;
    expected.U8(3).U16(0);                                        // version, kind 0
    expected.U8(1).U32(2).U16(0).U16(1).U32(2).F64(2.0).F64(3.0);  // the model 2 + 3x
    expected.F64(0.0).U8(1).U32(0x0000FF).U32(2).U32(1).U32(2);    // x position, flag, colour, style, axes
    // The sum is 3 bytes of version and kind, 29 for the model (1 + 4 + 4 + 4 + 16) and 25 for the
    // rest (8 + 1 + 4 times 4).
    ASSERT_EQ(expected.size(), 57u);
    EXPECT_EQ(Bytes(*line), expected.str());

    CRSGraphOverlayData read;
    std::istringstream in(expected.str());
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(read.model.powers, (std::vector<std::uint16_t>{0, 1}));
    EXPECT_EQ(read.model.coefficients, (std::vector<double>{2.0, 3.0}));
    EXPECT_EQ(read.color, 0x0000FFu);
    EXPECT_EQ(read.lineStyle, 2u);
    EXPECT_EQ(Bytes(read), expected.str());
}

TEST(GraphOverlayRecord, OlderVersionsHoldSlopeAndIntercept)
{
    struct Case {
        std::uint8_t version;
        std::uint16_t kind;     // read
        double x;               // read
    };
    // Version 1 stores neither kind nor x position, so both must read as 0; version 2 stores both,
    // here kind 1 at 0.4.
    for (const Case& c : {Case{1, 0, 0.0}, Case{2, 1, 0.4}}) {
        SCOPED_TRACE(static_cast<int>(c.version));
        ReportBytes record;
        record.U8(c.version);
        if (c.version >= 2)
            record.U16(c.kind);
        // Old records keep the slope before the intercept. The reader must swap them into a model
        // with powers 0 and 1, so 3.0, 2.0 becomes the coefficients 2.0, 3.0.
        record.F64(3.0).F64(2.0);  // slope, intercept
        if (c.version >= 2)
            record.F64(c.x);
        // Visible flag, colour, line style and the two axis ids are the same in both versions; the
        // last byte is the end marker checked below.
        record.U8(0).U32(5).U32(1).U32(8).U32(9).U8(0xAB);
        CRSGraphOverlayData line;
        // A value left over from before the read must not survive: version 1 has no x position and
        // has to set it back to 0.
        line.value = 7.0;
        std::istringstream in(record.str());
        ASSERT_TRUE(line.Read(in));
        EXPECT_EQ(in.get(), 0xAB);
        EXPECT_EQ(line.kind, c.kind);
        EXPECT_EQ(line.value, c.x);
        EXPECT_EQ(line.model.powers, (std::vector<std::uint16_t>{0, 1}));
        EXPECT_EQ(line.model.coefficients, (std::vector<double>{2.0, 3.0}));
        EXPECT_EQ(line.visible, 0);
        EXPECT_EQ(line.color, 5u);
        EXPECT_EQ(line.lineStyle, 1u);
        EXPECT_EQ(line.xAxisId, 8u);
        EXPECT_EQ(line.yAxisId, 9u);
    }
}

TEST(GraphOverlayRecord, OtherVersionsAndCutRecordsAreRefused)
{
    const std::string good = FitLineRecord(3.0, 2.0, 0, 1, 2).str();
    std::vector<std::string> bad;
    for (char version : {'\0', '\4'})
        bad.push_back(version + good.substr(1));
    std::string modelVersion = good;
    // Index 3 follows one version byte and two kind bytes. The model accepts version 1 here, so a
    // 2 must make the whole overlay read fail.
    modelVersion[3] = 2;  // the embedded model's own version byte
    bad.push_back(modelVersion);
    for (std::size_t n = 0; n < good.size(); ++n)
        bad.push_back(good.substr(0, n));
    const std::string untouched = ValueLineRecord(0.5, 3, 4).str();
    for (const std::string& record : bad) {
        // The target starts as a value line while the bad records describe a fit line, so even a
        // partly applied read would change its bytes.
        CRSGraphOverlayData line = CRSGraphOverlayData::ValueLine(0.5, 3, 4);
        std::istringstream in(record);
        EXPECT_FALSE(line.Read(in)) << record.size();
        EXPECT_TRUE(in.fail());
        EXPECT_EQ(Bytes(line), untouched) << record.size();
    }
}

TEST(GraphSurfaceRecord, BothVersionsRead)
{
    CRSGraphSurfaceData surface;
    surface.words[3] = 12;
    surface.fifthWord = 13;
    surface.entries = {20, 21};
    ReportBytes v2;
    // Version 2 holds four words, the fifth word, a 16-bit count and then that many entries.
    v2.U8(2).U32(0).U32(0).U32(0).U32(12).U32(13).U16(2).U32(20).U32(21);
    EXPECT_EQ(Bytes(surface), v2.str());

    ReportBytes v1;
    // Version 1 has no fifth word: the count follows the four words directly.
    v1.U8(1).U32(1).U32(2).U32(3).U32(12).U16(1).U32(30).U8(0xAB);
    // Starting from the filled surface shows that the read replaces old contents: the fifth word
    // 13 must become 0 and the two entries must give way to one.
    CRSGraphSurfaceData read = surface;
    std::istringstream in(v1.str());
    ASSERT_TRUE(read.Read(in));
    EXPECT_EQ(in.get(), 0xAB);
    EXPECT_EQ(read.words[0], 1u);
    EXPECT_EQ(read.words[3], 12u);
    EXPECT_EQ(read.fifthWord, 0u);
    EXPECT_EQ(read.entries, (std::vector<std::uint32_t>{30}));
}

TEST(GraphSurfaceRecord, OtherVersionsAndCutRecordsAreRefused)
{
    ReportBytes good;
    good.U8(2).U32(0).U32(0).U32(0).U32(12).U32(0).U16(1).U32(20);
    // The zero version byte is built with an explicit length, because a literal that starts with a
    // zero byte would convert to an empty string. Versions 0 and 3 lie just outside the accepted 1
    // and 2.
    std::vector<std::string> bad = {std::string(1, '\0') + good.str().substr(1), "\3" + good.str().substr(1)};
    for (std::size_t n = 0; n < good.size(); ++n)
        bad.push_back(good.str().substr(0, n));
    for (const std::string& record : bad) {
        CRSGraphSurfaceData surface;
        // A single old entry shows that a refused read does not clear or replace the list, even
        // when the cut comes after the count.
        surface.entries = {5};
        std::istringstream in(record);
        EXPECT_FALSE(surface.Read(in)) << record.size();
        EXPECT_EQ(surface.entries, std::vector<std::uint32_t>{5});
    }
}

TEST(GraphSurfaceRecord, ResolveColumnsBindsByIdAndLeavesUnknownIdsUnbound)
{
    std::vector<std::unique_ptr<CDataSetColumn>> owned;
    CDataSetColumnList list(false);
    for (std::uint32_t id : {5u, 6u, 7u, 9u}) {
        // The test keeps the columns alive itself and hands the list plain pointers; their
        // positions 0 to 3 carry the ids 5, 6, 7 and 9.
        owned.push_back(std::make_unique<CDataSetColumn>(id));
        list.Append(owned.back().get(), id, false);
    }
    CRSGraphSurfaceData surface;
    // The fourth word is the id of the x column, the entries are the ids of the series, and the
    // fifth word is the id of the extra column.
    surface.words[3] = 5;
    surface.entries = {6, 8, 7};  // 8 names no column
    surface.fifthWord = 9;
    surface.ResolveColumns(list);
    EXPECT_EQ(surface.xColumn, owned[0].get());
    ASSERT_EQ(surface.columns.size(), 3u);
    EXPECT_EQ(surface.columns[0], owned[1].get());
    // An unknown id keeps its place as a null pointer, so the columns stay in step with the
    // entries.
    EXPECT_EQ(surface.columns[1], nullptr);
    EXPECT_EQ(surface.columns[2], owned[2].get());
    EXPECT_EQ(surface.extraColumn, owned[3].get());

    // An extra id of 0 means none, even when a column has id 0; an unknown x id binds nothing.
    CDataSetColumn zero(0);
    list.Append(&zero, 0, false);
    surface.fifthWord = 0;
    surface.words[3] = 77;
    // The second call must also clear what the first one bound, or the old x and extra columns
    // would still be set.
    surface.ResolveColumns(list);
    EXPECT_EQ(surface.extraColumn, nullptr);
    EXPECT_EQ(surface.xColumn, nullptr);
}

TEST(GraphSurfaceCells, OneRowPerXValueWithEachSeriesBesideIt)
{
    CDataSetColumn x(1), first(2), second(3);
    const double xs[] = {1.0, 2.0, 3.0};
    const double a[] = {10.0, 20.0, 30.0};
    const double b[] = {0.5};  // shorter than x: its later cells stay empty
    x.SetValues(xs, 3);
    first.SetValues(a, 3);
    second.SetValues(b, 1);
    CRSGraphSurfaceData surface;
    surface.xColumn = &x;
    // The null series stands for an id that was not found; the writer has to step over it.
    surface.columns = {&first, &second, nullptr};
    CellRecorder sheet;
    const SSheetExtent used = surface.WriteCells(sheet, 3, 4);
    // With the origin at row 3, column 4, x goes to column 4 and the two series to columns 5 and
    // 6. The second series ends after one value, so rows 4 and 5 have no cell in column 6.
    EXPECT_EQ(sheet.cells, (std::vector<std::string>{"3,4 N:1", "3,5 N:10", "3,6 N:0.5", "4,4 N:2", "4,5 N:20",
                                                     "5,4 N:3", "5,5 N:30"}));
    EXPECT_EQ(used.rows, 3);
    // The unbound series writes nothing but still counts: one x column plus three series gives 4.
    EXPECT_EQ(used.columns, 4);

    CRSGraphSurfaceData unbound;
    CellRecorder none;
    // Without an x column there are no rows to lay out, so the extent is empty and no cell is
    // written.
    EXPECT_EQ(unbound.WriteCells(none, 0, 0).rows, 0);
    EXPECT_TRUE(none.cells.empty());
}

}  // namespace VESTRA_TEST_FILE
