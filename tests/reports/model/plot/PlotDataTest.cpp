// The plot options record: defaults, its stored form byte for byte against images
// built here, refused versions and short records, the range rules and the
// conversion of the old report format.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "reports/model/plot/PlotData.h"

namespace VESTRA_TEST_FILE {

namespace {

// A stored image assembled field by field, little-endian.
struct Image {
    std::string bytes;

    // Returns the image itself so that fields can be chained in their stored order.
    Image& U8(std::uint8_t v)
    {
        bytes.push_back(static_cast<char>(v));
        return *this;
    }
    Image& U16(std::uint16_t v) { return U8(v & 0xFF).U8(v >> 8); }
    Image& F64(double v)
    {
        // Takes the bit pattern of the double unchanged; the shifts then put out the low byte
        // first, whatever the byte order of the machine.
        const auto bits = std::bit_cast<std::uint64_t>(v);
        for (int i = 0; i < 8; ++i)
            U8(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    // The leading 2 is the coordinate count, which makes a point 2 + 16 = 18 bytes.
    Image& Point(double x, double y) { return U16(2).F64(x).F64(y); }
};

// Writes as many flags as it is given and does not check the number. The record needs five, which
// gives 1 + 10 + 36 = 47 bytes.
Image PlotImage(std::uint8_t version, std::vector<std::uint16_t> flags, double x0, double y0, double x1, double y1)
{
    Image image;
    image.U8(version);
    for (const std::uint16_t flag : flags)
        image.U16(flag);
    image.Point(x0, y0).Point(x1, y1);
    return image;
}

std::string Written(const CPlotData& plot)
{
    std::ostringstream out;
    EXPECT_NE(plot.Write(out), 0);
    return out.str();
}

// 0.05 and 0.35 have no exact binary form, so a detour through float anywhere in writing or
// reading would change the stored bytes.
CPlotData NonDefault()
{
    CPlotData plot;
    plot.SetFlag(kPlotFirstCurves, false);
    plot.SetFlag(kPlotInteractive, true);
    plot.SetFlag(kPlotYAutomatic, false);
    plot.SetMinimum(CVXPoint(0.05, 2.5));
    plot.SetMaximum(CVXPoint(0.35, 480.0));
    return plot;
}

// The first four flags are on by default and the interactive one is off. All four coordinates are
// checked too, so a partly reset plot does not pass.
void ExpectDefaults(const CPlotData& plot)
{
    for (int flag = 0; flag < 4; ++flag)
        EXPECT_TRUE(plot.GetFlag(flag)) << flag;
    EXPECT_FALSE(plot.GetFlag(kPlotInteractive));
    EXPECT_EQ(plot.GetMinimum().X(), 0.0);
    EXPECT_EQ(plot.GetMinimum().Y(), 0.0);
    EXPECT_EQ(plot.GetMaximum().X(), 1.0);
    EXPECT_EQ(plot.GetMaximum().Y(), 1000.0);
}

// The old report format's 19-byte plot block: four f32 from byte 2, the branch at 18.
std::vector<std::uint8_t> OldRecord(float x0, float x1, float y0, float y1, std::uint8_t branch)
{
    // The filler 0xEE stays in bytes 0 and 1, which the conversion has no use for; the four floats
    // take bytes 2 to 17.
    std::vector<std::uint8_t> record(CPlotData::kOldRecordSize, 0xEE);
    // Ordered by axis, x0 x1 y0 y1, whereas the current record goes by point, x0 y0 x1 y1.
    const float values[] = {x0, x1, y0, y1};
    for (int i = 0; i < 4; ++i) {
        const auto bits = std::bit_cast<std::uint32_t>(values[i]);
        for (int b = 0; b < 4; ++b)
            record[2 + 4 * i + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    record[18] = branch;
    return record;
}

}  // namespace

// Holds the default object against an image built by hand, not against a read of its own output,
// so a mistake shared by writer and reader would still show.
TEST(PlotData, DefaultsWriteTheDocumentedImage)
{
    const CPlotData plot;
    ExpectDefaults(plot);
    const std::string expected = PlotImage(1, {1, 1, 1, 1, 0}, 0.0, 0.0, 1.0, 1000.0).bytes;
    ASSERT_EQ(expected.size(), 47u);
    EXPECT_EQ(Written(plot), expected);
    EXPECT_EQ(plot.GetStoredSize(), 47u);
    EXPECT_EQ(plot.GetVersion(), 1);
}

// The five flags 0, 1, 1, 0, 1 follow the order of the flag constants, and the minimum comes
// before the maximum.
TEST(PlotData, WritesEveryMemberInPlace)
{
    EXPECT_EQ(Written(NonDefault()), PlotImage(1, {0, 1, 1, 0, 1}, 0.05, 2.5, 0.35, 480.0).bytes);
}

TEST(PlotData, ReadsAVersionOneImage)
{
    std::istringstream in(PlotImage(1, {0, 1, 1, 0, 1}, 0.05, 2.5, 0.35, 480.0).bytes);
    CPlotData plot;
    ASSERT_NE(plot.Read(in), 0);
    // Comparing the written forms checks all flags and both points in one step.
    EXPECT_EQ(Written(plot), Written(NonDefault()));
    EXPECT_EQ(plot.GetVersionMember(), 1);
}

// The counts 7 and 0 do not steer the read: two doubles are taken for each point either way.
// Honouring the 7 would run past the end of the record.
TEST(PlotData, ReadIgnoresThePointCoordinateCount)
{
    Image image;
    image.U8(1).U16(1).U16(0).U16(0).U16(1).U16(0);
    image.U16(7).F64(3.0).F64(4.0).U16(0).F64(5.0).F64(6.0);
    std::istringstream in(image.bytes);
    CPlotData plot;
    ASSERT_NE(plot.Read(in), 0);
    EXPECT_EQ(plot.GetMinimum().X(), 3.0);
    EXPECT_EQ(plot.GetMaximum().Y(), 6.0);
    // Written back with the count 2.
    EXPECT_EQ(Written(plot), PlotImage(1, {1, 0, 0, 1, 0}, 3.0, 4.0, 5.0, 6.0).bytes);
}

// 0 and 2 enclose the single accepted version 1, and 255 is the largest value the byte can hold.
// The plot starts with other values, so the defaults afterwards come from the read.
TEST(PlotData, RefusedVersionsLeaveTheDefaults)
{
    for (const std::uint8_t version : {std::uint8_t{0}, std::uint8_t{2}, std::uint8_t{255}}) {
        SCOPED_TRACE(static_cast<int>(version));
        std::istringstream in(PlotImage(version, {0, 0, 0, 0, 1}, 5, 6, 7, 8).bytes);
        CPlotData plot = NonDefault();
        EXPECT_EQ(plot.Read(in), 0);
        ExpectDefaults(plot);
    }
}

// Tries the lengths 0 to 46. A record missing just its last byte has all flags and the minimum in
// place, and the plot must still end up with the defaults, not a mixture.
TEST(PlotData, EveryTruncatedImageIsRefusedWithTheDefaults)
{
    const std::string image = PlotImage(1, {0, 1, 1, 0, 1}, 0.05, 2.5, 0.35, 480.0).bytes;
    for (std::size_t length = 0; length < image.size(); ++length) {
        SCOPED_TRACE(length);
        std::istringstream in(image.substr(0, length));
        CPlotData plot = NonDefault();
        EXPECT_EQ(plot.Read(in), 0);
        ExpectDefaults(plot);
    }
}

TEST(PlotData, ACopyTakesFlagsAndPoints)
{
    const CPlotData source = NonDefault();
    CPlotData copy(source);
    EXPECT_EQ(Written(copy), Written(source));
    CPlotData assigned;
    assigned = source;
    EXPECT_EQ(Written(assigned), Written(source));
}

// The arguments run x0, x1, y0, y1. Each axis is decided for itself: a pair of two zeros means
// automatic, any other pair sets the range and switches automatic off.
TEST(PlotData, SetRangesMakesAZeroPairAutomaticAndKeepsItsRange)
{
    CPlotData plot;
    plot.SetFlag(kPlotXAutomatic, false);
    plot.SetFlag(kPlotYAutomatic, false);
    plot.SetRanges(0, 0, 5, 50);
    EXPECT_TRUE(plot.IsXAutomatic());
    EXPECT_FALSE(plot.IsYAutomatic());
    EXPECT_EQ(plot.GetMinimum().X(), 0.0);  // the old x range stays
    EXPECT_EQ(plot.GetMaximum().X(), 1.0);
    EXPECT_EQ(plot.GetMinimum().Y(), 5.0);
    EXPECT_EQ(plot.GetMaximum().Y(), 50.0);

    // The opposite case: x becomes fixed and y automatic, with its range 5 to 50 still in place.
    // 0.25 and 0.75 are exact in float, so they can be compared with double literals.
    plot.SetRanges(0.25f, 0.75f, 0, 0);
    EXPECT_FALSE(plot.IsXAutomatic());
    EXPECT_TRUE(plot.IsYAutomatic());
    EXPECT_EQ(plot.GetMinimum().X(), 0.25);
    EXPECT_EQ(plot.GetMaximum().X(), 0.75);
    EXPECT_EQ(plot.GetMinimum().Y(), 5.0);
    EXPECT_EQ(plot.GetMaximum().Y(), 50.0);

    plot.SetRanges(0, 2, 0, 0);  // one end at zero is a fixed range
    EXPECT_FALSE(plot.IsXAutomatic());
    EXPECT_EQ(plot.GetMaximum().X(), 2.0);
}

// The branch byte picks the visible curves, and the four floats follow the zero-pair rule of
// SetRanges.
TEST(PlotData, ConvertsTheOldPlotBlock)
{
    struct Case {
        std::uint8_t branch;
        bool first, second;
    };
    // The branch is not a bit mask. 1 hides the first curves, 2 the second, 3 both; 200 has its
    // two lowest bits clear and yet hides both, so a value above 3 must not be masked down to 0.
    const Case cases[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}, {200, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.branch));
        CPlotData plot;
        // The conversion works on an existing plot, so the interactive flag is switched on first
        // to show that it survives.
        plot.SetFlag(kPlotInteractive, true);
        ASSERT_TRUE(plot.ConvertOldPlotOptions(OldRecord(0.1f, 0.9f, 0, 0, c.branch)));
        EXPECT_EQ(plot.GetFlag(kPlotFirstCurves), c.first);
        EXPECT_EQ(plot.GetFlag(kPlotSecondCurves), c.second);
        EXPECT_TRUE(plot.GetFlag(kPlotInteractive));  // not part of the old block
        EXPECT_FALSE(plot.IsXAutomatic());
        // The old block holds floats, and 0.1f widened to double is not equal to 0.1; the expected
        // value has to take the same route.
        EXPECT_EQ(plot.GetMinimum().X(), static_cast<double>(0.1f));
        EXPECT_EQ(plot.GetMaximum().X(), static_cast<double>(0.9f));
        EXPECT_TRUE(plot.IsYAutomatic());
        // The y pair 0, 0 makes the axis automatic and leaves the default maximum where it was.
        EXPECT_EQ(plot.GetMaximum().Y(), 1000.0);
    }
}

// With 18 bytes the four floats are all present and the branch alone is missing. The block is
// refused before a range is set, and so is an empty one.
TEST(PlotData, AShortOldBlockChangesNothing)
{
    std::vector<std::uint8_t> record = OldRecord(1, 2, 3, 4, 1);
    record.pop_back();
    CPlotData plot;
    EXPECT_FALSE(plot.ConvertOldPlotOptions(record));
    ExpectDefaults(plot);
    EXPECT_FALSE(plot.ConvertOldPlotOptions({}));
    ExpectDefaults(plot);
}

TEST(PlotData, EnumerationTexts)
{
    EXPECT_EQ(PlotFlagText(kPlotFirstCurves), CStr(3572u));
    EXPECT_EQ(PlotFlagText(kPlotSecondCurves), CStr(3524u));
    // Both automatic flags share one text resource, and the suffix names the axis.
    EXPECT_EQ(PlotFlagText(kPlotXAutomatic), CStr(3573u) + u" (X)");
    EXPECT_EQ(PlotFlagText(kPlotYAutomatic), CStr(3573u) + u" (Y)");
    EXPECT_EQ(PlotFlagText(kPlotInteractive), CStr(3559u));
    EXPECT_EQ(PlotScaleText(kPlotMinimum), CStr(3574u));
    EXPECT_EQ(PlotScaleText(kPlotMaximum), CStr(3575u));
    EXPECT_EQ(PlotXAxisText(0), CStr(3593u));
    EXPECT_EQ(PlotXAxisText(1), CStr(3594u));
    // Values 2 and 3 repeat the texts of 0 and 1 with a bracketed addition, so their texts are
    // composed and not separate resources.
    EXPECT_EQ(PlotXAxisText(2), CStr(3593u) + u" (" + CStr(3544u) + u")");
    EXPECT_EQ(PlotXAxisText(3), CStr(3594u) + u" (" + CStr(3544u) + u")");
    EXPECT_EQ(PlotXAxisText(4), CStr(3595u));
    // Values just past the end of each enumeration, and a negative one, get a common fallback
    // text, so the functions can be called with an unchecked number.
    for (const CStr& outside : {PlotFlagText(5), PlotFlagText(-1), PlotScaleText(2), PlotXAxisText(5)})
        EXPECT_EQ(outside, CStr(3433u));
    EXPECT_EQ(PlotFlagText(kPlotXAutomatic), CStr(u"Autoscale (X)"));  // the resource texts exist
}

}  // namespace VESTRA_TEST_FILE
