/*
 * Checks what a unit's configuration takes from its settings section, how it names its files, and
 * what it passes on to holders and notifies. It also covers the helpers that parse addresses, pick
 * a free one and find sibling settings files. Most tests write keys into a section first, then
 * construct a configuration for that unit and compare its answers. The sections belong to the
 * program-wide settings, which is why the fixture empties them around each test. Configurations
 * that take holders are made as shared_ptr, as the holders share ownership.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/config/InstConfigData.h"
#include "instrument/config/InstrumentAddress.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/ProgramFolder.h"
#include "platform/Registry.h"
#include "tests/support/TempFolder.h"

namespace VESTRA_TEST_FILE {

namespace {

// Each test starts with empty unit sections in the program's settings file.
class InstConfigBaseTest : public ::testing::Test {
protected:
    // Emptied before as well as after each test, since tests outside this fixture write to the
    // same settings.
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }

    // Static and without side effects beyond these four sections, so that loops can call it
    // between cases. A test that uses another unit has to add its section here.
    static void Clear()
    {
        for (const char16_t* section : {u"Unit 1", u"Unit 2", u"Dravel 1", u"Diagnostic Unit"})
            GetProgramSettings().ClearSection(section);
    }
    static void Set(const char16_t* section, const char16_t* key, const char16_t* value)
    {
        GetProgramSettings().WriteString(CStr(section), CStr(key), CStr(value));
    }
    static CStr Get(const char16_t* section, const char16_t* key)
    {
        CStr out;
        GetProgramSettings().GetString(CStr(section), CStr(key), out, 80, u"<none>");
        return out;
    }
};

// A second kind of unit built straight on the base class, with its own folder name, section
// pattern and first menu number. It shows which results come from these constructor arguments and
// which belong to CInstConfig4810.
class StationConfig : public CInstConfigBase {
public:
    explicit StationConfig(std::uint16_t unit) : CInstConfigBase(unit, u"Dravel", u"Dravel %d", 3100) {}
    bool IsDegasStation() const override { return true; }
};

// Writes the dialog and busy calls into one list, so their order relative to each other can be
// checked. The dialog pointer is not touched, which lets the test pass null.
class RecordingHolder : public CInstConfigData {
public:
    using CInstConfigData::CInstConfigData;
    void AddToConfigDialog(CMessageFormDlg*) override { calls.push_back("add"); }
    void CancelConfigDialog() override { calls.push_back("cancel"); }
    void ApplyConfigDialog() override { calls.push_back("apply"); }
    void OnConfigBusy(bool busy) override { calls.push_back(busy ? "busy" : "free"); }
    std::vector<std::string> calls;
};

// Needs no Attach: constructing it with a configuration is enough to be told of state changes, and
// destroying it ends that.
class RecordingNotify : public CInstConfigNotify {
public:
    using CInstConfigNotify::CInstConfigNotify;
    void OnConfigState(short state) override { states.push_back(state); }
    std::vector<short> states;
};

// generic_string gives forward slashes on every platform, the form in which the configuration's
// paths are compared.
CStr HardwarePath(const char* name)
{
    return CStr::FromUtf8((platform::ProgramFolder() / "Hardware" / name).generic_string());
}

}  // namespace

TEST_F(InstConfigBaseTest, DemoUnitsBySerialOrAddress)
{
    struct Case { const char16_t* serial; const char16_t* address; bool demo; };
    // A serial number makes a demo unit when it begins with DEM in upper or lower case: "DE" is
    // too short, and "XDEM1" has it in the wrong place. The address DEMO does the same whatever
    // the serial number says, and an empty address does not.
    const Case cases[] = {
        {u"DEM0001", u"192.168.1.20", true},
        {u"dem", u"192.168.1.20", true},
        {u"DeM77", u"", true},
        {u"DE", u"192.168.1.20", false},
        {u"XDEM1", u"192.168.1.20", false},
        {u"1234", u"DEMO", true},
        {u"1234", u"demo", true},
        {u"1234", u"DE", false},
        {u"1234", u"", false},
    };
    for (const Case& c : cases) {
        Set(u"Unit 1", u"Serial", c.serial);
        Set(u"Unit 1", u"TCPAddr", c.address);
        // A new configuration for each case, made after both keys are written. Each case
        // overwrites both, so nothing is carried over from the one before.
        const CInstConfig4810 config(1);
        EXPECT_EQ(config.IsDemo(), c.demo) << CStr(c.serial).ToUtf8() << " " << CStr(c.address).ToUtf8();
        // A demo unit's calibration counts as valid.
        EXPECT_EQ(config.IsCalibrationValid(), c.demo);
    }
}

TEST_F(InstConfigBaseTest, TheServiceUnitReadsNothing)
{
    // Written so that the test can fail: if the section were read, "ignored" would appear as the
    // serial number and in the file names.
    Set(u"Diagnostic Unit", u"Serial", u"ignored");
    const CInstConfig4810 service(CInstConfigBase::kServiceUnit);
    EXPECT_EQ(service.GetSectionName(), CStr(u"Diagnostic Unit"));
    EXPECT_EQ(service.GetSerial(), CStr(u"service"));
    EXPECT_EQ(service.GetScheduleFile().GetFullPath(), HardwarePath("service.sst"));
    EXPECT_EQ(service.GetCalibrationFile().GetFullPath(), HardwarePath("calservice.dat"));
    // The calibration directory falls back to the hardware folder, as no setting names another
    // one.
    EXPECT_EQ(service.GetCalibrationDirectory().GetLocation(), service.GetHardwareFolder().GetLocation());
    EXPECT_FALSE(service.IsDemo());
}

TEST_F(InstConfigBaseTest, IdentityAndFilesFromTheUnitsSection)
{
    Set(u"Unit 2", u"Serial", u"4850-17");
    Set(u"Unit 2", u"Model", u"4850");
    Set(u"Unit 2", u"Port", u"COM3");
    Set(u"Unit 2", u"XAPIToken", u"tok");
    const CInstConfig4810 config(2);
    EXPECT_EQ(config.GetUnitNumber(), 2);
    EXPECT_EQ(config.GetSectionName(), CStr(u"Unit 2"));
    EXPECT_EQ(config.GetSerial(), CStr(u"4850-17"));
    EXPECT_EQ(config.GetModel(), CStr(u"4850"));
    EXPECT_EQ(config.GetPort(), CStr(u"COM3"));
    EXPECT_EQ(config.GetApiToken(), CStr(u"tok"));
    EXPECT_EQ(config.GetScheduleFile().GetFullPath(), HardwarePath("4850-17.sst"));
    EXPECT_EQ(config.GetConfigFile().GetFullPath(), HardwarePath("4850-17.cfg"));
    EXPECT_EQ(config.GetSchedDiagFile().GetFullPath(), HardwarePath("scheddiagtests4850-17.dat"));
    EXPECT_EQ(config.GetProbDiagFile().GetFullPath(), HardwarePath("probdiag4850-17.dat"));
    EXPECT_EQ(config.GetCalibrationFile().GetFullPath(), HardwarePath("cal4850-17.dat"));
    EXPECT_EQ(config.GetInfoFile().GetFullPath(), HardwarePath("info4850-17.dat"));
    // The firmware file is the exception: its name doesn't contain the serial number, so units of
    // this kind share it.
    EXPECT_EQ(config.GetFirmwareFile().GetFullPath(), HardwarePath("vestra.BIN"));
    // The event log's view of the unit.
    const NInstLog::CUnitConfig& unit = config;
    EXPECT_EQ(unit.GetSerial(), CStr(u"4850-17"));
    EXPECT_EQ(unit.GetDirectorySpec().GetLocation(), config.GetHardwareFolder().GetLocation());
    EXPECT_EQ(unit.ReadSetting(u"Model", u"x"), CStr(u"4850"));
    // A key that isn't in the section gives the caller's default.
    EXPECT_EQ(unit.ReadSetting(u"Missing", u"x"), CStr(u"x"));
}

TEST_F(InstConfigBaseTest, CommandBlocksOfTheUnits)
{
    const CInstConfig4810 analyser(2);
    // Each unit has a block of 100 command numbers and its configure command is the fourth in it:
    // unit 2 starts at 4100 and gets 4103, unit 1 gets 4003.
    EXPECT_EQ(analyser.GetMenuBase(), 4100);
    EXPECT_EQ(analyser.GetConfigureCommand(), 4103);
    EXPECT_EQ(CInstConfig4810(1).GetConfigureCommand(), 4003);
    const StationConfig station(1);
    // Unit 1 starts exactly at the 3100 given to the constructor, so the offset counts from unit 1
    // and not from 0.
    EXPECT_EQ(station.GetMenuBase(), 3100);
    EXPECT_EQ(station.GetConfigureCommand(), 3103);
    EXPECT_TRUE(station.IsDegasStation());
    EXPECT_FALSE(analyser.IsDegasStation());
    // A folder location ends in a slash, which the path operator doesn't append, so it is added by
    // hand.
    EXPECT_EQ(station.GetHardwareFolder().GetLocation(),
              CStr::FromUtf8((platform::ProgramFolder() / "Dravel").generic_string() + "/"));
    // For the station the firmware file takes its name from the folder, here Dravel.
    EXPECT_EQ(station.GetFirmwareFile().GetFullPath(),
              CStr::FromUtf8((platform::ProgramFolder() / "Dravel" / "Dravel.BIN").generic_string()));
}

TEST_F(InstConfigBaseTest, WindowColours)
{
    struct Case { const char16_t* text; bool present; std::uint32_t back; };
    // Red is in the low byte, then green, then blue, and white is the starting value. "10 20"
    // leaves blue at 255. Each number is cut to 8 bits: 300 - 256 = 44, and -1 becomes 255. A
    // number too large to read ends the reading like a word does, so all three parts stay white.
    const Case cases[] = {
        {u"10 20 30", true, 10u | (20u << 8) | (30u << 16)},
        {u"10 20", true, 10u | (20u << 8) | (255u << 16)},
        {u"", false, 0xFFFFFFu},
        {u"abc 20 30", true, 0xFFFFFFu},  // reading stops at the first number it cannot read
        {u"300 -1 5", true, 44u | (255u << 8) | (5u << 16)},
        {u"99999999999999999999 1 1", true, 0xFFFFFFu},
    };
    for (const Case& c : cases) {
        // Needed for the case without a key, which would otherwise find the text of the case
        // before it.
        Clear();
        if (c.present)
            Set(u"Unit 1", u"BackColor", c.text);
        const CInstConfig4810 config(1);
        EXPECT_EQ(config.GetBackColor(), c.back) << CStr(c.text).ToUtf8();
        // The text colour is black by default and is not affected by the background setting.
        EXPECT_EQ(config.GetForeColor(), 0u);
    }
    Set(u"Unit 1", u"ForeColor", u"1 2 3");
    EXPECT_EQ(CInstConfig4810(1).GetForeColor(), 1u | (2u << 8) | (3u << 16));
}

TEST_F(InstConfigBaseTest, SessionIdIsComparedAndRewritten)
{
    struct Case { const char16_t* stored; unsigned reported; bool changed; const char16_t* after; };
    // The stored text is read as a number, with 0 for a missing or unreadable one, and compared
    // with the reported id. Thus "abc" against 0 counts as unchanged and against 5 as changed.
    // Either way the reported id is written back, so "abc" becomes "0" even without a change.
    const Case cases[] = {
        {u"12", 12, false, u"12"},
        {u"abc", 0, false, u"0"},
        {u"abc", 5, true, u"5"},
        {nullptr, 0, false, u"0"},
        {u"12", 4294967295u, true, u"4294967295"},
        {u"99999999999", 0, false, u"0"},  // too large for 32 bits: no number, so 0
    };
    for (const Case& c : cases) {
        Clear();
        // A null entry leaves the key out altogether, as on a unit's first start.
        if (c.stored)
            Set(u"Unit 1", u"SessionID", c.stored);
        CInstConfig4810 config(1);
        config.CheckSessionID(c.reported);
        EXPECT_EQ(config.IsSessionChanged(), c.changed) << c.reported;
        EXPECT_EQ(Get(u"Unit 1", u"SessionID"), CStr(c.after));
    }
}

TEST_F(InstConfigBaseTest, ReadSettingTakesTheDefaultForAnEmptyText)
{
    Set(u"Unit 1", u"Empty", u"");
    Set(u"Unit 1", u"Long", std::u16string(100, u'x').c_str());
    const CInstConfig4810 config(1);
    CStr out;
    config.ReadSetting(u"Empty", out, u"6");
    EXPECT_EQ(out, CStr(u"6"));
    // The last argument accepts an empty text as a valid value instead of replacing it with the
    // default. The null file means the program's own settings.
    config.ReadSetting(u"Empty", out, u"6", nullptr, true);
    EXPECT_TRUE(out.IsEmpty());
    config.ReadSetting(u"Long", out, u"");
    // The 100 characters written above come back cut to 79.
    EXPECT_EQ(out.GetLength(), 79);

    TempFolder folder;
    // The key exists in this file but not in the program's settings, so the answer 3 proves which
    // file was read; otherwise the default 6 would come back.
    CIniFile other(CFileSpec(CStr::FromUtf8((folder / "other.ini").string())));
    other.WriteString(CStr(u"Unit 1"), CStr(u"DemoNumPorts"), CStr(u"3"));
    config.ReadSetting(u"DemoNumPorts", out, u"6", &other);
    EXPECT_EQ(out, CStr(u"3"));
    // Written through a temporary object because config is const. The value is read back from the
    // settings themselves, not from the configuration.
    CInstConfig4810(1).WriteSetting(u"DemoHas100mT", u"1");
    EXPECT_EQ(Get(u"Unit 1", u"DemoHas100mT"), CStr(u"1"));
}

TEST_F(InstConfigBaseTest, HoldersNotifiesStateAndBusy)
{
    auto config = std::make_shared<CInstConfigBase>(1, CStr(), u"Unit %d", 0);
    RecordingHolder first(config);
    RecordingHolder second(config);
    first.Attach();
    second.Attach();
    config->AddHolder(&first);  // already there: nothing changes
    // Reaches the holders as AddToConfigDialog, which is the "add" in the expected list.
    config->FillConfigDialog(nullptr);
    config->ApplyConfigDialog();
    config->CancelConfigDialog();
    config->SetBusy();
    EXPECT_TRUE(config->IsBusy());
    config->ClearBusy();
    config->ClearBusy();  // not busy: nobody is told
    EXPECT_FALSE(config->IsBusy());
    config->SetManualEnabled(true);
    EXPECT_TRUE(config->IsManualEnabled());
    // Both holders hear the same calls in the same order. The second AddHolder for the first one
    // has left no double entry, or each of its calls would appear twice.
    const std::vector<std::string> expected = {"add", "apply", "cancel", "busy", "free", "free"};
    EXPECT_EQ(first.calls, expected);
    EXPECT_EQ(second.calls, expected);
    {
        RecordingHolder gone(config);
        gone.Attach();
    }
    config->SetBusy();  // the destroyed holder left the list
    EXPECT_EQ(first.calls.back(), "busy");

    RecordingNotify a(config);
    {
        RecordingNotify b(config);
        config->SetState(3);
        EXPECT_EQ(b.states, std::vector<short>{3});
    }
    config->SetState(-2);
    // The second value reached the remaining notify after the other had been destroyed, so the
    // destructor must take it off the list.
    EXPECT_EQ(a.states, (std::vector<short>{3, -2}));
    EXPECT_EQ(config->GetState(), -2);
    // The holders keep the configuration alive.
    std::weak_ptr<CInstConfigBase> weak = config;
    // Drops the test's own reference. The two holders are still alive, so the object has to be as
    // well.
    config.reset();
    EXPECT_FALSE(weak.expired());
}

TEST_F(InstConfigBaseTest, ConditionsAreFilledOnFirstUseAndKeepTheirFirstValue)
{
    CInstConfigBase config(1, CStr(), u"Unit %d", 0);
    // The base class enters no conditions of its own; the eight of an analyser come from
    // CInstConfig4810.
    EXPECT_TRUE(config.GetConditions().empty());
    config.SetCondition(4, 1);
    // Ignored because number 4 already has a value: an entry is added but not overwritten. Code
    // that wants to decide a condition must therefore set it first.
    config.SetCondition(4, 0);
    EXPECT_EQ(config.GetConditions().at(4), 1);
}

TEST_F(InstConfigBaseTest, TitleOfTheUnit)
{
    Set(u"Unit 1", u"Serial", u"S9");
    Set(u"Unit 1", u"Model", u"4850");
    CInstConfig4810 config(1);
    // The expected title is built from the same loaded format, so the check holds whatever the
    // wording of text 1991 is.
    EXPECT_EQ(config.GetTitle(), CStr(LoadFormat(1991) % 1 % CStr(u"S9")));
    config.SetTitleWithModel(true);
    config.SetDescription(u"left");
    // With the model switched on another format is used, taking unit number, model and serial
    // number in that order. The description follows after a dash.
    EXPECT_EQ(config.GetTitle(), CStr(LoadFormat(3359) % 1 % CStr(u"4850") % CStr(u"S9")) + u" - left");
    // The service unit appears in its title as number 0.
    EXPECT_EQ(CInstConfig4810(CInstConfigBase::kServiceUnit).GetTitle(), CStr(LoadFormat(1991) % 0 % CStr(u"service")));
}

TEST(InstrumentAddressTest, ParseIPv4)
{
    struct Case { const char16_t* text; bool ok; std::uint32_t address; };
    const Case cases[] = {
        {u"10.0.0.1", true, 0x0A000001u},
        {u"1.2.3", false, 0},
        {u"1.2.3.300", true, 0x0102042Cu},
        {u"192.168.10.5", true, 0xC0A80A05u},
        {u"+1.2.3.4", true, 0x01020304u},
        {u"1.2.3.-1", true, 0x010202FFu},
        {u"1.2.3.4.5", false, 0},
        {u"1..3.4", false, 0},
        {u"1.2.3.x", false, 0},
        {u"1.2.3.4 ", false, 0},
        {u"", false, 0},
        {u"1.2.3.99999999999", false, 0},  // too large for 32 bits
        {u"1.2.3.4294967295", true, 0x010202FFu},  // computed in 32 bits, as -1
    };
    for (const Case& c : cases) {
        // 77 is a marker: after a failed parse it must still be there, as the output is written on
        // success alone.
        std::uint32_t address = 77;
        EXPECT_EQ(ParseIPv4(c.text, address), c.ok) << CStr(c.text).ToUtf8();
        EXPECT_EQ(address, c.ok ? c.address : 77u) << CStr(c.text).ToUtf8();
    }
    // The carried address from the table above, written out in its normal form.
    EXPECT_EQ(FormatIPv4(0x0102042Cu), CStr(u"1.2.4.44"));
    EXPECT_EQ(FormatIPv4(0xFFFFFFFFu), CStr(u"255.255.255.255"));
}

TEST(InstrumentAddressTest, FindFreeInstrumentAddressSkipsThoseInUse)
{
    TempFolder folder;
    const CFileSpec file(CStr::FromUtf8((folder / "sibling.ini").string()));
    CIniFile sibling(file);
    // This address, PCIP, counts as used just like those of the units.
    sibling.WriteString(CIniFile::Private, u"PCIP", u"192.168.10.2");
    sibling.WriteInt(CIniFile::Private, u"Units", 1);
    sibling.WriteString(CStr(u"Unit 1"), CStr(u"TCPAddr"), CStr(u"192.168.10.3"));
    sibling.WriteString(CStr(u"Unit 2"), CStr(u"TCPAddr"), CStr(u"192.168.10.4"));  // beyond "Units"
    sibling.WriteString(CStr(u"Dravel 1"), CStr(u"TCPAddr"), CStr(u"192.168.10.4"));
    // The two pointers mark a range of files, here a single one. Numbers are tried from 2 upwards:
    // .2 is PCIP and .3 is Unit 1. Unit 2 lies beyond the count of 1 and Dravel 1 is not asked
    // for, so .4 is free.
    EXPECT_EQ(FindFreeInstrumentAddress(&file, &file + 1, u"192.168.10.5"), CStr(u"192.168.10.4"));
    // The last argument brings Dravel 1 in, so .4 is taken as well. The next number is the given
    // address itself, which is not treated as used.
    EXPECT_EQ(FindFreeInstrumentAddress(&file, &file + 1, u"192.168.10.5", 1), CStr(u"192.168.10.5"));
    // An empty range means nothing is in use, and the search still begins at 2 rather than 1.
    EXPECT_EQ(FindFreeInstrumentAddress(nullptr, nullptr, u"10.1.1.1"), CStr(u"10.1.1.2"));
    // Without a readable address there is no network part to search in, and the answer is an empty
    // text.
    EXPECT_TRUE(FindFreeInstrumentAddress(&file, &file + 1, u"not an address").IsEmpty());

    // A damaged settings file and a count out of range read as nothing used.
    const CFileSpec damaged(CStr::FromUtf8((folder / "damaged.ini").string()));
    std::ofstream(folder / "damaged.ini") << "[private\nUnits=99999999999999\n\x01\x02[Unit 1]\nTCPAddr=1.2.3.2\n";
    EXPECT_EQ(FindFreeInstrumentAddress(&damaged, &damaged + 1, u"1.2.3.9"), CStr(u"1.2.3.2"));
    const CFileSpec missing(CStr::FromUtf8((folder / "missing.ini").string()));
    EXPECT_EQ(FindFreeInstrumentAddress(&missing, &missing + 1, u"1.2.3.9"), CStr(u"1.2.3.2"));
}

TEST(InstrumentAddressTest, SiblingSettingsFilesFromTheRegistry)
{
    using platform::RegistryRoot;
    TempFolder folder;
    // The settings file is looked for beside the registered program under the same name. No
    // gone.ini is created, so the entry "Gone" must drop out.
    std::ofstream(folder / "first.ini") << "[private]\n";
    std::ofstream(folder / "second.ini") << "[private]\n";
    const std::u16string base = CStr::FromUtf8(folder.Path().string()).Text();
    platform::WriteRegistryString(RegistryRoot::ClassesRoot, u"Tolvane\\First\\path", u"", base + u"/first.exe");
    platform::WriteRegistryString(RegistryRoot::ClassesRoot, u"Tolvane\\Gone\\path", u"", base + u"/gone.exe");
    SSiblingSettingsFiles found = FindSiblingSettingsFiles();
    // The result can be marked as not valid and still list files: the entry under the classes root
    // is found regardless.
    EXPECT_FALSE(found.valid);  // no local-machine key
    ASSERT_EQ(found.files.size(), 1u);
    EXPECT_EQ(found.files[0].GetName(), CStr(u"first"));

    platform::WriteRegistryString(RegistryRoot::LocalMachine, u"SOFTWARE\\Tolvane\\Second", u"App", u"second.exe");
    platform::WriteRegistryString(RegistryRoot::LocalMachine, u"SOFTWARE\\Tolvane\\Second", u"Path", base);
    // An entry with a program but no folder can't lead to a file and must not add one.
    platform::WriteRegistryString(RegistryRoot::LocalMachine, u"SOFTWARE\\Tolvane\\NoPath", u"App", u"x.exe");
    found = FindSiblingSettingsFiles();
    EXPECT_TRUE(found.valid);
    // ASSERT, because the next line reads the second element. Files from the classes root come
    // first and those from the local-machine key after them.
    ASSERT_EQ(found.files.size(), 2u);
    EXPECT_EQ(found.files[1].GetName(), CStr(u"second"));
    // The keys are not tied to the life of the test, so they are removed here to keep them out of
    // later searches.
    platform::DeleteRegistryKey(RegistryRoot::ClassesRoot, u"Tolvane");
    platform::DeleteRegistryKey(RegistryRoot::LocalMachine, u"SOFTWARE\\Tolvane");
}

namespace {

// A log that writes down the events written into it.
class RecordingLog : public NInstLog::CInstLogBase {
public:
    void WriteEventValues(const NInstLog::EventDescPtr&, const CTimeStamp&, const std::vector<std::uint64_t>&,
                          bool) override {}
    void WriteEvent(int category, const CTimeStamp&, const CStr& text, bool) override
    {
        events.push_back({category, text});
    }
    NInstLog::IteratorPtr CreateIterator(int, const NInstLog::SEventFilter&) override { return {}; }
    void GetEventDescs(std::vector<NInstLog::EventDescPtr>&) const override {}
    void AddObserver(NInstLog::CObserver*) override {}
    void RemoveObserver(NInstLog::CObserver*) override {}

    std::vector<std::pair<int, CStr>> events;

protected:
    std::shared_ptr<NInstLog::CConfig> GetConfig() const override { return {}; }
};

}  // namespace

TEST_F(InstConfigBaseTest, AnUncalibratedRealUnitLogsACalibrationEvent)
{
    struct Case { const char16_t* serial; bool calibrated; bool logged; };
    const Case cases[] = {
        {u"4850-1", false, true},
        {u"4850-1", true, false},
        {u"DEM01", false, false},  // a demo unit needs no calibration
    };
    for (const Case& c : cases) {
        Set(u"Unit 1", u"Serial", c.serial);
        const CInstConfig4810 config(1);
        // A new log for each case, so the count below belongs to that case alone.
        RecordingLog log;
        config.LogCalibrationNotice(&log, c.calibrated);
        // ASSERT, as the first event is read below; continuing with an empty list would index past
        // its end.
        ASSERT_EQ(log.events.size(), c.logged ? 1u : 0u) << CStr(c.serial).ToUtf8();
        if (c.logged) {
            EXPECT_EQ(log.events[0].first, NInstLog::CategoryCalibration);
            EXPECT_EQ(log.events[0].second, CStr(1422u));
        }
        config.LogCalibrationNotice(nullptr, c.calibrated);  // without a log: the notice only
    }
}

// A unit whose "Serial" is empty or missing names its files after its section, the same
// at every start; a file named only ".sst" is never found again, so the schedule, the
// log positions and the run state would be lost.
TEST_F(InstConfigBaseTest, AUnitWithoutASerialNumberNamesItsFilesAfterItsSection)
{
    // Both ways of having no serial number are tried: a key with an empty text, then a section
    // without any keys.
    for (const bool present : {true, false}) {
        if (present)
            Set(u"Unit 2", u"Serial", u"");
        else
            GetProgramSettings().ClearSection(u"Unit 2");
        SCOPED_TRACE(present ? "empty" : "missing");
        const CInstConfig4810 first(2);
        // The serial number itself stays empty. The section name replaces it just in the file
        // stem, so callers can still see that none was entered.
        EXPECT_EQ(first.GetSerial(), CStr());
        EXPECT_EQ(first.GetScheduleFile().GetFullPath(), HardwarePath("Unit 2.sst"));
        EXPECT_EQ(first.GetConfigFile().GetFullPath(), HardwarePath("Unit 2.cfg"));
        EXPECT_EQ(first.GetSchedDiagFile().GetFullPath(), HardwarePath("scheddiagtestsUnit 2.dat"));
        EXPECT_EQ(first.GetProbDiagFile().GetFullPath(), HardwarePath("probdiagUnit 2.dat"));
        EXPECT_EQ(first.GetCalibrationFile().GetFullPath(), HardwarePath("calUnit 2.dat"));
        const NInstLog::CUnitConfig& unit = first;
        // The event log gets the replacement through GetFileStem, while its GetSerial remains
        // empty like the configuration's.
        EXPECT_EQ(unit.GetFileStem(), CStr(u"Unit 2"));
        EXPECT_EQ(unit.GetSerial(), CStr());
        // The next start finds the same files.
        const CInstConfig4810 again(2);
        EXPECT_EQ(again.GetScheduleFile(), first.GetScheduleFile());
    }
    // A serial number names the files as before, quietly.
    Set(u"Unit 2", u"Serial", u"4850-17");
    EXPECT_EQ(CInstConfig4810(2).GetFileStem(), CStr(u"4850-17"));
}

}  // namespace VESTRA_TEST_FILE
