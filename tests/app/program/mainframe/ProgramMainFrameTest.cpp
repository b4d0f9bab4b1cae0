// The program's main frame: the first document type binds the commands that drive
// documents (the shell's own, the method wizard and the file commands), the method wizard
// opens in the window area and is grayed for a restricted user.
#include <QMdiArea>
#include <QMenuBar>
#include <QMdiSubWindow>
#include <memory>

#include "app/program/mainframe/ProgramMainFrame.h"
#include "core/options/OptionFlags.h"
#include "platform/gui/MenuBuilder.h"
#include "tests/app/mainframe/FrameViewsBinding.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/menus/zMenu.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

TEST(ProgramMainFrame, FirstDocumentTypeBindsTheDocumentCommandsOnce)
{
    FrameSurroundings surroundings;
    auto frame = std::make_unique<CProgramMainFrame>();
    const std::size_t before = frame->GetMainMenu().GetHandlerCount();
    frame->RegisterDocType(1, 300, CStr(u"*.SMP"), true);
    EXPECT_EQ(frame->GetMainMenu().GetHandlerCount(), before + 6);
    frame->RegisterDocType(1, 338, CStr(u"*.MTH"), true);
    frame->RegisterDocType(1, 300, CStr(u"*.smp"), true);
    EXPECT_EQ(frame->GetMainMenu().GetHandlerCount(), before + 6);
    EXPECT_TRUE(platform::FindMenuAction(frame->menuBar(), CProgramMainFrame::kMethodWizardCommand)->isEnabled());
}

// A wizard frame with nothing in it; counts the frames made.
class CEmptyWizard : public CVXViewFrame {
public:
    static inline int made = 0;
    static CVXViewFrame* Make()
    {
        ++made;
        return new CEmptyWizard;
    }

protected:
    bool CreateViews() override { return true; }
};

TEST(ProgramMainFrame, CommandOpensAWizardWindowAndIsGrayedForARestrictedUser)
{
    FrameSurroundings surroundings;
    CProgramMainFrame frame(&CEmptyWizard::Make);
    FrameViewsBinding views(frame);
    frame.show();
    frame.RegisterDocType(1, 300, CStr(u"*.SMP"), true);
    frame.OnCommand(CProgramMainFrame::kMethodWizardCommand, 0u);
    EXPECT_EQ(CEmptyWizard::made, 1);
    ASSERT_EQ(frame.GetMdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(dynamic_cast<CEmptyWizard*>(frame.GetMdiArea()->subWindowList().front()->widget()));
    EXPECT_TRUE(frame.GetMdiArea()->subWindowList().front()->isVisible());

    // Without a factory the command does nothing.
    auto plain = std::make_unique<CProgramMainFrame>(nullptr);
    plain->RegisterDocType(1, 300, CStr(u"*.SMP"), true);
    plain->OnCommand(CProgramMainFrame::kMethodWizardCommand, 0u);
    EXPECT_TRUE(plain->GetMdiArea()->subWindowList().empty());

    SetOption(kUserAccountsOption);
    auto restricted = std::make_unique<CProgramMainFrame>();
    restricted->RegisterDocType(1, 300, CStr(u"*.SMP"), true);
    EXPECT_FALSE(platform::FindMenuAction(restricted->menuBar(), CProgramMainFrame::kMethodWizardCommand)->isEnabled());
    ClearOption(kUserAccountsOption);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
