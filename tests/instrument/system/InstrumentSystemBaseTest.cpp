// The instrument system base: the unit's settings for the TCP layer, the manual-control
// item and the idle notifier under accounts, the calibration commands, the information
// file and a shutdown inside a shutdown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/log/LogUIInterface.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentSystemBase.h"
#include "tests/instrument/demo/UnitLoop.h"
#include "tests/instrument/system/FakeInstrumentShell.h"
#include "tests/instrument/system/SystemTestSupport.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace systemtest;

// The destructor of the fixture clears this option after a test, so the accounts test cannot leave
// it set for the tests that follow, even if it stops half way.
constexpr int kAccountsOption = 8;

// A system that notes its calibration calls and writes one line of details.
class NotingSystem : public CInstrumentSystemBase {
public:
    using CInstrumentSystemBase::CInstrumentSystemBase;
    // Writes no file: the call is noted by file name without its folder, as in "save older.CAL",
    // and the answer is whatever the test put in saves. The note is made before the answer, so a
    // failing save still shows up in calls.
    bool SaveCalibration(const CFileSpec& file) override
    {
        calls.push_back("save " + file.GetFileName().ToUtf8());
        return saves;
    }
    void RestoreCalibration(const CFileSpec& file) override { calls.push_back("restore " + file.GetFileName().ToUtf8()); }
    // Turns down one exact name, extension included, so a test picks a refused file by naming it
    // "refused" with the extension CAL. Being const, it leaves no entry in calls.
    bool CanRestoreCalibration(const CFileSpec& file) const override
    {
        return file.GetFileName().ToUtf8() != "refused.CAL";
    }
    void WriteInstrumentDetails(std::wostream& out) override { out << L"details\n"; }
    bool HasCalibration() const override { return calibrated; }
    // Saves and restores share one list, so comparing it also checks that the backup comes before
    // the restore.
    std::vector<std::string> calls;
    bool calibrated = true;
    bool saves = true;
};

// Reads a setting back for comparison. A key that is not there gives the marker in missing, which
// differs from the values the tests expect, so an unwritten key fails the comparison instead of
// passing by chance.
CStr Setting(const CStr& section, const CStr& key, const CStr& missing = u"<missing>")
{
    CStr value;
    GetProgramSettings().GetString(section, key, value, 80, missing);
    return value;
}

class InstrumentSystemBaseTest : public ::testing::Test {
protected:
    // The members, shell among them, already exist when this body runs. The list of closes is
    // emptied after the schedule is cleared, so the tests that expect no closes count from a clean
    // start.
    InstrumentSystemBaseTest()
    {
        ClearSchedule();
        shell.closes.clear();
    }
    // The body runs before the members are destroyed, so the shell and the configuration are still
    // there while the schedule is cleared.
    ~InstrumentSystemBaseTest() override
    {
        ClearSchedule();
        ClearOption(kAccountsOption);
    }
    // The system has no startup object of its own and shares config with the fixture, so a test
    // can change the unit through config and see the system react. The caller owns the result, and
    // as a local of the test it goes before the fixture's shell does.
    std::unique_ptr<NotingSystem> MakeSystem()
    {
        auto system = std::make_unique<NotingSystem>(nullptr);
        system->SetConfig(config, 0);
        return system;
    }

    // Number of the message shown when there is no calibration to save; it is compared both with
    // the number the shell records and with the text loaded for it.
    static constexpr unsigned kNoCalibration = 33905;
    // Members are built in this order and destroyed in reverse: the unit's settings and the shell
    // exist before config is made and outlive the fixture's own hold on it.
    demotest::UnitSettings settings{1, false};
    FakeInstrumentShell shell;
    std::shared_ptr<CInstConfig4810> config = std::make_shared<CInstConfig4810>(1);
};

