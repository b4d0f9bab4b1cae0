// The default grid a new report-graph axis gets from the grid settings.
#include "reports/model/graph/GraphGridDefaults.h"

#include <gtest/gtest.h>

#include "reports/model/graph/GraphAxisData.h"

namespace VESTRA_TEST_FILE {

namespace {

// One row pairs the eight flags and the two dotted switches with an axis, and gives the major and
// minor style that axis must end up with.
struct SGridCase {
    const char* what;
    std::array<bool, 8> grid;  // x: log major, log minor, linear major, linear minor; then y
    bool majorDotted;
    bool minorDotted;
    bool xAxis;
    std::uint8_t kind;
    std::uint8_t linear;
    std::uint8_t major;
    std::uint8_t minor;
};

// Expected styles are 0 for none, 1 for solid and 2 for dotted. In the top x row the axis is
// linear, so flags 2 and 3 apply; both are on, and with only the major grid dotted the result is 2
// and 1.
const SGridCase kCases[] = {
    {"log x takes the first two x flags", {1, 0, 0, 1, 0, 0, 0, 0}, false, false, true, kAxisBottomX, 0, 1, 0},
    {"linear x takes the last two x flags", {1, 0, 0, 1, 0, 0, 0, 0}, false, false, true, kAxisBottomX, 1, 0, 1},
    {"top x as bottom x", {0, 0, 1, 1, 0, 0, 0, 0}, true, false, true, kAxisTopX, 1, 2, 1},
    {"log y takes the first two y flags", {0, 0, 0, 0, 1, 1, 0, 0}, false, true, false, kAxisLeftY, 0, 1, 2},
    {"linear y takes the last two y flags", {0, 0, 0, 0, 1, 1, 0, 1}, true, true, false, kAxisLeftY, 1, 0, 2},
    {"right y never gets a grid", {1, 1, 1, 1, 1, 1, 1, 1}, true, true, false, kAxisRightY, 1, 0, 0},
    {"right y, logarithmic", {1, 1, 1, 1, 1, 1, 1, 1}, false, false, false, kAxisRightY, 0, 0, 0},
    {"everything off", {}, true, true, true, kAxisBottomX, 1, 0, 0},
};

TEST(GraphGridDefaults, AxisGetsTheGridOfItsScale)
{
    for (const SGridCase& c : kCases) {
        const SGraphGridDefaults defaults{c.grid, c.majorDotted, c.minorDotted};
        CRSGraphAxisData axis(c.kind, 1);
        axis.linear = c.linear;
        axis.majorGridStyle = axis.minorGridStyle = kGridDotted;  // replaced either way
        // The row names the setter itself, so the right y rows do go through SetYAxisGrid and must
        // come out without a grid there.
        if (c.xAxis)
            defaults.SetXAxisGrid(axis);
        else
            defaults.SetYAxisGrid(axis);
        EXPECT_EQ(axis.majorGridStyle, c.major) << c.what;
        EXPECT_EQ(axis.minorGridStyle, c.minor) << c.what;
    }
}

TEST(GraphGridDefaults, ProgramCopyKeepsWhatWasSet)
{
    // The defaults are one copy shared by the whole program, so the test puts the old ones back at
    // the end; otherwise later tests would see its flags.
    const SGraphGridDefaults saved = GetGraphGridDefaults();
    // Only the linear major x flag is on. A new axis is linear, so it gets a dotted major grid and
    // no minor one.
    SetGraphGridDefaults({{0, 0, 1, 0, 0, 0, 0, 0}, true, false});
    CRSGraphAxisData axis(kAxisBottomX, 1);
    GetGraphGridDefaults().SetXAxisGrid(axis);
    EXPECT_EQ(axis.majorGridStyle, kGridDotted);
    EXPECT_EQ(axis.minorGridStyle, kGridNone);
    SetGraphGridDefaults(saved);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
