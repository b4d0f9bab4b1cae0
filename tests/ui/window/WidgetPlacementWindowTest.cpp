#include "ui/window/WidgetPlacementWindow.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "platform/PrivateProfile.h"
#include "platform/TextCodec.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

std::string Shown(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

class WidgetPlacementWindowTest : public ::testing::Test {
protected:
    std::string Stored() const {
        return platform::EncodeUtf8(platform::GetPrivateProfileString(u"private", u"MainWinPos", u"", 256, path));
    }
    void Store(const std::u16string& text) { platform::WritePrivateProfileString(u"private", u"MainWinPos", text, path); }
    CFileSpec File() const { return CFileSpec(CStr::FromUtf8(path.string())); }
    static QRect Available() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // A rectangle well inside the screen.
    static QRect Inside() { return QRect(Available().topLeft() + QPoint(30, 40), QSize(220, 150)); }
    static std::u16string Text(int user, int show, const QRect& r) {
        return platform::DecodeUtf8Lenient(std::to_string(user) + " 0 " + std::to_string(show) + " -1 -1 -1 -1 " +
                                           std::to_string(r.left()) + " " + std::to_string(r.top()) + " " +
                                           std::to_string(r.left() + r.width()) + " " +
                                           std::to_string(r.top() + r.height()));
    }

    TempFolder folder;
    std::filesystem::path path = folder / "vestra.INI";
};

// A top-level window's place is the whole window, its frame included.
TEST_F(WidgetPlacementWindowTest, AWindowIsRestoredToItsSavedGeometry) {
    Store(Text(1, SWindowPlacement::SW_SHOWNORMAL, Inside()));
    QWidget widget;
    CWidgetPlacementWindow window(&widget);
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, true);
    EXPECT_TRUE(widget.isVisible());
    EXPECT_FALSE(widget.isMaximized());
    EXPECT_TRUE(QTest::qWaitFor([&] { return widget.frameGeometry() == Inside(); }, 5000)) << Shown(widget.frameGeometry());
    setting.Detach(true);
}

// Where a shown window is moved or sized, or maximized, is stored once it stands still, with
// no quit to come: a kill finds it there. A hidden window is not where the user sees it and
// stores nothing until it is shown.
TEST_F(WidgetPlacementWindowTest, AShownWindowsEveryMoveIsStoredOnceItStandsStill) {
    QWidget widget;
    CWidgetPlacementWindow window(&widget);
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    widget.setGeometry(Inside().translated(15, 25));
    const QRect whole = widget.frameGeometry();  // the place names the whole window
    const std::string expected = platform::EncodeUtf8(Text(1, SWindowPlacement::SW_SHOWNORMAL, whole));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored() == expected; }, 5000)) << Stored();
    widget.showMaximized();
    const std::string maximized = platform::EncodeUtf8(Text(1, SWindowPlacement::SW_SHOWMAXIMIZED, whole));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored() == maximized; }, 5000)) << Stored();
    widget.showNormal();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Stored() == expected; }, 5000)) << Stored();
    widget.hide();
    widget.setGeometry(Inside());
    QTest::qWait(400);
    EXPECT_EQ(Stored(), expected) << "hidden";
    setting.Detach(true);
}

// A window stored at the screen's corner (as after a crash restart) comes back with its
// title bar on the screen, where a mouse can move and close it, and is stored again as it
// was: a place saved and restored stays where it was.
TEST_F(WidgetPlacementWindowTest, AWindowStoredAtTheScreensCornerHasItsTitleBarOnTheScreen) {
    const QRect corner(Available().topLeft(), QSize(400, 300));
    Store(Text(1, SWindowPlacement::SW_SHOWNORMAL, corner));
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        QWidget widget;
        CWidgetPlacementWindow window(&widget);
        CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
        setting.Attach(&window, true);
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget.frameGeometry() == corner; }, 5000)) << Shown(widget.frameGeometry());
        // The window system frames the window (the offscreen one too): the client area
        // lies below the title bar.
        EXPECT_GT(widget.geometry().top(), corner.top());
        setting.Detach(true);
        EXPECT_EQ(Stored(), platform::EncodeUtf8(Text(1, SWindowPlacement::SW_SHOWNORMAL, corner)));
    }
}