TEST_F(InstrumentSystemBaseTest, SetupTCPWritesEveryKeyBackWithItsDefault)
{
    GetProgramSettings().WriteString(CIniFile::Private, u"PCIP", u"");
    const CStr privateSection = u"private";
    // Taken before the first SetupTCP call, so that the comparison after the loop is with the
    // value the calls found.
    const CStr pcip = Setting(privateSection, u"PCIP");
    // A null pointer means that the key is not written at all, so SetupTCP has to supply the
    // default. In the first row Model comes back as 4850, the argument passed to SetupTCP, and
    // Serial as 000; in the last row the stored 4855 wins over that argument.
    const struct {
        const char16_t* model;
        const char16_t* serial;
        const char16_t* address;
        const char16_t* expectModel;
        const char16_t* expectSerial;
        const char16_t* expectAddress;
    } cases[] = {
        {nullptr, nullptr, nullptr, u"4850", u"000", u"0.0.0.0"},
        {u"", u"", u"", u"4850", u"", u""},
        {u"4855", u"1234", u"10.0.0.5", u"4855", u"1234", u"10.0.0.5"},
    };
    for (const auto& c : cases) {
        // The rows share one section. Without this, a key written by SetupTCP in one row would
        // still be there in the next, and a null entry would no longer mean an absent key.
        GetProgramSettings().ClearSection(settings.section);
        if (c.model) GetProgramSettings().WriteString(settings.section, u"Model", c.model);
        if (c.serial) GetProgramSettings().WriteString(settings.section, u"Serial", c.serial);
        if (c.address) GetProgramSettings().WriteString(settings.section, u"TCPAddr", c.address);
        auto system = MakeSystem();
        system->SetupTCP(u"4850", nullptr);
        EXPECT_EQ(Setting(settings.section, u"Model"), CStr(c.expectModel));
        EXPECT_EQ(Setting(settings.section, u"Serial"), CStr(c.expectSerial));
        EXPECT_EQ(Setting(settings.section, u"TCPAddr"), CStr(c.expectAddress));
    }
    // The program's own address: written back as it was read.
    EXPECT_EQ(Setting(privateSection, u"PCIP"), pcip);
    // With the whole section gone PCIP is absent, so this time the default address is written
    // instead of the old value.
    GetProgramSettings().ClearSection(privateSection);
    MakeSystem()->SetupTCP(u"4850", nullptr);
    EXPECT_EQ(Setting(privateSection, u"PCIP"), CStr(u"0.0.0.0"));
}

TEST_F(InstrumentSystemBaseTest, UnderAccountsABusyUnitGraysManualControlWithoutItsCheck)
{
    SetOption(kAccountsOption);
    auto system = MakeSystem();
    // The menu's commands are numbered from 4000 in these tests: 4000 is manual control, 4090
    // restores a calibration and 4091 saves one.
    system->AddMenu(1, 1, 1020);
    EXPECT_EQ(shell.events, std::vector<std::string>{"insert 1 1020 Unit &1"});
    config->SetManualEnabled(true);
    // The shell's enabled and checked entries are looked at after ShowMenu, so it is called again
    // after a change of the unit's state.
    shell.ShowMenu();
    EXPECT_TRUE(shell.enabled[4000]);
    EXPECT_TRUE(shell.checked[4000]);
    EXPECT_TRUE(shell.enabled[4090]);
    EXPECT_TRUE(shell.enabled[4091]);

    // Setting a port in use turns manual control off; clearing it turns it back on.
    config->SetAnalysisPortInUse(2);
    EXPECT_FALSE(config->IsManualEnabled());
    config->SetManualEnabled(true);  // even so, a busy unit shows it grayed and unchecked
    shell.ShowMenu();
    EXPECT_FALSE(shell.enabled[4000]);
    EXPECT_FALSE(shell.checked[4000]);
    EXPECT_FALSE(shell.enabled[4090]);
    EXPECT_FALSE(shell.enabled[4091]);
    // Undoes the forced setting from above. Otherwise the check after the port is cleared would
    // pass on that leftover value and not show that clearing the port turned manual control back
    // on.
    config->SetManualEnabled(false);
    config->ClearAnalysisPortInUse(2);
    EXPECT_TRUE(config->IsManualEnabled());

    // A unit that was off when it became busy stays off.
    config->SetManualEnabled(false);
    config->SetAnalysisPortInUse(1);
    config->ClearAnalysisPortInUse(1);
    EXPECT_FALSE(config->IsManualEnabled());
    system->RemoveMenu(1);
    // Handlers are counted by the system that registered them; none may be left, since they would
    // outlive the system they call.
    EXPECT_EQ(shell.HandlerCount(system.get()), 0u);
}

