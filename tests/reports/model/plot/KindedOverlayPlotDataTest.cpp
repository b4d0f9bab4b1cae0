// The micropore graphs' plot record: reset, its stored form byte for byte against
// images built here, the kind-less version 1, refused versions and short records.
#include <gtest/gtest.h>

#include <cstdint>
#include <sstream>
#include <string>

#include "reports/model/plot/KindedOverlayPlotData.h"
#include "tests/support/LittleEndianBytes.h"

namespace VESTRA_TEST_FILE {

namespace {

// A 32-bit overlay enumeration as the micropore families have.
enum TestOverlay : std::int32_t { kNoOverlay = 0, kOverlays = 1, kCumulative = 2, kDerivative = 3 };
using Plot = KindedOverlayPlotData<TestOverlay>;

// Passes itself to the base template so that the inherited writers return Bytes again; that is
// what lets PlotBody follow U8 in one chain.
class Bytes : public TLittleEndianBytes<Bytes> {
public:
    // The CPlotData body: five flags, then the minimum and maximum points.
    Bytes& PlotBody(std::uint16_t f0, std::uint16_t f1, std::uint16_t f2, std::uint16_t f3, std::uint16_t f4,
                    double x0, double y0, double x1, double y1)
    {
        // Five 16-bit flags and two points of 2 + 8 + 8 bytes make a body of 10 + 36 = 46 bytes.
        // The leading version byte is left to the caller.
        U16(f0).U16(f1).U16(f2).U16(f3).U16(f4);
        return U16(2).F64(x0).F64(y0).U16(2).F64(x1).F64(y1);
    }
    Bytes& DefaultPlotBody() { return PlotBody(1, 1, 1, 1, 0, 0.0, 0.0, 1.0, 1000.0); }
};

std::string Written(const Plot& plot)
{
    std::ostringstream out;
    EXPECT_NE(plot.Write(out), 0);
    return out.str();
}

// Both flags, the overlay and the kind differ from the defaults checked in ExpectDefaults, as does
// the maximum's y, so a reset that forgets one of them is noticed.
Plot NonDefault()
{
    Plot plot;
    plot.SetFlag(kPlotFirstCurves, false);
    plot.SetFlag(kPlotXAutomatic, false);
    plot.SetMinimum(CVXPoint(12.5, 0.0));
    plot.SetMaximum(CVXPoint(4.0, 0.5));
    plot.overlaySelection = kOverlays;
    plot.graphKind = kDerivative;
    return plot;
}

void ExpectDefaults(const Plot& plot)
{
    EXPECT_TRUE(plot.GetFlag(kPlotFirstCurves));
    EXPECT_TRUE(plot.IsXAutomatic());
    EXPECT_EQ(plot.GetMaximum().Y(), 1000.0);
    EXPECT_EQ(plot.overlaySelection, 0);
    EXPECT_EQ(plot.graphKind, 2);
}

}  // namespace

// 1 version byte + 46 body bytes + 2 for the overlay + 4 for the kind = 53. The constant and
// GetStoredSize must agree with the bytes really written.
TEST(KindedOverlayPlotData, DefaultsWriteTheVersionTwoImage)
{
    const Plot plot;
    ExpectDefaults(plot);
    const std::string expected = Bytes().U8(2).DefaultPlotBody().U16(0).U32(2).Str();
    ASSERT_EQ(expected.size(), 53u);
    EXPECT_EQ(Written(plot), expected);
    EXPECT_EQ(plot.GetStoredSize(), 53u);
    EXPECT_EQ(Plot::kStoredSize, 53u);
}

TEST(KindedOverlayPlotData, ResetPutsBackKindTwoAndNoOverlay)
{
    Plot plot = NonDefault();
    plot.SetDefaults();
    ExpectDefaults(plot);
}

// The overlay takes 16 bits and the kind 32, although both enumerations are 32 bits wide in
// memory. The zeros in the flags are the first curves and the automatic x axis, which NonDefault
// switches off.
TEST(KindedOverlayPlotData, WritesAndReadsEveryMemberInPlace)
{
    const std::string image = Bytes().U8(2).PlotBody(0, 1, 0, 1, 0, 12.5, 0.0, 4.0, 0.5).U16(1).U32(3).Str();
    EXPECT_EQ(Written(NonDefault()), image);

    std::istringstream in(image);
    Plot plot;
    ASSERT_NE(plot.Read(in), 0);
    EXPECT_EQ(plot.overlaySelection, 1);
    EXPECT_EQ(plot.GetGraphKind(), kDerivative);
    EXPECT_FALSE(plot.IsXAutomatic());
    EXPECT_EQ(plot.GetMinimum().X(), 12.5);
}

// 0xFFFF widens to -1 and 0xFFFFFFF8 is read as -8. Neither is a TestOverlay value, so code that
// uses the kind after a read has to be ready for one out of range.
TEST(KindedOverlayPlotData, KindAndOverlayAreReadAsStored)
{
    // The owner checks the kind; the reader takes any 32-bit value and a sign-extended overlay.
    std::istringstream in(Bytes().U8(2).DefaultPlotBody().U16(0xFFFF).U32(0xFFFFFFF8u).Str());
    Plot plot;
    ASSERT_NE(plot.Read(in), 0);
    EXPECT_EQ(plot.overlaySelection, -1);
    EXPECT_EQ(plot.graphKind, -8);
}

TEST(KindedOverlayPlotData, VersionOneHasNoKindAndKeepsTheObjects)
{
    std::istringstream in(Bytes().U8(1).DefaultPlotBody().U16(7).U32(5).Str());
    Plot plot;
    // Set to 3 before the read, because the default 2 would not show whether the kind was kept or
    // reset.
    plot.graphKind = kDerivative;
    ASSERT_NE(plot.Read(in), 0);
    EXPECT_EQ(plot.overlaySelection, 7);
    EXPECT_EQ(plot.graphKind, 3);
    // The four bytes after the version-1 body belong to whatever follows.
    std::uint32_t next = 0;
    // Proves that the read stopped after 1 + 46 + 2 = 49 bytes; taking a kind in version 1 would
    // swallow the start of the next record.
    ASSERT_TRUE(ReadLE(in, next));
    EXPECT_EQ(next, 5u);
}

TEST(KindedOverlayPlotData, RefusedVersionsAndShortRecordsLeaveTheDefaults)
{
    // 0 and 3 lie just outside the accepted versions 1 and 2. The rest of the record is complete,
    // so nothing but the version can cause the refusal.
    for (const std::uint8_t version : {std::uint8_t{0}, std::uint8_t{3}}) {
        SCOPED_TRACE(static_cast<int>(version));
        std::istringstream in(Bytes().U8(version).DefaultPlotBody().U16(1).U32(3).Str());
        Plot plot = NonDefault();
        EXPECT_EQ(plot.Read(in), 0);
        ExpectDefaults(plot);
    }
    const std::string image = Bytes().U8(2).PlotBody(0, 1, 0, 1, 0, 12.5, 0.0, 4.0, 0.5).U16(1).U32(3).Str();
    // Covers the lengths 0 to 52. At 49 bytes only the kind is missing, and the flags, points and
    // overlay already read must still give way to the defaults.
    for (std::size_t length = 0; length < image.size(); ++length) {
        SCOPED_TRACE(length);
        std::istringstream in(image.substr(0, length));
        Plot plot = NonDefault();
        EXPECT_EQ(plot.Read(in), 0);
        ExpectDefaults(plot);
    }
}

}  // namespace VESTRA_TEST_FILE
