#include "core/window/WindowPlacementSetting.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/log/Logger.h"
#include "platform/PrivateProfile.h"
#include "platform/TextCodec.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// A window that records what the setting does with it.
class FakeWindow final : public IPlacementWindow {
public:
    bool GetPlacement(SWindowPlacement& placement) const override {
        if (gone) return false;
        placement = current;
        return true;
    }
    void SetPlacement(const SWindowPlacement& placement) override {
        calls.push_back("set " + std::to_string(placement.showCmd));
        current = placement;
    }
    void Show(int showCommand) override {
        calls.push_back("show " + std::to_string(showCommand));
        current.showCmd = showCommand;
    }
    void InvalidateMainWindow() override { calls.push_back("invalidate"); }
    void WatchPlacement(std::function<void()> watcher) override { changed = std::move(watcher); }

    SWindowPlacement current{SWindowPlacement::kLength, 0, 1, -1, -1, -1, -1, 10, 20, 310, 220};
    std::vector<std::string> calls;
    bool gone = false;
    std::function<void()> changed;  // what the window calls when it has moved
};

class WindowPlacementSettingTest : public ::testing::Test {
protected:
    std::string Stored() const {
        return platform::EncodeUtf8(platform::GetPrivateProfileString(u"private", u"MainWinPos", u"<none>", 256, path));
    }
    void Store(const char16_t* text) { platform::WritePrivateProfileString(u"private", u"MainWinPos", text, path); }
    CFileSpec File() const { return CFileSpec(CStr::FromUtf8(path.string())); }

    TempFolder folder;
    std::filesystem::path path = folder / "vestra.INI";
};

TEST_F(WindowPlacementSettingTest, AStoredMaximisedPlacementIsReadAndApplied) {
    FakeWindow window;  // outlives the setting, which saves it when it goes
    Store(u"1 0 3 -1 -1 -8 -8 100 100 900 700");
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    EXPECT_TRUE(setting.IsStored());
    EXPECT_EQ(setting.GetUserValue(), 1);
    EXPECT_EQ(setting.GetPlacement().showCmd, SWindowPlacement::SW_SHOWMAXIMIZED);
    EXPECT_EQ(setting.GetPlacement().length, SWindowPlacement::kLength);
    EXPECT_EQ(setting.Read(), 11);

    setting.Attach(&window, true);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"set 3", "show 3", "invalidate"}));
    EXPECT_EQ(window.current.left, 100);
    EXPECT_EQ(window.current.right, 900);
    // Shown, it is saved at once as it now stands.
    EXPECT_EQ(Stored(), "1 0 3 -1 -1 -8 -8 100 100 900 700");
    window.gone = true;  // nothing more to save when the setting goes
}

// Each change the window reports is stored at once, so that a start after a crash or a kill
// finds the window's last place; a detached window, or one whose setting went, reports to
// no one.
TEST_F(WindowPlacementSettingTest, EveryChangeTheWindowReportsIsStoredWhileAttached) {
    FakeWindow window;  // outlives the setting, which saves it when it goes
    {
        CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
        setting.Attach(&window, true);
        EXPECT_EQ(Stored(), "1 0 1 -1 -1 -1 -1 10 20 310 220");
        ASSERT_TRUE(window.changed);
        window.current = SWindowPlacement{SWindowPlacement::kLength, 0, 1, -1, -1, -1, -1, 287, 127, 1313, 872};
        window.changed();
        EXPECT_EQ(Stored(), "1 0 1 -1 -1 -1 -1 287 127 1313 872");
        window.current.showCmd = SWindowPlacement::SW_SHOWMAXIMIZED;
        window.changed();
        EXPECT_EQ(Stored(), "1 0 3 -1 -1 -1 -1 287 127 1313 872");
        setting.Detach(true);
        EXPECT_FALSE(window.changed);
        setting.Attach(&window, true);
        EXPECT_TRUE(window.changed);
    }
    EXPECT_FALSE(window.changed) << "the setting went";
}

TEST_F(WindowPlacementSettingTest, AttachedHiddenItTakesThePlaceButStaysHiddenAndUnsaved) {
    FakeWindow window;  // outlives the setting, which saves it when it goes
    Store(u"5 0 1 -1 -1 -1 -1 40 50 440 350");
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, false);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"set 0"}));
    EXPECT_EQ(window.current.left, 40);
    EXPECT_EQ(setting.GetUserValue(), 1);  // attaching sets it
    EXPECT_EQ(Stored(), "5 0 1 -1 -1 -1 -1 40 50 440 350");
    setting.Detach(true);
}