TEST_F(InstrumentSystemBaseTest, WithoutAccountsABusyUnitKeepsManualControl)
{
    auto system = MakeSystem();
    config->SetManualEnabled(true);
    // The accounts option is not set here, so the same port in use that turns manual control off
    // in the test before leaves it on.
    config->SetAnalysisPortInUse(2);
    EXPECT_TRUE(config->IsManualEnabled());
    system->AddMenu(1, 1, 1020);
    // The lock, the busy port and the restricted user all apply at the first ShowMenu. The item is
    // grayed but keeps its check, unlike the busy unit under accounts, which loses both.
    config->SetManualLocked(true);
    shell.unrestricted = false;
    shell.ShowMenu();
    EXPECT_FALSE(shell.enabled[4000]);
    EXPECT_TRUE(shell.checked[4000]);
    EXPECT_FALSE(shell.enabled[4091]);
    // Lock and port are taken away so that the user's restriction is the one condition left to
    // gray the item.
    config->SetManualLocked(false);
    config->ClearAnalysisPortInUse(2);
    shell.ShowMenu();
    EXPECT_FALSE(shell.enabled[4091]);  // the user is restricted
}

TEST_F(InstrumentSystemBaseTest, ManualControlOnOpensTheInstrumentWindow)
{
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    ASSERT_TRUE(shell.Choose(4000));
    EXPECT_TRUE(config->IsManualEnabled());
    // 4001 is the command that opens the instrument window; it is posted when manual control goes
    // on.
    EXPECT_EQ(shell.posted, std::vector<unsigned>{4001u});
    // The same command switches back. Going off posts nothing, so the count stays at one.
    shell.Choose(4000);
    EXPECT_FALSE(config->IsManualEnabled());
    EXPECT_EQ(shell.posted.size(), 1u);
}

