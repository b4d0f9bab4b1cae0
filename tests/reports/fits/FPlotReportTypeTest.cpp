// The F-plot report type's identity, defaults and the stored record of every version.
#include "reports/fits/FPlotReportType.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <vector>

#include "reports/framework/isodata/GADList.h"
#include "reports/model/reporttypes/OldReportConverter.h"
#include "tests/reports/fits/FPlotRecordBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// The stream's bytes come back as a std::string, whose comparison also covers the zero bytes that
// records are full of.
std::string Written(const CFPlotReportType& fplot)
{
    std::ostringstream out;
    EXPECT_TRUE(fplot.Write(out));
    return out.str();
}

// Options that differ from the defaults and from every record below.
void Disturb(CFPlotReportType& fplot)
{
    // Five points match neither the single default point nor the two in the stored records, so
    // points left over from before a read or a reset show up in the count.
    fplot.ClearReferencePoints();
    for (int i = 0; i < 5; ++i)
        fplot.AppendReferencePoint(0.1 * i, 10.0 * i);
    fplot.SetReferenceFile(CFileSpec(CStr(u"/x/other.SMP")));
    fplot.SetReferenceName(CStr(u"Other"));
    fplot.SetShowTablePage(0);
    fplot.SetShowFPlot(0);
    fplot.GetPlot().SetFlag(kPlotXAutomatic, false);
    fplot.GetPressureRange()->Set(0.3, 0.6, 1);
}

// The defaults hold one reference point at (0, 0), not an empty list. A wrong count leaves this
// function before the point is indexed, but the calling test carries on.
void ExpectDefaults(const CFPlotReportType& fplot)
{
    ASSERT_EQ(fplot.GetReferencePoints().GetCount(), 1);
    EXPECT_EQ(fplot.GetReferencePoints()[0].X(), 0.0);
    EXPECT_EQ(fplot.GetReferencePoints()[0].Y(), 0.0);
    EXPECT_TRUE(fplot.GetReferenceFile().IsEmpty());
    EXPECT_TRUE(fplot.GetReferenceName().IsEmpty());
    EXPECT_EQ(fplot.GetShowTablePage(), 1);
    EXPECT_EQ(fplot.GetShowFPlot(), 1);
    EXPECT_TRUE(fplot.GetPlot().IsXAutomatic());
    EXPECT_EQ(fplot.GetPressureRange()->GetMin(), 0.0);
    EXPECT_EQ(fplot.GetPressureRange()->GetMax(), 1.0);
}

}  // namespace

TEST(FPlotReportType, Identity)
{
    CFPlotReportType fplot(nullptr, 0);
    EXPECT_EQ(fplot.GetBlockId(), 327);
    EXPECT_EQ(fplot.GetReportNumber(), 117);
    EXPECT_EQ(fplot.GetEditorTemplateId(), 5277u);
    EXPECT_EQ(fplot.GetVersion(), 4);
    EXPECT_EQ(fplot.GetName(), CStr(7322u));
    EXPECT_EQ(fplot.GetTypeName(), CStr(u"FPlotReportType"));
    EXPECT_TRUE(fplot.SupportsValidation());
    GADList none;
    EXPECT_FALSE(fplot.ValidationFailed(none));
    EXPECT_EQ(fplot.GetInteractivePageCount(), 0);
    EXPECT_EQ(fplot.CreateOldConverter(), nullptr);
    // The test takes ownership of the new instance and deletes it through the base class.
    std::unique_ptr<CReportType> made(fplot.CreateInstance(nullptr));
    ASSERT_NE(dynamic_cast<CFPlotReportType*>(made.get()), nullptr);
    // Overlays are used only by the graph page with its overlay flag.
    struct {
        std::uint16_t graph;
        bool overlay;
        bool uses;
    } const cases[] = {{1, true, true}, {1, false, false}, {0, true, false}};
    for (const auto& c : cases) {
        fplot.SetShowFPlot(c.graph);
        fplot.GetPlot().SetFlag(kPlotSecondCurves, c.overlay);
        EXPECT_EQ(fplot.UsesAllDataItems(), c.uses);
    }
}

TEST(FPlotReportType, DefaultRecordIs108Bytes)
{
    CFPlotReportType fplot(nullptr, 0);
    Disturb(fplot);
    fplot.SetDefaults();
    ExpectDefaults(fplot);
    CFPlotRecordBytes expected;
    // The sizes add up to 108: version 1, count and one point 2 + 18, file marker and form 3, two
    // flags 4, plot options 1 + 10 + 36 = 47, range 1 + 8 + 8 + 2 = 19, and the two empty texts
    // the remaining 14.
    expected.U8(4).Points({{0, 0}}).File("").Text("").U16(1).U16(1).DefaultPlot().Range(0, 1);
    EXPECT_EQ(expected.Size(), 108u);
    EXPECT_EQ(fplot.GetStoredSize(), 108u);
    EXPECT_EQ(Written(fplot), expected.Str());
}

