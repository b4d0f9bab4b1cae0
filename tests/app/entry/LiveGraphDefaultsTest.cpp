// The started program's main window passes the graph-defaults message on to the open live
// graphs, which take the new default grid.
#include "tests/app/entry/StartedProgram.h"

#include <QCoreApplication>
#include <array>

#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "reports/output/gui/live/LiveGraphBase.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/frames/VXViewFrame.h"

namespace VESTRA_TEST_FILE {

using started_program::StartedProgramTest;

TEST_F(StartedProgramTest, TheMainWindowPassesTheGraphDefaultsMessageToLiveGraphs)
{
    ASSERT_TRUE(Start());
    CDefaults* defaults = app.GetAppDefaults();
    ASSERT_NE(defaults, nullptr);
    defaults->SetGraphDefaults({}, false, false);
    {
        CVXViewFrame frame;
        frame.resize(400, 300);
        CLiveGraphBase live(&frame, 2, 0, 0, 400, 300);
        EXPECT_EQ(live.GetGraph().FindAxis(1)->majorGridStyle, kGridNone);

        // Linear x: major lines, dotted; linear y: minor lines, solid.
        defaults->SetGraphDefaults({false, false, true, false, false, false, false, true}, true, false);
        ASSERT_TRUE(platform::GetMainWnd()->PostMessage(kGraphDefaultsChangedMessage));
        QCoreApplication::sendPostedEvents();
        EXPECT_EQ(live.GetGraph().FindAxis(1)->majorGridStyle, kGridDotted);
        EXPECT_EQ(live.GetGraph().FindAxis(1)->minorGridStyle, kGridNone);
        EXPECT_EQ(live.GetGraph().FindAxis(2)->majorGridStyle, kGridNone);
        EXPECT_EQ(live.GetGraph().FindAxis(2)->minorGridStyle, kGridSolid);
    }
    defaults->SetGraphDefaults({}, false, false);
}

}  // namespace VESTRA_TEST_FILE