TEST_F(InstrumentSystemBaseTest, RestoringTheBackupItselfDoesNotOverwriteItFirst)
{
    Messages messages;
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    const CStr serial = config->GetFileStem();  // the serial number, or the section without one
    // Builds the same path the system uses for its backup: the calibration folder, the file stem
    // with LAST added, and the extension CAL. The restore recognises its own backup by this file,
    // so the two must agree.
    CFileSpec backup = config->GetCalibrationDirectory();
    backup.SetName(serial + u"LAST");
    backup.SetExtension(u"CAL");
    CFileSpec other = config->GetCalibrationDirectory();
    other.SetName(u"older");
    other.SetExtension(u"CAL");

    // Answering No must leave calls empty, which shows that the question comes before the backup
    // and not just before the restore.
    messages.record->answer = CLogMessage::No;
    shell.chosen = other;
    shell.Choose(4090);
    EXPECT_TRUE(system->calls.empty());
    ASSERT_EQ(messages.record->shown.size(), 1u);
    // The question names the file that replaces the calibration and the backup made first.
    EXPECT_EQ(messages.record->shown[0], "The analyser's calibration will be replaced by the one in " +
                                             other.GetFullPath().ToUtf8() +
                                             ". The current calibration is saved first as " +
                                             backup.GetFullPath().ToUtf8() + ". Continue?");
    // The leading 1 goes with choosing a file to restore; the save command further down gives a 2
    // in the same place.
    EXPECT_EQ(shell.chooser[0], "1 2564 *.CAL *.CAL");

    messages.record->answer = CLogMessage::Yes;
    // The chosen file is still older.CAL. The backup is noted first, because after the restore the
    // former calibration could no longer be saved.
    shell.Choose(4090);
    EXPECT_EQ(system->calls, (std::vector<std::string>{"save " + (serial + u"LAST.CAL").ToUtf8(), "restore older.CAL"}));
    system->calls.clear();
    // Now the file to restore is the one the backup would be written to. Saving first would
    // replace its contents before they were read, so a single restore is expected.
    shell.chosen = backup;
    shell.Choose(4090);
    EXPECT_EQ(system->calls, std::vector<std::string>{"restore " + (serial + u"LAST.CAL").ToUtf8()});
    // The messages have added up over the three restores: the one answered No, the one answered
    // Yes and this one.
    ASSERT_EQ(messages.record->shown.size(), 3u);
    EXPECT_EQ(messages.record->shown[2], "The analyser's calibration will be replaced by the one in " +
                                             backup.GetFullPath().ToUtf8() +
                                             ", the backup of the last restore. The current calibration is not "
                                             "saved first, since it would replace that file. Continue?");

    // Cancelled: nothing.
    system->calls.clear();
    // An empty file specification stands for a cancelled file chooser. It is used for both the
    // restore and the save command.
    shell.chosen = CFileSpec();
    shell.Choose(4090);
    shell.Choose(4091);
    EXPECT_TRUE(system->calls.empty());
    // The last entry comes from the save command. The nine characters compared stop right after
    // "*.", so the extension offered is left open here.
    EXPECT_EQ(shell.chooser.back().substr(0, 9), "2 2564 *.");
}

// An analyser that reported no calibration has none to save: Save Calibration... says so
// and asks for no file; a restore makes no backup of it first.
TEST_F(InstrumentSystemBaseTest, WithoutACalibrationNothingIsSavedAndTheUserIsTold)
{
    Messages messages;
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    system->calibrated = false;
    CFileSpec other = config->GetCalibrationDirectory();
    other.SetName(u"older");
    other.SetExtension(u"CAL");
    // A file is ready to be chosen, so the empty lists below come from the missing calibration and
    // not from a cancelled chooser.
    shell.chosen = other;

    shell.Choose(4091);
    EXPECT_EQ(shell.errors, std::vector<unsigned>{InstrumentSystemBaseTest::kNoCalibration});
    // The calibration is checked before the chooser opens, so the user is not asked for a file
    // that could not be written.
    EXPECT_TRUE(shell.chooser.empty());
    EXPECT_TRUE(system->calls.empty());
    EXPECT_EQ(CStr(InstrumentSystemBaseTest::kNoCalibration).ToUtf8(),
              "The analyser has reported no calibration: there is none to save.");

    messages.record->answer = CLogMessage::Yes;
    // The missing calibration stops the backup but not the restore: one entry is noted where a
    // calibrated unit would give two.
    shell.Choose(4090);
    EXPECT_EQ(system->calls, std::vector<std::string>{"restore older.CAL"});
    // The question said so: no backup is made.
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_EQ(messages.record->shown[0], "The analyser's calibration will be replaced by the one in " +
                                             other.GetFullPath().ToUtf8() +
                                             ". The analyser has reported no calibration, so no backup is saved "
                                             "first. Continue?");

    // Calibrated, the file is chosen and saved.
    system->calls.clear();
    system->calibrated = true;
    shell.Choose(4091);
    EXPECT_EQ(system->calls, std::vector<std::string>{"save older.CAL"});
    // Still the one error from the first attempt; the successful save adds none.
    EXPECT_EQ(shell.errors.size(), 1u);
}