TEST(FPlotReportType, Version4RecordInFieldOrder)
{
    CFPlotReportType fplot(nullptr, 0);
    const std::string v4 = CFPlotRecordBytes::Record(4).Str();
    std::istringstream in(v4);
    ASSERT_TRUE(fplot.Read(in));
    // The stored size has to follow the contents: two points and real texts make this record
    // longer than the default one.
    EXPECT_EQ(fplot.GetStoredSize(), v4.size());
    EXPECT_EQ(Written(fplot), v4);
}

struct SVersionCase {
    std::uint8_t version;
    const char* name;  // the reference name read
    std::uint16_t rangeKind;
};

// Each record is read over disturbed options, so a field that the reader leaves alone keeps a
// wrong value and fails the comparison.
TEST(FPlotReportType, OlderVersionsFillWhatTheyLack)
{
    const SVersionCase cases[] = {
        {1, "/data/ref.SMP", 1},  // the name is the file's path; the range two bounds
        {2, "Ref", 1},            // the range two relative bounds
        {3, "Ref", 1},
        {4, "Ref", 1},
    };
    for (const SVersionCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.version));
        CFPlotReportType fplot(nullptr, 0);
        Disturb(fplot);
        const std::string bytes = CFPlotRecordBytes::Record(c.version).Str();
        std::istringstream in(bytes);
        ASSERT_TRUE(fplot.Read(in));
        // The reader must use up the record exactly. Before version 4 that includes the title
        // block, which none of the values checked below come from.
        EXPECT_EQ(in.peek(), std::char_traits<char>::eof());
        ASSERT_EQ(fplot.GetReferencePoints().GetCount(), 2);
        EXPECT_EQ(fplot.GetReferencePoints()[1].X(), 0.5);
        EXPECT_EQ(fplot.GetReferencePoints()[1].Y(), 85.0);
        EXPECT_EQ(fplot.GetReferenceFile().GetFullPath(), CStr(u"/data/ref.SMP"));
        // The name is widened character by character, which is enough for the plain ASCII names in
        // the table.
        EXPECT_EQ(fplot.GetReferenceName(), CStr(std::u16string(c.name, c.name + std::strlen(c.name))));
        EXPECT_EQ(fplot.GetShowTablePage(), 0);
        EXPECT_EQ(fplot.GetShowFPlot(), 1);
        EXPECT_FALSE(fplot.GetPlot().IsXAutomatic());
        EXPECT_TRUE(fplot.GetPlot().GetFlag(kPlotSecondCurves));
        EXPECT_EQ(fplot.GetPlot().GetMaximum().X(), 0.8);
        EXPECT_EQ(fplot.GetPressureRange()->GetMin(), 0.02);
        EXPECT_EQ(fplot.GetPressureRange()->GetMax(), 0.95);
        EXPECT_EQ(fplot.GetPressureRange()->IsRelative(), c.rangeKind);
    }
}

TEST(FPlotReportType, RefusedOrCutRecordsGiveTheDefaults)
{
    const std::string v4 = CFPlotRecordBytes::Record(4).Str();
    // The file name starts after the version byte, the two-byte count and two points of 18 bytes
    // each: 1 + 2 + 36 = 39.
    const std::size_t fileAt = 1 + 2 + 2 * 18;
    // Counted from the end: the range takes the last 19 bytes and the plot options the 47 before
    // it, so this is the plot options' version byte.
    const std::size_t plotAt = v4.size() - 19 - 47;
    std::string badFile = v4;
    badFile[fileAt + 3] = '\x7F';  // the path's own text marker
    std::string badPlot = v4;
    badPlot[plotAt] = '\x7F';
    std::string badRange = v4;
    // The range is the last 19 bytes, so this overwrites its version byte, which was 2.
    badRange[v4.size() - 19] = '\x7F';
    std::string hugeCount = v4;
    hugeCount[1] = '\x60';
    hugeCount[2] = '\xEA';  // 60000 points, two there
    // The first cut leaves 34 bytes, with the second point's y incomplete. The last one removes
    // the range's two-byte kind and one byte of its upper bound, so everything before the range
    // has been read by then.
    const std::pair<const char*, std::string> cases[] = {
        {"version 0", std::string(1, '\0') + v4.substr(1)},
        {"version 5", std::string(1, '\x05') + v4.substr(1)},
        {"refused file name", badFile},
        {"refused plot options", badPlot},
        {"refused range", badRange},
        {"a count beyond the bytes", hugeCount},
        {"cut in the points", v4.substr(0, fileAt - 5)},
        {"cut in the range", v4.substr(0, v4.size() - 3)},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        CFPlotReportType fplot(nullptr, 0);
        Disturb(fplot);
        std::istringstream in(bytes);
        EXPECT_FALSE(fplot.Read(in));
        // A failed read must leave neither the disturbed values nor the fields read before the
        // failure, such as the two points of a record with a bad range.
        ExpectDefaults(fplot);
    }
}

}  // namespace VESTRA_TEST_FILE