TEST_F(WidgetPlacementWindowTest, AMaximisedWindowComesBackMaximisedWithItsNormalPlaceKept) {
    // The stored example: maximised, normal rectangle (100, 100, 900, 700).
    Store(u"1 0 3 -1 -1 -8 -8 100 100 900 700");
    QWidget widget;
    CWidgetPlacementWindow window(&widget);
    {
        CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
        EXPECT_EQ(setting.GetUserValue(), 1);
        setting.Attach(&window, true);
        EXPECT_TRUE(widget.isVisible());
        EXPECT_TRUE(widget.isMaximized());
        const QRect expected = CWidgetPlacementWindow::KeepOnScreens(QRect(100, 100, 800, 600));

        // Restored by the user, the whole window goes back to the normal rectangle.
        widget.showNormal();
        EXPECT_FALSE(widget.isMaximized());
        EXPECT_TRUE(QTest::qWaitFor([&] { return widget.frameGeometry() == expected; }, 5000)) << Shown(widget.frameGeometry());
        widget.showMaximized();
    }
    // The setting saved the maximised state with the normal rectangle when it went.
    const std::optional<SStoredPlacement> saved = ParseWindowPlacement(platform::DecodeUtf8Lenient(Stored()));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->placement.showCmd, SWindowPlacement::SW_SHOWMAXIMIZED);
    const QRect expected = CWidgetPlacementWindow::KeepOnScreens(QRect(100, 100, 800, 600));
    EXPECT_EQ(saved->placement.left, expected.left());
    EXPECT_EQ(saved->placement.right, expected.left() + expected.width());
}

TEST_F(WidgetPlacementWindowTest, AttachedHiddenTheWindowTakesItsPlaceButStaysHidden) {
    Store(Text(1, SWindowPlacement::SW_SHOWMAXIMIZED, Inside()));
    QWidget widget;
    CWidgetPlacementWindow window(&widget);
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, false);
    EXPECT_FALSE(widget.isVisible());
    EXPECT_EQ(widget.geometry(), Inside());
    setting.Detach(true);
}

TEST_F(WidgetPlacementWindowTest, AMovedWindowIsSavedWhereTheUserLeftIt) {
    QWidget widget;
    CWidgetPlacementWindow window(&widget);
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, true);
    const QRect moved = Inside().translated(15, 10);
    widget.setGeometry(moved);
    const QRect whole = widget.frameGeometry();
    EXPECT_TRUE(whole.contains(moved));
    setting.Detach(false);
    EXPECT_EQ(Stored(), platform::EncodeUtf8(Text(0, SWindowPlacement::SW_SHOWNORMAL, whole)));
}

TEST_F(WidgetPlacementWindowTest, APlaceOffEveryScreenIsBroughtBackWithinReach) {
    const QRect available = Available();
    struct Case {
        const char* name;
        QRect stored;
    };
    const Case cases[] = {
        {"far right", QRect(available.right() + 5000, available.top() + 10, 200, 100)},
        {"far above", QRect(available.left() + 10, available.top() - 9000, 200, 100)},
        {"half off", QRect(available.right() - 50, available.bottom() - 20, 200, 100)},
        {"too large", QRect(available.left(), available.top(), available.width() * 3, available.height() * 2)},
    };
    for (const Case& c : cases) {
        Store(Text(1, SWindowPlacement::SW_SHOWNORMAL, c.stored));
        QWidget widget;
        CWidgetPlacementWindow window(&widget);
        CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
        setting.Attach(&window, true);
        // The whole window, its frame included, on the screen and no larger than it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return available.contains(widget.frameGeometry()); }, 5000))
            << c.name << " " << Shown(widget.frameGeometry());
        EXPECT_EQ(widget.frameGeometry().width(), std::min(c.stored.width(), available.width())) << c.name;
        setting.Detach(true);
    }
}