// Each question of Restore Calibration... replaces the analyser's calibration on Yes: No is
// its default, so that Enter keeps the calibration, and No restores nothing.
TEST_F(InstrumentSystemBaseTest, EveryRestoreQuestionDefaultsToNo)
{
    Messages messages;
    messages.record->answer = CLogMessage::No;
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    CFileSpec backup = config->GetCalibrationDirectory();
    backup.SetName(config->GetFileStem() + u"LAST");
    backup.SetExtension(u"CAL");
    CFileSpec other = config->GetCalibrationDirectory();
    other.SetName(u"older");
    other.SetExtension(u"CAL");
    // The rows cover the three wordings of the question: backup made, nothing to back up, and the
    // backup itself being restored. The text in asks occurs in just one of them, so it tells which
    // branch was taken.
    const struct {
        const char* what;
        CFileSpec file;
        bool calibrated;
        const char* asks;
    } cases[] = {
        {"a file, the current calibration backed up first", other, true, "is saved first as"},
        {"a file, no calibration to back up", other, false, "so no backup is saved first"},
        {"the backup itself", backup, true, "the backup of the last restore"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both records grow with each message, so they are emptied to make the checks below speak
        // of this row alone.
        messages.record->shown.clear();
        messages.record->styles.clear();
        system->calibrated = c.calibrated;
        shell.chosen = c.file;
        shell.Choose(4090);
        ASSERT_EQ(messages.record->shown.size(), 1u);
        EXPECT_NE(messages.record->shown[0].find(c.asks), std::string::npos) << messages.record->shown[0];
        EXPECT_EQ(messages.record->styles, std::vector<int>{CLogUIInterface::kNoDefault});
        // The calls are not emptied between rows, so this also holds for the rows before: No has
        // started neither a save nor a restore so far.
        EXPECT_TRUE(system->calls.empty());
    }
}

// A file the unit refuses is neither asked about nor backed up for; a backup that cannot be
// written leaves the analyser's calibration as it is.
TEST_F(InstrumentSystemBaseTest, ARefusedFileOrAFailedBackupSendsNothing)
{
    Messages messages;
    // With Yes as the standing answer, any question that did appear would let the restore go on,
    // so an empty list of calls really means the file was turned down.
    messages.record->answer = CLogMessage::Yes;
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    CFileSpec file = config->GetCalibrationDirectory();
    // The extension is set once and kept while the name changes, giving refused.CAL first and
    // older.CAL afterwards.
    file.SetExtension(u"CAL");

    file.SetName(u"refused");
    shell.chosen = file;
    shell.Choose(4090);
    EXPECT_TRUE(system->calls.empty());
    EXPECT_TRUE(messages.record->shown.empty());

    file.SetName(u"older");
    shell.chosen = file;
    // The failed save is noted in calls but no restore follows it: with no backup on disk,
    // replacing the calibration would lose it.
    system->saves = false;
    shell.Choose(4090);
    EXPECT_EQ(system->calls, std::vector<std::string>{"save " + (config->GetFileStem() + u"LAST.CAL").ToUtf8()});
    // One question, asked for the second file before its backup was tried; the refused file
    // brought up none.
    EXPECT_EQ(messages.record->shown.size(), 1u);
}

TEST_F(InstrumentSystemBaseTest, TheInformationFileIsUtf16WithItsHeaderLines)
{
    auto system = MakeSystem();
    // The folder must exist before the file is written; the test after this one removes it to make
    // the same call fail.
    std::filesystem::create_directories(config->GetHardwareFolder().GetLocation().ToUtf8());
    ASSERT_TRUE(system->WriteInstrumentInfo());
    std::ifstream in(config->GetInfoFile().GetFullPath().ToUtf8(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 2u);
    // FF FE is the byte order mark of little-endian UTF-16. The length is given so that both bytes
    // are taken as they are.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\xFF\xFE", 2));
    std::u16string text;
    // Joins two bytes into one unit, low byte first: 64 00 gives 0x0064, the letter d. The casts
    // to unsigned char matter where char is signed, as a byte of 0x80 or more would otherwise
    // spread ones over the high byte. A single byte left at the end is skipped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
    const std::string utf8 = CStr(text).ToUtf8();
    std::vector<std::string> lines;
    // Splits at line feeds and keeps the carriage returns. A line feed at the very end adds no
    // empty line: "a\nb\n" gives two lines. Without a last line feed, find returns npos, substr
    // takes the rest and the loop ends.
    for (std::size_t start = 0; start < utf8.size();) {
        const std::size_t end = utf8.find('\n', start);
        lines.push_back(utf8.substr(start, end - start));
        start = end == std::string::npos ? utf8.size() : end + 1;
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], CStr(2599u).ToUtf8() + "\r");
    EXPECT_EQ(lines[1], CStr(2600u).ToUtf8() + "vestra\r");
    EXPECT_EQ(lines[2], CStr(2601u).ToUtf8() + config->GetSerial().ToUtf8() + "\r");
    EXPECT_EQ(lines[3].substr(0, CStr(2602u).ToUtf8().size()), CStr(2602u).ToUtf8());
    // The rest of this line varies, so its text is not compared. The size must exceed the label
    // plus the carriage return, which means at least one character stands between them.
    EXPECT_GT(lines[3].size(), CStr(2602u).ToUtf8().size() + 1);
    EXPECT_EQ(lines[4], "\r");
    EXPECT_EQ(lines[5], std::string(80, '-') + "\r");
    // This line comes from WriteInstrumentDetails of NotingSystem, which writes a bare line feed,
    // so unlike the header lines it has no carriage return.
    EXPECT_EQ(lines[6], "details");
}

TEST_F(InstrumentSystemBaseTest, AnUnwritableInformationFileWarns)
{
    Messages messages;
    auto system = MakeSystem();
    // Without its folder the file cannot be created, which is how the failure is brought about.
    std::filesystem::remove_all(config->GetHardwareFolder().GetLocation().ToUtf8());
    EXPECT_FALSE(system->WriteInstrumentInfo());
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_EQ(messages.record->shown[0], CStr(2596u).ToUtf8());
}

TEST_F(InstrumentSystemBaseTest, AShutdownInsideTheFirstIsIgnored)
{
    Messages messages;
    std::filesystem::create_directories(config->GetHardwareFolder().GetLocation().ToUtf8());
    CInitStartupType& units = GetInitStartupType(0);
    units.SetCapacity(2);
    units.SetSchedule(nullptr, 1020);
    int deleted = 0;
    // Plain pointers, unlike in MakeSystem: the shutdown takes the startup object down, as the
    // counter shows, so a smart pointer here would delete it a second time.
    auto* startup = new TestStartup(&deleted);
    auto* system = new NotingSystem(startup);
    system->SetConfig(config, 0);
    units.AddSystemAt(0, system);
    // The message box lets the program run; a second shutdown arrives meanwhile.
    messages.record->whileShown = [system] { system->Shutdown(true, true); };
    system->Shutdown(false, true);
    EXPECT_EQ(units.GetSystem(0), nullptr);
    EXPECT_EQ(deleted, 1);
    // A single message shows that the inner call returned before reaching its own.
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_EQ(messages.record->shown[0], CStr(LoadFormat(1989) % config->GetTitle()).ToUtf8());
    EXPECT_EQ(shell.events.back(), "remove 1");
    EXPECT_TRUE(shell.closes.empty());
}

TEST_F(InstrumentSystemBaseTest, AStartUpTakesDownEverySystemItServesWithItsMessage)
{
    Messages messages;
    std::filesystem::create_directories(config->GetHardwareFolder().GetLocation().ToUtf8());
    CInitStartupType& units = GetInitStartupType(0);
    units.SetCapacity(2);
    int deleted = 0;
    auto* startup = new TestStartup(&deleted);
    // Both systems share one startup object, but only this one has a place in the unit list. The
    // other can be found through the startup object alone.
    auto* placed = new NotingSystem(startup);
    placed->SetConfig(config, 0);
    units.AddSystemAt(0, placed);
    auto* unplaced = new NotingSystem(startup);
    unplaced->SetConfig(config, 0);
    startup->ShutdownSystems();
    // The shared startup object goes once, not once for each system, while the message below
    // appears for both.
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(units.GetSystem(0), nullptr);
    EXPECT_EQ(messages.record->shown.size(), 2u);
    EXPECT_TRUE(shell.closes.empty());
}

TEST_F(InstrumentSystemBaseTest, TheStandardWindowsAreTheInstrumentStatusAndLogWindowsInOrder)
{
    auto system = MakeSystem();
    system->CreateStandardWindows({}, 300, 200, {}, 400, 500, {}, 60);
    // The log window takes the instrument window's size.
    EXPECT_EQ(shell.windows,
              (std::vector<std::string>{"InstrumentWindow 300x200", "StatusWindow 400x500", "LogWindow 300x200"}));
    // Without a configuration no window is made.
    shell.windows.clear();
    // No SetConfig call follows, so this system has no configuration, and the same call that made
    // three windows above makes none.
    NotingSystem bare(nullptr);
    bare.CreateStandardWindows({}, 300, 200, {}, 400, 500);
    EXPECT_TRUE(shell.windows.empty());
}

TEST_F(InstrumentSystemBaseTest, TheShellComesFromTheSystemsStartupType)
{
    auto system = MakeSystem();
    GetInitStartupType(0).SetShell(nullptr);
    system->ToggleManualControl();  // no shell: nothing is posted
    EXPECT_TRUE(shell.posted.empty());
    GetInitStartupType(0).SetShell(&shell);
    // Manual control starts off, and the toggle without a shell already turned it on. This one
    // turns it off and posts nothing; the next turns it on again and posts 4001, hence one entry
    // after two toggles.
    system->ToggleManualControl();
    system->ToggleManualControl();
    EXPECT_EQ(shell.posted, (std::vector<unsigned>{4001}));
}

}  // namespace

