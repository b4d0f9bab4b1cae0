// The main window's placement, kept in the settings file under "private", "MainWinPos":
// saved when the frame closes, applied when the next frame restores it.
#include <QScreen>
#include <QtTest/QTest>

#include "app/mainframe/MainFrameBase.h"
#include "core/settings/IniFile.h"
#include "core/window/WindowPlacement.h"
#include "core/window/WindowPlacementSetting.h"
#include "platform/gui/MessageBus.h"
#include "tests/app/mainframe/MainFrameTestSupport.h"

namespace mainframe_test {
namespace VESTRA_TEST_FILE {

namespace {

class MainFramePlacementTest : public ::testing::Test, public FrameSurroundings {
protected:
    CFileSpec Settings() const { return CFileSpec(CStr::FromUtf8((folder / "vestra.INI").string())); }
    std::optional<SStoredPlacement> Stored() const
    {
        CStr text;
        CIniFile(Settings()).GetString(CStr(u"private"), CStr(u"MainWinPos"), text, 256);
        return ParseWindowPlacement(text.Text());
    }
};

// The place stored is the whole window, frame included; the next frame comes back exactly
// where the last one was.
TEST_F(MainFramePlacementTest, SavedOnCloseAndRestoredByTheNextFrame)
{
    QRect whole;
    {
        auto frame = std::make_unique<CMainFrameBase>();
        frame->RestoreWindowPlacement(Settings());
        EXPECT_TRUE(frame->isVisible());
        frame->setGeometry(110, 120, 640, 480);
        ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == QRect(110, 120, 640, 480); }, 10000));
        whole = frame->frameGeometry();
        ASSERT_TRUE(frame->close());
    }
    const auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->placement.showCmd, SWindowPlacement::SW_SHOWNORMAL);
    EXPECT_EQ(QRect(QPoint(stored->placement.left, stored->placement.top),
                    QPoint(stored->placement.right - 1, stored->placement.bottom - 1)),
              whole);

    auto next = std::make_unique<CMainFrameBase>();
    next->RestoreWindowPlacement(Settings());
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->geometry() == QRect(110, 120, 640, 480); }, 10000));
    EXPECT_EQ(next->frameGeometry(), whole);
}

TEST_F(MainFramePlacementTest, MaximisedStateComesBack)
{
    {
        auto frame = std::make_unique<CMainFrameBase>();
        frame->RestoreWindowPlacement(Settings());
        frame->setGeometry(50, 60, 500, 400);
        frame->showMaximized();
        // The window system has maximised it once it fills the screen.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return frame->frameGeometry() == frame->screen()->availableGeometry(); }, 10000));
        ASSERT_TRUE(frame->close());
    }
    ASSERT_TRUE(Stored().has_value());
    EXPECT_EQ(Stored()->placement.showCmd, SWindowPlacement::SW_SHOWMAXIMIZED);

    auto next = std::make_unique<CMainFrameBase>();
    next->RestoreWindowPlacement(Settings());
    EXPECT_TRUE(next->isMaximized());
    // Restored by the user, it goes back to its normal place.
    next->showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return next->geometry() == QRect(50, 60, 500, 400); }, 10000));
}

TEST_F(MainFramePlacementTest, RefusedCloseKeepsTheWindowAndItsPlacementFollowing)
{
    auto frame = std::make_unique<CMainFrameBase>();
    SMainFrameCloseHooks hooks;
    hooks.mayCloseInstruments = [] { return false; };
    frame->SetCloseHooks(hooks);
    frame->RestoreWindowPlacement(Settings());
    EXPECT_FALSE(frame->close());
    EXPECT_FALSE(frame->IsClosing());
    EXPECT_NE(frame->GetPlacement().GetWindow(), nullptr);
}

// "No" at exit leaves the window shown where it was, however often it is asked; the
// placement then follows the window and a later close goes ahead. The placement is stored
// from the first start on, as in every start after the first.
TEST_F(MainFramePlacementTest, RefusedCloseLeavesTheWindowShownWhereItWas)
{
    auto frame = std::make_unique<CMainFrameBase>();
    bool agree = false;
    bool shutDown = false;
    SMainFrameCloseHooks hooks;
    hooks.mayCloseInstruments = [&agree] { return agree; };
    hooks.shutDownInstruments = [&shutDown] { shutDown = true; };
    frame->SetCloseHooks(hooks);
    frame->RestoreWindowPlacement(Settings());
    ASSERT_TRUE(frame->GetPlacement().IsStored());
    frame->setGeometry(130, 140, 600, 450);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == QRect(130, 140, 600, 450); }, 10000));
    for (int refusal = 0; refusal < 2; ++refusal) {
        SCOPED_TRACE(refusal);
        EXPECT_FALSE(frame->close());
        QCoreApplication::processEvents();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->isMinimized());
        EXPECT_EQ(frame->geometry(), QRect(130, 140, 600, 450));
        EXPECT_FALSE(shutDown);
    }
    frame->setGeometry(150, 160, 600, 450);
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->geometry() == QRect(150, 160, 600, 450); }, 10000));
    const QRect whole = frame->frameGeometry();
    agree = true;
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(shutDown);
    EXPECT_FALSE(frame->isVisible());
    const auto stored = Stored();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->placement.showCmd, SWindowPlacement::SW_SHOWNORMAL);
    EXPECT_EQ(stored->placement.left, whole.left());
    EXPECT_EQ(stored->placement.top, whole.top());
    EXPECT_EQ(stored->placement.right - stored->placement.left, whole.width());
}

TEST_F(MainFramePlacementTest, ForcedCloseShowsItsMessageAndClosesWhateverTheAnswers)
{
    auto frame = std::make_unique<CMainFrameBase>();
    bool shutDown = false;
    SMainFrameCloseHooks hooks;
    hooks.mayCloseInstruments = [] { return false; };
    hooks.shutDownInstruments = [&] { shutDown = true; };
    frame->SetCloseHooks(hooks);
    frame->RestoreWindowPlacement(Settings());
    platform::InstallQtMessageBus();
    frame->CloseWithMessage(1559);
    frame->CloseWithMessage(1558);  // the later message replaces the first
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame->IsClosing(); }, 10000));
    EXPECT_TRUE(shutDown);
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(shown->texts, (std::vector<std::string>{CStr(1558u).ToUtf8()}));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
}  // namespace mainframe_test
