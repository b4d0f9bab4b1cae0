/*
 * Exercises CDefaults against a real settings file in a temporary program folder: grid defaults,
 * file patterns and the service mode. Most tests write the file first and then build CDefaults,
 * which takes its starting values from it; changes are checked through the object, the shared
 * report-side grid defaults or a second CDefaults. The timer, clock, menu and password prompt are
 * replaced by fakes that the test drives by hand, so hours can pass without waiting. The service
 * mode option is global state, which the fixture clears around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "app/defaults/Defaults.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "platform/ProgramFolder.h"
#include "reports/model/graph/GraphAxisData.h"
#include "reports/model/graph/GraphGridDefaults.h"
#include "storage/subsystem/MainMenuHost.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {
// A controllable timer: ticks only when the test says so.
class FakeTimer : public IServiceTimer {
public:
    // Shared between the test and the timer, because the timer itself is moved into CDefaults and
    // the test still has to fire its ticks and see what runs.
    struct State {
        std::map<unsigned int, std::function<void()>> running;
        unsigned int lastPeriod = 0;
    };
    explicit FakeTimer(std::shared_ptr<State> state) : m_state(std::move(state)) {}
    unsigned int Start(unsigned int id, unsigned int periodMs, std::function<void()> tick) override {
        // Nothing fires by itself: the test calls the stored function. The id is handed back
        // unchanged, so the tick is found under the id the caller chose.
        m_state->running[id] = std::move(tick);
        m_state->lastPeriod = periodMs;
        return id;
    }
    void Kill(unsigned int id) override { m_state->running.erase(id); }

private:
    std::shared_ptr<State> m_state;
};

class FakeMenu final : public IMainMenuHost {
public:
    // The owner pointer is ignored in this fake, so it suits one owner at a time: removing
    // handlers drops those of everyone.
    void AddMenuUpdateHandler(const void*, std::function<int()> handler) override { update = std::move(handler); }
    void AddMenuCommandHandler(const void*, unsigned int id, std::function<int(unsigned int)> handler) override {
        commands[id] = std::move(handler);
    }
    void RemoveMenuHandlers(const void*) override {
        commands.clear();
        update = nullptr;
    }
    void CheckMenuItem(unsigned int id, bool check) override { checks[id] = check; }
    void EnableFileMenu(bool) override {}

    std::function<int()> update;
    std::map<unsigned int, std::function<int(unsigned int)>> commands;
    std::map<unsigned int, bool> checks;
};

// Points the process-wide program folder at a fresh temporary folder for one test and puts the
// former folder back afterwards, so that tests neither see each other's settings nor touch real
// ones.
class DefaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedFolder = platform::ProgramFolder();
        platform::SetProgramFolder(m_folder.Path(), "vestra");
        ClearOption(kServiceModeOption);
    }
    void TearDown() override {
        ClearOption(kServiceModeOption);
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    // Replaces the whole file, so keys from an earlier call are gone.
    void WriteSettings(const std::string& privateLines) {
        std::ofstream(m_folder / "vestra.INI") << "[private]\n" << privateLines;
    }
    std::filesystem::path SettingsPath() const { return m_folder / "vestra.INI"; }

    std::filesystem::path m_savedFolder;
    TempFolder m_folder;
};
}  // namespace

TEST_F(DefaultsTest, FindsTheProgramsFilesAndDefaultPatterns) {
    WriteSettings("");
    CDefaults defaults;
    ASSERT_TRUE(defaults.IsUsable());
    EXPECT_EQ(defaults.GetSettingsSpec().GetFullPath().ToUtf8(), SettingsPath().string());
    EXPECT_EQ(defaults.GetDefaultDocumentSpec().GetFullPath().ToUtf8(), (m_folder / "vestra.SMP").string());
    const std::pair<int, const char*> cases[] = {
        {300, "*.SMP"}, {1451, "*.SMP"}, {903, "*.ANC"}, {1454, "*.RPO"}, {320, "*.ADP"}, {900, "*.MTH"},
        {1302, "*.MTP"}, {628, "*.PEN"}, {725, "*.DEG"}, {1021, "*.STB"}, {1050, "*.SVT"}, {1620, "*.SVT-Q38"},
        {999, "*.$$$"}};
    for (const auto& [type, pattern] : cases) EXPECT_EQ(defaults.GetDefaultPattern(type).ToUtf8(), pattern) << type;
}

TEST_F(DefaultsTest, GridKeysSetTheAxisGrids) {
    WriteSettings("GridHorz=1 0 1 0\nGridVert=0 0 1 1\nGridLineStyle=1 0\nFillHist=1\nOrxmosCompatable=1\n");
    // Resets the shared report-side defaults, so that what they hold below comes from the
    // CDefaults built next.
    SetGraphGridDefaults({});
    CDefaults defaults;
    // Major lines dotted (2), minor lines solid (1), by the log/linear flags of each axis.
    struct Case {
        bool xAxis;
        std::uint8_t kind;
        std::uint8_t linear;
        std::uint8_t major;
        std::uint8_t minor;
    };
    // GridHorz rules the X axis and GridVert the left Y axis, each in the order log major, log
    // minor, linear major, linear minor. GridVert=0 0 1 1 therefore gives no lines while linear is
    // 0, and dotted major with solid minor lines when it is 1. The right Y axis gets no grid from
    // either key.
    const Case cases[] = {
        {true, kAxisBottomX, 0, 2, 0}, {true, kAxisBottomX, 1, 2, 0}, {false, kAxisLeftY, 0, 0, 0},
        {false, kAxisLeftY, 1, 2, 1},  {false, kAxisRightY, 1, 0, 0},
    };
    for (const Case& c : cases) {
        CRSGraphAxisData axis(c.kind, 1);
        axis.linear = c.linear;
        axis.majorGridStyle = axis.minorGridStyle = kGridDotted;  // overwritten either way
        CRSGraphAxisData programAxis = axis;
        if (c.xAxis) {
            defaults.SetXAxisGrid(axis);
            GetGraphGridDefaults().SetXAxisGrid(programAxis);
        } else {
            defaults.SetYAxisGrid(axis);
            GetGraphGridDefaults().SetYAxisGrid(programAxis);
        }
        // The casts make a failure print numbers; a std::uint8_t would be printed as a character.
        EXPECT_EQ(axis.majorGridStyle, c.major) << int(c.kind) << int(c.linear);
        EXPECT_EQ(axis.minorGridStyle, c.minor) << int(c.kind) << int(c.linear);
        // The report side reads the same settings without the application.
        EXPECT_EQ(programAxis.majorGridStyle, c.major) << int(c.kind) << int(c.linear);
        EXPECT_EQ(programAxis.minorGridStyle, c.minor) << int(c.kind) << int(c.linear);
    }
    EXPECT_TRUE(defaults.GetFillHistogram());
    EXPECT_TRUE(defaults.IsOrxmosCompatible());
}

TEST_F(DefaultsTest, NewGraphDefaultsReachTheReportSide) {
    WriteSettings("GridMode=0\n");
    CDefaults defaults;
    CRSGraphAxisData axis(kAxisBottomX, 1);
    GetGraphGridDefaults().SetXAxisGrid(axis);
    EXPECT_EQ(axis.majorGridStyle, kGridNone);
    // Flags 2 and 3 are the linear pair of the X axis; false makes the major lines solid and true
    // the minor ones dotted. The shared defaults must follow without a call to SaveGraphDefaults.
    defaults.SetGraphDefaults({0, 0, 1, 1, 0, 0, 0, 0}, false, true);
    GetGraphGridDefaults().SetXAxisGrid(axis);
    EXPECT_EQ(axis.majorGridStyle, kGridSolid);
    EXPECT_EQ(axis.minorGridStyle, kGridDotted);
}

TEST_F(DefaultsTest, IncompleteGridKeysFallBackToTheOlderKeys) {
    struct Case {
        const char* lines;
        std::array<bool, 8> grid;
        bool style;
    };
    // The three newer keys count only together: the second case lacks GridLineStyle, so its eight
    // ones are ignored and GridMode=1 decides. GridMode turns on major lines only, 2 for the X
    // flags and 1 for the Y flags; with no keys both are on. GridStyle sets both line styles and
    // is dotted when missing. In the last case the newer keys are complete, and a 2 reads as off.
    const Case cases[] = {
        {"GridMode=2\nGridStyle=0\n", {1, 0, 1, 0, 0, 0, 0, 0}, false},
        {"GridHorz=1 1 1 1\nGridVert=1 1 1 1\nGridMode=1\n", {0, 0, 0, 0, 1, 0, 1, 0}, true},  // no line style
        {"", {1, 0, 1, 0, 1, 0, 1, 0}, true},
        {"GridHorz=2 2 2 2\nGridVert=2 2 2 2\nGridLineStyle=0 0\n", {}, false},  // only 1 is on
    };
    for (const auto& c : cases) {
        WriteSettings(c.lines);
        CDefaults defaults;
        EXPECT_EQ(defaults.GetGridFlags(), c.grid) << c.lines;
        EXPECT_EQ(defaults.GetMajorLineStyle(), c.style) << c.lines;
        EXPECT_EQ(defaults.GetMinorLineStyle(), c.style) << c.lines;
    }
}

TEST_F(DefaultsTest, SavedGraphDefaultsReadBackInTheNewKeys) {
    WriteSettings("GridMode=1\n");
    {
        CDefaults defaults;
        defaults.SetGraphDefaults({1, 0, 0, 1, 0, 1, 1, 0}, true, false);
    }
    // Reads the raw key as well, since a round trip through CDefaults alone would not show which
    // keys were written.
    CIniFile settings{CFileSpec(CStr::FromUtf8(SettingsPath().string()))};
    CStr horz;
    settings.GetString(CIniFile::Private, CStr(u"GridHorz"), horz, 128);
    EXPECT_EQ(horz.ToUtf8(), "1 0 0 1");
    CDefaults again;
    EXPECT_EQ(again.GetGridFlags(), (std::array<bool, 8>{1, 0, 0, 1, 0, 1, 1, 0}));
    EXPECT_TRUE(again.GetMajorLineStyle());
    EXPECT_FALSE(again.GetMinorLineStyle());
}

TEST_F(DefaultsTest, AMissingSettingsFileIsMadeAndTheDefaultsStayUsable) {
    ASSERT_FALSE(std::filesystem::exists(SettingsPath()));
    CDefaults defaults;
    EXPECT_TRUE(defaults.IsUsable());
    EXPECT_TRUE(std::filesystem::exists(SettingsPath()));
    EXPECT_EQ(defaults.GetGridFlags(), (std::array<bool, 8>{1, 0, 1, 0, 1, 0, 1, 0}));
}

TEST_F(DefaultsTest, ServiceModeEndsAtTheFirstTickSeventyThreeHoursOn) {
    // Starts with the mode off, so that the menu command below switches it on and starts the
    // timer.
    WriteSettings("StartServiceMode=0\n");
    CDefaults defaults;
    auto timer = std::make_shared<FakeTimer::State>();
    std::int64_t now = 1'000'000;
    defaults.SetServiceTimer(std::make_unique<FakeTimer>(timer));
    // The clock has to be in place before the toggle, as the elapsed time is measured from there.
    defaults.SetClock([&] { return now; });
    // No service password dialog yet: the setting, read at each toggle, lets it on.
    WriteSettings("StartServiceMode=1\n");

    FakeMenu menu;
    defaults.RegisterCommands(menu);
    ASSERT_TRUE(menu.commands.count(kServiceModeCommand));
    EXPECT_EQ(menu.commands[kServiceModeCommand](kServiceModeCommand), 1);
    ASSERT_TRUE(defaults.IsServiceMode());
    EXPECT_TRUE(IsOptionSet(kServiceModeOption));
    EXPECT_EQ(timer->lastPeriod, 60000u);
    ASSERT_TRUE(timer->running.count(kServiceTimerId));
    menu.update();
    EXPECT_TRUE(menu.checks[kServiceModeCommand]);

    // Counted from the switch-on, the three ticks come at the limit less 1 second, at -1 second
    // and exactly at the limit. Only the last ends the mode, so the limit itself is already too
    // long.
    now += kServiceModeLimitSeconds - 1;
    timer->running[kServiceTimerId]();
    EXPECT_TRUE(defaults.IsServiceMode());
    now -= kServiceModeLimitSeconds;  // a clock set back changes nothing
    timer->running[kServiceTimerId]();
    EXPECT_TRUE(defaults.IsServiceMode());
    now += kServiceModeLimitSeconds + 1;
    timer->running[kServiceTimerId]();
    EXPECT_FALSE(defaults.IsServiceMode());
    EXPECT_FALSE(IsOptionSet(kServiceModeOption));
    // Ending the mode must also stop the timer, or it would go on ticking with nothing to end.
    EXPECT_TRUE(timer->running.empty());
    menu.update();
    EXPECT_FALSE(menu.checks[kServiceModeCommand]);
    // menu is declared after defaults and so destroyed first; the handlers are removed while both
    // still exist.
    defaults.UnregisterCommands();
    EXPECT_TRUE(menu.commands.empty());
}

TEST_F(DefaultsTest, WithoutTheSettingServiceModeStaysOff) {
    WriteSettings("");
    CDefaults defaults;
    auto timer = std::make_shared<FakeTimer::State>();
    defaults.SetServiceTimer(std::make_unique<FakeTimer>(timer));
    // The result is 1 although the mode was refused, so only IsServiceMode tells whether the
    // toggle worked.
    EXPECT_EQ(defaults.ToggleServiceMode(), 1);
    EXPECT_FALSE(defaults.IsServiceMode());
    EXPECT_FALSE(IsOptionSet(kServiceModeOption));
    EXPECT_TRUE(timer->running.empty());
}

TEST_F(DefaultsTest, StartServiceModeTurnsItOnWithoutTimerAndLaterWithoutPassword) {
    WriteSettings("StartServiceMode=1\n");
    CDefaults defaults;
    auto timer = std::make_shared<FakeTimer::State>();
    defaults.SetServiceTimer(std::make_unique<FakeTimer>(timer));
    EXPECT_TRUE(defaults.IsServiceMode());
    // Service mode from the settings file sets neither the global option nor a timer, so it has no
    // time limit. Only a switch-on by toggle, as below, brings both.
    EXPECT_FALSE(IsOptionSet(kServiceModeOption));
    EXPECT_TRUE(timer->running.empty());
    defaults.ToggleServiceMode();  // off
    EXPECT_FALSE(defaults.IsServiceMode());
    defaults.ToggleServiceMode();  // on, no prompt installed
    EXPECT_TRUE(defaults.IsServiceMode());
    EXPECT_TRUE(IsOptionSet(kServiceModeOption));
    EXPECT_EQ(timer->running.size(), 1u);
}

TEST_F(DefaultsTest, AnUnwritableSettingsFileKeepsTheValuesInUseAndSaysSo) {
    // A folder in the settings file's place can be neither read nor replaced, even by root.
    std::filesystem::create_directory(SettingsPath());
    CDefaults defaults;
    EXPECT_TRUE(defaults.IsUsable());
    defaults.SetGraphDefaults({1, 1, 1, 1, 0, 0, 0, 0}, true, true);
    // The failed save is reported by the result alone; the new flags stay in force in memory.
    EXPECT_FALSE(defaults.SaveGraphDefaults());
    EXPECT_EQ(defaults.GetGridFlags(), (std::array<bool, 8>{1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_TRUE(std::filesystem::is_directory(SettingsPath()));
}

TEST_F(DefaultsTest, ABoundPasswordPromptDecidesWhetherServiceModeGoesOn) {
    WriteSettings("");
    CDefaults defaults;
    auto timer = std::make_shared<FakeTimer::State>();
    defaults.SetServiceTimer(std::make_unique<FakeTimer>(timer));
    const struct {
        bool answer;
        // The refusal has to come first: it leaves the mode off, so the second toggle is again a
        // switch-on that asks. The other way round, the second toggle would switch off without
        // asking.
        bool on;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        int asked = 0;
        // The prompt refers to the asked of this pass, so a new one must be installed before any
        // later toggle.
        defaults.SetServicePasswordPrompt([&] { ++asked; return c.answer; });
        EXPECT_EQ(defaults.ToggleServiceMode(), 1);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(defaults.IsServiceMode(), c.on);
        EXPECT_EQ(IsOptionSet(kServiceModeOption), c.on);
    }
    // Switching it off asks nothing.
    int asked = 0;
    defaults.SetServicePasswordPrompt([&] { ++asked; return true; });
    defaults.ToggleServiceMode();
    EXPECT_FALSE(defaults.IsServiceMode());
    EXPECT_EQ(asked, 0);
}

}  // namespace VESTRA_TEST_FILE