TEST_F(InstrumentSystemBaseTest, ProblemDiagnosticRunsOverTheUnitsDetails)
{
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    // Without details (no file subsystem to keep them) the command does nothing.
    ASSERT_TRUE(shell.Choose(4021));
    EXPECT_EQ(shell.problemDiagnostics, 0);
    system->LoadDiagnosticData();
    ASSERT_NE(system->GetProblemDiagnosticData(), nullptr);
    shell.problemDiagnosticAnswer = true;
    ASSERT_TRUE(shell.Choose(4021));
    EXPECT_EQ(shell.problemDiagnostics, 1);
    system->DropDiagnosticData();
    EXPECT_EQ(system->GetProblemDiagnosticData(), nullptr);
}

// The service-test file commands: each offset reaches its command with the analyser's
// instrument kind; a second registration adds nothing.
TEST_F(InstrumentSystemBaseTest, TheServiceCommandsReachTheirFileCommandsAndRegisterOnce)
{
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    // Counted after the menu is added, so the difference of six belongs to the service commands
    // alone.
    const std::size_t menuHandlers = shell.handlers.size();
    system->RegisterServiceCommands();
    EXPECT_TRUE(system->AreServiceCommandsRegistered());
    EXPECT_EQ(shell.handlers.size(), menuHandlers + 6);
    system->RegisterServiceCommands();
    EXPECT_EQ(shell.handlers.size(), menuHandlers + 6);
    // The order matters for the list below: 4006 and 4008 both show, 4009 prints, 4010 lists and
    // 4019 opens the reports.
    for (unsigned id : {4006u, 4008u, 4009u, 4010u, 4019u}) EXPECT_TRUE(shell.Choose(id)) << id;
    EXPECT_EQ(shell.serviceFileCommands,
              (std::vector<std::string>{"show 0", "show 0", "print 0", "list 0", "reports 0"}));
    system->RemoveMenu(1);
}