TEST_F(WidgetPlacementWindowTest, AWindowThatIsGoneIsNotSaved) {
    auto* widget = new QWidget;
    CWidgetPlacementWindow window(widget);
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, false);
    delete widget;
    setting.Detach(true);
    EXPECT_EQ(Stored(), "");
}

TEST_F(WidgetPlacementWindowTest, AChildWindowKeepsItsNormalPlaceWhileMaximised) {
    QWidget parent;
    parent.resize(600, 400);
    QWidget child(&parent);
    child.setGeometry(20, 30, 100, 80);
    CWidgetPlacementWindow window(&child);
    child.setWindowState(Qt::WindowMaximized);
    child.setGeometry(0, 0, 600, 400);  // what a maximising parent does
    SWindowPlacement placement;
    ASSERT_TRUE(window.GetPlacement(placement));
    EXPECT_EQ(placement.showCmd, SWindowPlacement::SW_SHOWMAXIMIZED);
    EXPECT_EQ(placement.left, 20);
    EXPECT_EQ(placement.top, 30);
    EXPECT_EQ(placement.right, 120);
    EXPECT_EQ(placement.bottom, 110);
}

// A window in the workspace (the Status window after a restart) comes back whole inside
// the workspace, whatever was stored: left mostly beyond an edge, larger than the
// workspace, or narrower than the window can be.
TEST_F(WidgetPlacementWindowTest, AChildWindowIsRestoredWholeInsideItsParent) {
    struct Case {
        const char* name;
        QRect stored;
        QRect restored;
    };
    // The parent is 600 x 400; the child is at least 120 x 90.
    const Case cases[] = {
        {"inside", QRect(20, 30, 300, 200), QRect(20, 30, 300, 200)},
        {"a strip at the left edge", QRect(-984, 0, 1024, 300), QRect(0, 0, 600, 300)},
        {"mostly off to the left", QRect(-530, 3, 400, 300), QRect(0, 3, 400, 300)},
        {"beyond the bottom right", QRect(550, 380, 200, 100), QRect(400, 300, 200, 100)},
        {"saved 40 pixels wide", QRect(0, 10, 40, 300), QRect(0, 10, 120, 300)},
        {"larger than the parent", QRect(-10, -10, 2000, 900), QRect(0, 0, 600, 400)},
    };
    for (const Case& c : cases) {
        Store(Text(1, SWindowPlacement::SW_SHOWNORMAL, c.stored));
        QWidget parent;
        parent.resize(600, 400);
        parent.show();
        QWidget child(&parent);
        child.setMinimumSize(120, 90);
        CWidgetPlacementWindow window(&child);
        CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
        setting.Attach(&window, true);
        EXPECT_EQ(child.geometry(), c.restored) << c.name;
        setting.Detach(true);
    }
}

TEST(WidgetPlacementKeepWithinTest, MovesThenShrinksIntoTheArea) {
    const QRect area(100, 50, 300, 200);
    EXPECT_EQ(CWidgetPlacementWindow::KeepWithin(QRect(120, 60, 50, 40), area), QRect(120, 60, 50, 40));
    EXPECT_EQ(CWidgetPlacementWindow::KeepWithin(QRect(0, 0, 50, 40), area), QRect(100, 50, 50, 40));
    EXPECT_EQ(CWidgetPlacementWindow::KeepWithin(QRect(390, 240, 50, 40), area), QRect(350, 210, 50, 40));
    EXPECT_EQ(CWidgetPlacementWindow::KeepWithin(QRect(0, 0, 900, 900), area), area);
    EXPECT_EQ(CWidgetPlacementWindow::KeepWithin(QRect(120, 60, 10, 10), area, QSize(80, 20)), QRect(120, 60, 80, 20));
    // No area: nothing to keep within.
    EXPECT_EQ(CWidgetPlacementWindow::KeepWithin(QRect(-5, -5, 10, 10), QRect()), QRect(-5, -5, 10, 10));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
