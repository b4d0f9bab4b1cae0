// Fit reports give their graph axes the user's default grid without the application:
// they read the program's grid settings, which the application's defaults keep current.
#include <gtest/gtest.h>

#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "reports/model/graph/ReportGraphData.h"
#include "reports/model/items/ReportModel.h"
#include "reports/model/items/ReportTypeData.h"

namespace VESTRA_TEST_FILE {

namespace {

TEST(FitReportGrid, AxesTakeTheProgramsGridDefaults)
{
    CReportModel model;
    CReportGraphData* graph = model.AddReportType(u"BET Surface Area")->AddGraphItem();
    CRSGraphAxisData* x = graph->AddAxis(kAxisBottomX, 1, CStr(u"x"));
    CRSGraphAxisData* y = graph->AddAxis(kAxisLeftY, 2, CStr(u"y"));
    CRSGraphAxisData* right = graph->AddAxis(kAxisRightY, 3, CStr(u"y2"));
    ASSERT_TRUE(x && y && right);

    // Nothing set yet: no grid.
    GetGraphGridDefaults().SetXAxisGrid(*x);
    GetGraphGridDefaults().SetYAxisGrid(*y);
    EXPECT_EQ(x->majorGridStyle, kGridNone);
    EXPECT_EQ(y->majorGridStyle, kGridNone);

    // "GridHorz=1 0 1 0", "GridVert=0 0 1 1", "GridLineStyle=1 0" as the defaults read them:
    // major lines dotted, minor lines solid.
    SetGraphGridDefaults({{1, 0, 1, 0, 0, 0, 1, 1}, true, false});
    struct SCase {
        CRSGraphAxisData* axis;
        std::uint8_t linear;
        std::uint8_t major;
        std::uint8_t minor;
    };
    const SCase cases[] = {
        {x, 0, kGridDotted, kGridNone},     {x, 1, kGridDotted, kGridNone}, {y, 0, kGridNone, kGridNone},
        {y, 1, kGridDotted, kGridSolid},    {right, 1, kGridNone, kGridNone},
    };
    for (const SCase& c : cases) {
        c.axis->linear = c.linear;
        if (c.axis->kind == kAxisBottomX)
            GetGraphGridDefaults().SetXAxisGrid(*c.axis);
        else
            GetGraphGridDefaults().SetYAxisGrid(*c.axis);
        EXPECT_EQ(c.axis->majorGridStyle, c.major) << int(c.axis->kind) << int(c.linear);
        EXPECT_EQ(c.axis->minorGridStyle, c.minor) << int(c.axis->kind) << int(c.linear);
    }
    SetGraphGridDefaults({});
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