// Offsets 6, 8, 9 and 10 are enabled only in service mode for an unrestricted user.
TEST_F(InstrumentSystemBaseTest, TheServiceCommandsNeedServiceModeAndAnUnrestrictedUser)
{
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    shell.ShowMenu();
    // Looks the id up with count, because the index operator would insert the missing entry and
    // spoil the check.
    EXPECT_EQ(shell.enabled.count(4006), 0u) << "not registered: not touched";
    system->RegisterServiceCommands();
    // All four combinations of the two conditions; the commands are enabled in the last one alone.
    const struct {
        bool serviceMode;
        bool unrestricted;
    } cases[] = {{false, true}, {true, false}, {false, false}, {true, true}};
    for (const auto& c : cases) {
        shell.serviceMode = c.serviceMode;
        shell.unrestricted = c.unrestricted;
        // Emptied so that a value from the row before cannot stand in for one that this ShowMenu
        // should set.
        shell.enabled.clear();
        shell.ShowMenu();
        for (unsigned id : {4006u, 4008u, 4009u, 4010u})
            EXPECT_EQ(shell.enabled[id], c.serviceMode && c.unrestricted) << id << " " << c.serviceMode;
        EXPECT_EQ(shell.enabled.count(4019), 0u) << "open reports always answers";
    }
    shell.serviceMode = false;
    shell.unrestricted = true;
    system->RemoveMenu(1);
}