TEST_F(WindowPlacementSettingTest, WithoutAStoredValueTheWindowShowsNormally) {
    FakeWindow window;  // outlives the setting, which saves it when it goes
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 7);
    EXPECT_FALSE(setting.IsStored());
    EXPECT_EQ(setting.GetUserValue(), 7);
    EXPECT_EQ(setting.Read(), 0);
    setting.Attach(&window, true);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show 1", "invalidate"}));
    EXPECT_TRUE(setting.IsStored());
    EXPECT_EQ(Stored(), "1 0 1 -1 -1 -1 -1 10 20 310 220");
    setting.Detach(true);
}

TEST_F(WindowPlacementSettingTest, AMalformedValueIsIgnoredAndTheWindowKeepsItsDefaultPlace) {
    FakeWindow window;  // outlives the setting, which saves it when it goes
    const auto saved = CLogger::Replace();
    Store(u"1 0 3 -1 -1");
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 4);
    EXPECT_FALSE(setting.IsStored());
    EXPECT_EQ(setting.GetUserValue(), 4);
    EXPECT_EQ(setting.GetPlacement(), SWindowPlacement());
    EXPECT_EQ(CLogger::Get()->GetPendingCount(), 1u);  // the message log tells why
    setting.Attach(&window, true);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"show 1", "invalidate"}));
    // Showing the window replaced the damaged value by a sound one.
    EXPECT_EQ(Stored(), "1 0 1 -1 -1 -1 -1 10 20 310 220");
    setting.Detach(true);
    CLogger::Replace(saved);
}

TEST_F(WindowPlacementSettingTest, DetachSavesAndWithoutKeepClearsTheUserValue) {
    FakeWindow window;  // outlives the setting, which saves it when it goes
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, false);
    window.current.showCmd = SWindowPlacement::SW_SHOWMINIMIZED;
    window.calls.clear();
    setting.Detach(false);
    EXPECT_EQ(setting.GetUserValue(), 0);
    EXPECT_EQ(setting.GetWindow(), nullptr);
    EXPECT_EQ(window.calls, (std::vector<std::string>{"invalidate"}));
    EXPECT_EQ(Stored(), "0 0 2 -1 -1 -1 -1 10 20 310 220");

    // Detached, nothing is saved any more.
    window.current.left = 0;
    setting.Save();
    setting.Detach(false);
    EXPECT_EQ(Stored(), "0 0 2 -1 -1 -1 -1 10 20 310 220");
}

TEST_F(WindowPlacementSettingTest, TheSettingSavesAWindowStillAttachedWhenItGoes) {
    FakeWindow window;
    {
        CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
        setting.Attach(&window, false);
        EXPECT_EQ(Stored(), "<none>");
        window.current.left = 12;
    }
    EXPECT_EQ(Stored(), "1 0 1 -1 -1 -1 -1 12 20 310 220");
}

TEST_F(WindowPlacementSettingTest, AWindowThatCannotTellItsPlacementWritesNothing) {
    FakeWindow window;
    window.gone = true;
    CWindowPlacementSetting setting(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    setting.Attach(&window, true);
    setting.Detach(true);
    EXPECT_EQ(Stored(), "<none>");
    EXPECT_FALSE(setting.IsStored());
}

TEST_F(WindowPlacementSettingTest, ResetTargetsAnotherKey) {
    Store(u"3 0 1 0 0 0 0 1 2 3 4");
    platform::WritePrivateProfileString(u"Unit 1", u"Pos", u"9 0 2 0 0 0 0 5 6 7 8", path);
    CWindowPlacementSetting setting;
    EXPECT_FALSE(setting.IsStored());
    setting.Reset(File(), CStr(L"Unit 1"), CStr(L"Pos"), 0);
    EXPECT_EQ(setting.GetUserValue(), 9);
    EXPECT_EQ(setting.GetPlacement().left, 5);
    setting.Reset(File(), CStr(L"private"), CStr(L"MainWinPos"), 0);
    EXPECT_EQ(setting.GetUserValue(), 3);
    EXPECT_EQ(setting.GetPlacement().bottom, 4);
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