// RemoveMenu on a system without service commands removes only the menu's own handlers;
// with them it removes those too.
TEST_F(InstrumentSystemBaseTest, RemovingTheMenuTakesOffTheServiceCommandsOnlyWhenRegistered)
{
    // Its address serves as the identity of a second listener, so the test can tell whether
    // removing the system's handlers touches those of others.
    const char other = 0;
    shell.AddMenuCommandHandler(&other, 5000, [] { return 1; });
    auto system = MakeSystem();
    system->AddMenu(1, 1, 1020);
    shell.removals.clear();
    system->RemoveMenu(1);
    // One removal, made under the system's address; without service commands there is no second
    // one to ask for.
    EXPECT_EQ(shell.removals, std::vector<const void*>{system.get()});
    EXPECT_EQ(shell.HandlerCount(system.get()), 0u);
    EXPECT_EQ(shell.HandlerCount(&other), 1u);

    system->AddMenu(1, 1, 1020);
    system->RegisterServiceCommands();
    shell.removals.clear();
    system->RemoveMenu(1);
    EXPECT_EQ(shell.removals.size(), 2u);
    EXPECT_FALSE(system->AreServiceCommandsRegistered());
    EXPECT_EQ(shell.handlers.size(), 1u) << "only the other listener's handler is left";
    // No handler is left for this id, so the shell has nothing to run.
    EXPECT_FALSE(shell.Choose(4010));
}

// Each service-test controller comes from the window side; the kind-3 one is kept as the
// scheduled-diagnostic controller, and the first one registers the service commands.
TEST_F(InstrumentSystemBaseTest, AServiceTestControllerRegistersTheServiceCommands)
{
    auto system = MakeSystem();
    system->AddServiceTestController(2, {}, nullptr);
    EXPECT_TRUE(system->AreServiceCommandsRegistered());
    // The commands are registered by now; the second controller is still requested from the window
    // side.
    system->AddServiceTestController(3, {}, nullptr);
    ASSERT_EQ(shell.serviceControllers.size(), 2u);
    EXPECT_EQ(shell.serviceControllers[0].kind, 2);
    EXPECT_EQ(shell.serviceControllers[1].kind, 3);
    EXPECT_EQ(system->GetSchedDiagController(), nullptr) << "the window side made none";
    // No menu was added in this test, so the service commands are taken off directly, while the
    // system they call still exists.
    system->UnregisterServiceCommands();
}

}  // namespace VESTRA_TEST_FILE
