// A unit's start-up that meets a question or runs out of time: a question of the unit's
// building (its damaged diagnostics) left open past the start-up's time-out leaves a whole,
// running unit and one question; a start-up that times out before every channel answered
// takes the instrument it made with it, and nothing reaches it afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <string>

#include "core/files/FileSpec.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/channels/CommManual.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstInit4810.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/degas/DegasBase.h"
#include "operation/degas/DegasSampleArray.h"
#include "operation/evac/AnalysisEvacRecord.h"
#include "scripts/confmon/WizConfMonKindRecord.h"
#include "scripts/confmon/WizConfMonRecord.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "storage/sections/CoordSubset.h"
#include "service/diagnostics/DiagData4810.h"
#include "service/diagnostics/DiagItems.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/instrument/system/InstInit4810Fixture.h"
#include "tests/storage/subset/RawBlocks.h"

namespace VESTRA_TEST_FILE {

namespace {

using namespace systemtest;

// The degas ports' record as the degas system stores it: version 1, the ports' samples.
class CDegasPortsRecord : public CCoordSubset {
public:
    static constexpr int kCodeMode = 10;
    CDegasPortsRecord(Hub* hub, const CFileSpec& file) : CCoordSubset(hub, file, kCodeMode, 0) {}
    std::uint16_t GetBlockId() const override { return CDegasBase::kBlockId; }
    std::uint8_t GetVersion() const override { return CDegasBase::kRecordVersion; }
    void SetDefaults() override { m_samples.SetDefaults(); }
    std::size_t GetStoredSize() const override { return m_samples.GetStoredSize() + 1; }
    std::uint16_t ReadBody(std::istream& in) override { return m_samples.Read(in); }
    std::uint16_t WriteBody(std::ostream& out) const override { return m_samples.Write(out); }

private:
    CDegasSampleArray m_samples{nullptr, nullptr};
};

class UnitStartupQuestionTest : public InstInit4810Fixture {
protected:
    UnitStartupQuestionTest()
    {
        hardware = std::filesystem::path(CInstConfig4810(1).GetScheduleFile().GetLocation().ToUtf8());
        std::filesystem::create_directories(hardware);
        for (const auto& entry : std::filesystem::directory_iterator(hardware)) before.insert(entry.path());
        files = std::make_unique<CFileSubsystem>(CStr(u"4850"), GetProgramSettingsFile(), GetProgramSettingsFile());
        files->BuildDirectoryInfoTable();
        SetFileSubsystem(files.get());
        // The file layer's words about folders the test's program folder lacks.
        messages.record->shown.clear();
    }
    ~UnitStartupQuestionTest() override
    {
        ShutdownAllInstruments();
        SetFileSubsystem(nullptr);
        files.reset();
        // What the unit's start wrote into the hardware folder (its file, its logs) goes.
        std::vector<std::filesystem::path> made;
        for (const auto& entry : std::filesystem::directory_iterator(hardware))
            if (!before.count(entry.path())) made.push_back(entry.path());
        for (const auto& path : made) std::filesystem::remove_all(path);
    }

    // Starts unit 1 with the start's questions answered `answer`, and waits for it to be ready.
    CInstInit4810* StartAnswering(int answer)
    {
        messages.record->shown.clear();
        messages.record->answer = answer;
        CInstInit4810* unit = StartUnit();
        if (unit != nullptr) {
            AnswerOperation(*unit);
            Run(60000, [this] { return Ready(); });
        }
        return unit;
    }

    // Starts unit 1 answering `answer`: it is ready, and one question was asked, beginning
    // with `start`.
    void StartAskedOnce(int answer, const std::string& start, CInstInit4810*& unit)
    {
        unit = StartAnswering(answer);
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(Ready());
        ASSERT_EQ(messages.record->shown.size(), 1u);
        EXPECT_EQ(messages.record->shown[0].find(start), 0u) << messages.record->shown[0];
    }

    std::string ScheduleBytes() const
    {
        std::ifstream in(schedule, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    // The unit counts an analysis and says nothing more, and its file stays `kept` while the
    // unit runs and after it has shut down.
    void ExpectTheUnitCountsAndKeeps(CInstrumentSystem4810& system, const std::string& kept)
    {
        system.GetDiagData()->RecordAnalysisStart();
        Run(10000);
        EXPECT_EQ(messages.record->shown.size(), 1u);
        EXPECT_EQ(ScheduleBytes(), kept);
        ShutdownAllInstruments();
        EXPECT_EQ(ScheduleBytes(), kept);
    }

    // The unit started over a damaged file has its diagnostics and both log monitors, and
    // counts and keeps as above.
    void ExpectTheUnitWholeCountsAndKeeps(CInstInit4810& unit, const std::string& kept)
    {
        CInstrumentSystem4810* system = unit.GetSystem();
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->GetDiagData(), nullptr);
        EXPECT_NE(system->GetLogMonitor(0), nullptr);
        EXPECT_NE(system->GetLogMonitor(1), nullptr);
        ExpectTheUnitCountsAndKeeps(*system, kept);
    }

    // The unit's file with its diagnostics block (started 7, completed 5) whose stored
    // length, 14 bytes after the tag, reads 300 where the directory says 429.
    void DamagedUnitFile()
    {
        schedule = CInstConfig4810(1).GetScheduleFile().GetFullPath().ToUtf8();
        std::filesystem::create_directories(schedule.parent_path());
        std::filesystem::remove(schedule);
        std::string block("\x01\x01\x07\x00\x00\x00\x05\x00\x00\x00", 10);
        block.resize(429, '\0');
        block[10] = '\x01';
        block[11] = '\x01';
        block[16] = '\x01';
        ASSERT_TRUE(test_support::WriteBlockBytes(CFileSpec(CStr::FromUtf8(schedule.string())), 1616, block));
        std::ifstream in(schedule, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        const std::size_t tag = bytes.find(std::string("SUBSET1616", 10));
        ASSERT_NE(tag, std::string::npos);
        ASSERT_EQ(bytes.substr(tag + 14, 4), std::string("\xAD\x01\x00\x00", 4));
        bytes.replace(tag + 14, 4, std::string("\x2C\x01\x00\x00", 4));
        std::ofstream(schedule, std::ios::binary | std::ios::trunc) << bytes;
    }

    std::filesystem::path hardware;
    std::set<std::filesystem::path> before;
    std::unique_ptr<CFileSubsystem> files;
    std::filesystem::path schedule;
};

// The user is away from the screen while the damaged diagnostics ask: the start-up's 90 s
// pass with the question open. The analyser had answered on every channel: the unit is
// built whole once the question is answered, and runs.
TEST_F(UnitStartupQuestionTest, AQuestionOpenPastTheTimeOutLeavesAWholeRunningUnit)
{
    DemoUnit(kSection);
    PlaceFirmware();
    DamagedUnitFile();
    messages.record->answer = CLogMessage::No;
    int open = 0;
    messages.record->whileShown = [&] {
        // The question's own loop lets the program run: two minutes of it.
        if (++open == 1) Run(120000);
    };
    CInstInit4810* unit = StartUnit();
    ASSERT_NE(unit, nullptr);
    AnswerOperation(*unit);
    Run(60000, [this] { return Ready(); });
    ASSERT_TRUE(Ready());
    EXPECT_EQ(open, 1);
    ASSERT_EQ(messages.record->shown.size(), 1u);
    EXPECT_NE(messages.record->shown[0].find("The diagnostics stored in "), std::string::npos)
        << messages.record->shown[0];
    EXPECT_NE(messages.record->shown[0].find("cannot be read"), std::string::npos) << messages.record->shown[0];
    EXPECT_TRUE(unit->IsFinished());
    EXPECT_FALSE(unit->IsTimerArmed());
    CInstrumentSystem4810* system = unit->GetSystem();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->GetInstrument(), nullptr);
    ASSERT_NE(system->GetDiagData(), nullptr);
    EXPECT_NE(system->GetLogMonitor(0), nullptr);
    EXPECT_NE(system->GetLogMonitor(1), nullptr);
    // Later, the unit still runs; nothing more was asked.
    Run(100000);
    EXPECT_TRUE(Ready());
    EXPECT_EQ(messages.record->shown.size(), 1u);
}

// A unit file that as a whole is no data file: the one question says what No means for
// every record the unit keeps there, and on No none of them is stored (the file keeps its
// bytes while the unit runs and after it ends), so nothing goes unsaid; a later start
// answered Yes makes the file anew, and the diagnostics and the log monitors store there.
TEST_F(UnitStartupQuestionTest, AnUnreadableUnitFileStoresNothingUntilAStartAnsweredYes)
{
    DemoUnit(kSection);
    PlaceFirmware();
    schedule = CInstConfig4810(1).GetScheduleFile().GetFullPath().ToUtf8();
    std::filesystem::create_directories(schedule.parent_path());
    std::string other;
    for (int i = 0; i < 256; ++i) other.push_back(static_cast<char>((i * 37 + 11) & 0xFF));
    std::ofstream(schedule, std::ios::binary | std::ios::trunc) << other;
    CInstInit4810* unit = StartAnswering(CLogMessage::No);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(Ready());
    ASSERT_EQ(messages.record->shown.size(), 1u);
    const std::string& question = messages.record->shown[0];
    EXPECT_NE(question.find("cannot be read; the diagnostics start from zero.\n\nReplace the file with a new one? "
                            "No leaves the file as it is and stores nothing in it until a start where you answer "
                            "Yes: until then the diagnostics, the last choices of the unit's analysis, evacuation "
                            "and service windows and the progress of a run under way are kept only until the "
                            "program ends, and a run under way is not taken up again when the program starts anew."),
              std::string::npos)
        << question;
    CInstrumentSystem4810* system = unit->GetSystem();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->GetDiagData(), nullptr);
    ASSERT_NE(system->GetLogMonitor(0), nullptr);
    EXPECT_NE(system->GetLogMonitor(1), nullptr);
    ExpectTheUnitCountsAndKeeps(*system, other);

    unit = StartAnswering(CLogMessage::Yes);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(Ready());
    EXPECT_EQ(messages.record->shown.size(), 1u);
    const CFileSpec spec(CStr::FromUtf8(schedule.string()));
    EXPECT_EQ(test_support::StoredBlockBytes(spec, CDiagData::kBlockId).size(), 429u);
    EXPECT_FALSE(test_support::StoredBlockBytes(spec, CInstrumentSystem4810::kFirstLogMonitorId).empty());
    EXPECT_FALSE(test_support::StoredBlockBytes(spec, CInstrumentSystem4810::kSecondLogMonitorId).empty());
}

// A unit file whose header is sound but whose directory is not (its block's stored length,
// 14 bytes after "SUBSET101", says 300 where the header says 14,508; or its entry count, after
// the record's version byte, says 5,000 of 1,410 entries where 2 are in use) is said once, by the start's one
// question, not also as error 1003 where the diagnostics, the log monitors and the unit's
// windows bind it. No keeps it byte for byte; a later start answered Yes makes it anew and
// the unit stores there.
TEST_F(UnitStartupQuestionTest, ADamagedDirectoryIsSaidOnceByTheStartsQuestion)
{
    DemoUnit(kSection);
    PlaceFirmware();
    schedule = CInstConfig4810(1).GetScheduleFile().GetFullPath().ToUtf8();
    const CFileSpec spec(CStr::FromUtf8(schedule.string()));
    const struct {
        const char* what;
        std::size_t at;  // after "SUBSET101"
        std::string was;
        std::string now;
    } cases[] = {{"the directory block's stored length", 14, std::string("\xAC\x38\x00\x00", 4),
                  std::string("\x2C\x01\x00\x00", 4)},
                 {"the directory's entry count", 19, std::string("\x02\x00", 2), std::string("\x88\x13", 2)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(schedule.parent_path());
        std::filesystem::remove(schedule);
        std::string block("\x01\x01\x07\x00\x00\x00\x05\x00\x00\x00", 10);
        block.resize(429, '\0');
        ASSERT_TRUE(test_support::WriteBlockBytes(spec, CDiagData::kBlockId, block));
        std::string damaged = ScheduleBytes();
        const std::size_t tag = damaged.find(std::string("SUBSET101\0\0\0", 12));
        ASSERT_EQ(tag, 32u);
        ASSERT_EQ(damaged.substr(tag + c.at, c.was.size()), c.was);
        damaged.replace(tag + c.at, c.now.size(), c.now);
        std::ofstream(schedule, std::ios::binary | std::ios::trunc) << damaged;

        CInstInit4810* unit = nullptr;
        ASSERT_NO_FATAL_FAILURE(StartAskedOnce(CLogMessage::No,
                                               "The file " + schedule.string() +
                                                   ", where this unit keeps its diagnostics and other records, "
                                                   "cannot be read; the diagnostics start from zero.\n\nReplace the "
                                                   "file with a new one? No leaves the file as it is",
                                               unit));
        ASSERT_NO_FATAL_FAILURE(ExpectTheUnitWholeCountsAndKeeps(*unit, damaged));

        ASSERT_NO_FATAL_FAILURE(StartAskedOnce(CLogMessage::Yes, "The file " + schedule.string(), unit));
        CInstrumentSystem4810* system = unit->GetSystem();
        ASSERT_NE(system, nullptr);
        ASSERT_NE(system->GetDiagData(), nullptr);
        // Made anew: nothing counted yet; then the unit counts an analysis, and it is stored.
        EXPECT_EQ(test_support::StoredBlockBytes(spec, CDiagData::kBlockId).substr(0, 6),
                  std::string("\x01\x01\x00\x00\x00\x00", 6));
        system->GetDiagData()->RecordAnalysisStart();
        const std::string stored = test_support::StoredBlockBytes(spec, CDiagData::kBlockId);
        EXPECT_EQ(stored.size(), 429u);
        EXPECT_EQ(stored.substr(0, 6), std::string("\x01\x01\x01\x00\x00\x00", 6));
        EXPECT_FALSE(test_support::StoredBlockBytes(spec, CInstrumentSystem4810::kFirstLogMonitorId).empty());
        EXPECT_FALSE(test_support::StoredBlockBytes(spec, CInstrumentSystem4810::kSecondLogMonitorId).empty());
        EXPECT_EQ(messages.record->shown.size(), 1u);
        ShutdownAllInstruments();
    }
}

// Little-endian bytes of a directory entry's fields.
std::string Le16(std::uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Le32(std::uint32_t v)
{
    return Le16(static_cast<std::uint16_t>(v & 0xFFFF)) + Le16(static_cast<std::uint16_t>(v >> 16));
}

// One wrong entry in the unit file's directory (ten bytes a block: i16 id, u32 offset of the
// block header, u32 body length), the rest of the file sound: the offset one byte past the
// block's "SUBSET" tag, or the length one more than the block holds. The diagnostics, the
// log monitors of script channels 4 and 5, the windows' records (the service tests', blocks
// 1058 and 1059, 40 bytes each), the degas ports' record (block 1076, 40 bytes here, which
// no part of this unit without windows stores) and the file's list entry (block 100) are read at the start
// (the diagnostics' own, with the others' records in the file, asks this question too, since
// No leaves them unstored as well):
// the one question names the damaged one (two windows' records in one line); No keeps the file byte for byte while the unit runs, counts
// and ends, and nothing else is said; a later start answered Yes stores the damaged record
// anew where a part of the unit keeps it and keeps every sound block as it was.
TEST_F(UnitStartupQuestionTest, AWrongDirectoryEntryIsSaidOnceByTheStartsQuestion)
{
    DemoUnit(kSection);
    PlaceFirmware();
    schedule = CInstConfig4810(1).GetScheduleFile().GetFullPath().ToUtf8();
    const CFileSpec spec(CStr::FromUtf8(schedule.string()));
    const std::string monitor4 = "- the progress of a run under way on script channel 4\n";
    const std::string monitor5 = "- the progress of a run under way on script channel 5\n";
    const std::string window = "- a record of the unit's analysis, evacuation or service windows (their last "
                               "choices or a run under way)\n";
    const std::string diagnostics = "- the diagnostics\n";
    const std::string listEntry =
        "- the entry that file lists show for the file (its identity, status and description)\n";
    const std::string degasPorts = "- the samples on the unit's degas ports and how their last degassing ended\n";
    const std::uint16_t kServiceRecord = 1058;
    const std::uint16_t kOtherServiceRecord = 1059;
    const std::uint16_t kDegasPortsRecord = 1076;
    enum Field { kOffset, kLength };
    const struct {
        const char* what;
        std::uint16_t block;
        std::uint32_t length;  // the body: 0 for the list entry, whose length its header says
        Field field;
        const std::string& line;
        bool storedAnew;  // a part of the unit stores it at the start
        std::uint16_t also = 0;  // a second record damaged alike
    } cases[] = {
        {"the diagnostics' offset", CDiagData::kBlockId, 429, kOffset, diagnostics, true},
        {"the first log monitor's length", CInstrumentSystem4810::kFirstLogMonitorId, 27, kLength, monitor4, true},
        {"the first log monitor's offset", CInstrumentSystem4810::kFirstLogMonitorId, 27, kOffset, monitor4, true},
        {"the second log monitor's length", CInstrumentSystem4810::kSecondLogMonitorId, 27, kLength, monitor5, true},
        {"the second log monitor's offset", CInstrumentSystem4810::kSecondLogMonitorId, 27, kOffset, monitor5, true},
        {"the service window's record's length", kServiceRecord, 40, kLength, window, false},
        {"the service window's record's offset", kServiceRecord, 40, kOffset, window, false},
        {"both service windows' records' lengths", kServiceRecord, 40, kLength, window, false, kOtherServiceRecord},
        {"the file's list entry's offset", 100, 0, kOffset, listEntry, false},
        {"the degas ports' record's length", kDegasPortsRecord, 50, kLength, degasPorts, false},
    };
    const std::vector<std::uint16_t> records = {CDiagData::kBlockId, CInstrumentSystem4810::kFirstLogMonitorId,
                                                CInstrumentSystem4810::kSecondLogMonitorId, kServiceRecord,
                                                kOtherServiceRecord, kDegasPortsRecord};
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(schedule.parent_path());
        std::filesystem::remove(schedule);
        // A sound file as the unit stores it: one analysis counted; and two service windows' records.
        CInstInit4810* unit = StartAnswering(CLogMessage::No);
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(Ready());
        ASSERT_NE(unit->GetSystem(), nullptr);
        unit->GetSystem()->GetDiagData()->RecordAnalysisStart();
        ShutdownAllInstruments();
        {
            CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadWrite);
            test_support::CRawBlock record(kServiceRecord, std::string(40, '\x07'));
            test_support::CRawBlock other(kOtherServiceRecord, std::string(40, '\x08'));
            // The degas system's version 1, its samples' version 2, twelve empty ports.
            test_support::CRawBlock degas(kDegasPortsRecord, std::string("\x01\x02", 2) + std::string(48, '\0'));
            ASSERT_TRUE(file.WriteItem(record) && file.WriteItem(other) && file.WriteItem(degas) && file.Commit());
        }
        std::map<std::uint16_t, std::string> sound;
        for (const std::uint16_t block : records) sound[block] = test_support::StoredBlockBytes(spec, block);
        ASSERT_EQ(sound[CDiagData::kBlockId].size(), 429u);
        ASSERT_EQ(sound[CDiagData::kBlockId].substr(0, 6), std::string("\x01\x01\x01\x00\x00\x00", 6));

        std::string damaged = ScheduleBytes();
        for (const std::uint16_t block : {c.block, c.also}) {
            if (block == 0) continue;
            const std::size_t place = damaged.find("SUBSET" + std::to_string(block) + std::string(1, '\0'));
            ASSERT_NE(place, std::string::npos);
            const std::uint32_t length =
                c.length != 0 ? c.length
                              : static_cast<std::uint32_t>(static_cast<unsigned char>(damaged[place + 14]) |
                                                           static_cast<unsigned char>(damaged[place + 15]) << 8);
            ASSERT_EQ(damaged.substr(place + 12, 6), Le16(block) + Le32(length));
            ASSERT_TRUE(test_support::MoveDirectoryEntry(
                damaged, block, static_cast<std::uint32_t>(place), length,
                c.field == kOffset ? test_support::EntryField::Offset : test_support::EntryField::Length));
        }
        std::ofstream(schedule, std::ios::binary | std::ios::trunc) << damaged;

        // The user is away while the first case asks: two minutes pass with the question open.
        int open = 0;
        if (first) messages.record->whileShown = [&] {
            if (++open == 1) Run(120000);
        };
        unit = StartAnswering(CLogMessage::No);
        messages.record->whileShown = nullptr;
        if (first) {
            EXPECT_EQ(open, 1);
        }
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(Ready());
        ASSERT_EQ(messages.record->shown.size(), 1u);
        EXPECT_EQ(messages.record->shown[0].find(
                      "Part of the file " + schedule.string() +
                      ", where this unit keeps its diagnostics and other records, cannot be read: the file's list of "
                      "what it holds gives a wrong place or length for\n" +
                      c.line +
                      "These start from zero; the rest of the file is sound and is kept.\n\nStore these parts anew "
                      "and keep the rest? No leaves the file as it is and stores nothing in it until a start where "
                      "you answer Yes"),
                  0u)
            << messages.record->shown[0];
        ASSERT_NO_FATAL_FAILURE(ExpectTheUnitWholeCountsAndKeeps(*unit, damaged));
        first = false;

        ASSERT_NO_FATAL_FAILURE(StartAskedOnce(CLogMessage::Yes, "Part of the file " + schedule.string(), unit));
        ShutdownAllInstruments();
        EXPECT_EQ(messages.record->shown.size(), 1u);
        {
            CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadOnly);
            ASSERT_TRUE(file.IsDirectoryRead());
            EXPECT_TRUE(file.GetMismatchedBlocks().empty());
        }
        for (const std::uint16_t block : records) {
            const std::string stored = test_support::StoredBlockBytes(spec, block);
            if (block != c.block && block != c.also)
                EXPECT_EQ(stored, sound[block]) << block;
            else if (c.storedAnew)
                EXPECT_EQ(stored.size(), c.length) << block;
            else
                EXPECT_TRUE(stored.empty()) << block;
        }
    }
}

// Random damage inside a block leaves its header and length as the directory names them, but
// the record kept there cannot take its bytes: the last evacuation window's record (block
// 1373, 43 bytes: version 1, state and flag 0, the rates 5.0, 5.0 and 10.0, the inlet name
// "N2" whose stored length, 6, reads 0x40000006, past the block's end), beside the window
// before it (1372) stored whole. The one question names it with the blocks that do not match
// (worded for both); No keeps the file byte for byte, and the window's record, read as the
// window reads it, fails without a word of its own; a later start answered Yes drops the
// damaged block alone, the record stores anew, and the next start asks nothing.
TEST_F(UnitStartupQuestionTest, ARecordThatRefusesItsStoredBytesIsNamedByTheStartsOneQuestion)
{
    DemoUnit(kSection);
    PlaceFirmware();
    schedule = CInstConfig4810(1).GetScheduleFile().GetFullPath().ToUtf8();
    const CFileSpec spec(CStr::FromUtf8(schedule.string()));
    std::filesystem::create_directories(schedule.parent_path());
    std::filesystem::remove(schedule);
    CInstInit4810* unit = StartAnswering(CLogMessage::No);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(Ready());
    ASSERT_TRUE(messages.record->shown.empty());
    ShutdownAllInstruments();
    const std::string head = std::string("\x01\x00\x00\x00\x00", 5) + std::string("\0\0\0\0\0\0\x14\x40", 8) +
                             std::string("\0\0\0\0\0\0\x14\x40", 8) + std::string("\0\0\0\0\0\0\x24\x40", 8) +
                             std::string("\xE0\x01\x00", 3);
    const std::string whole = head + std::string("\x06\x00\x00\x00N\x00" "2\x00\x00\x00\x04", 11);
    const std::string refused = head + std::string("\x06\x00\x00\x40N\x00" "2\x00\x00\x00\x05", 11);
    ASSERT_EQ(whole.size(), 43u);
    ASSERT_EQ(refused.size(), 43u);
    {
        CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadWrite);
        test_support::CRawBlock sound(1372, whole);
        test_support::CRawBlock damaged(1373, refused);
        ASSERT_TRUE(file.WriteItem(sound) && file.WriteItem(damaged) && file.Commit());
        ASSERT_TRUE(file.GetMismatchedBlocks().empty());
    }
    const std::string kept = ScheduleBytes();
    // What the window does at its start, over the program's file manager: its record read
    // (and, where that may be, stored).
    const auto openWindowsRecord = [this, &spec](std::uint8_t slot) {
        CAnalysisEvacRecord record(&files->GetFileManager(), spec, slot, SEvacSettings{});
        record.Open();
        record.Save(CFileSpec());
        return record.evacPort;
    };

    ASSERT_NO_FATAL_FAILURE(StartAskedOnce(
        CLogMessage::No,
        "Part of the file " + schedule.string() +
            ", where this unit keeps its diagnostics and other records, cannot be read: the file's list of what it "
            "holds gives a wrong place or length, or the stored bytes are damaged, for\n- a record of the unit's "
            "analysis, evacuation or service windows (their last choices or a run under way)\nThese start from zero;",
        unit));
    EXPECT_EQ(openWindowsRecord(4), 4);
    EXPECT_EQ(openWindowsRecord(5), 5);
    EXPECT_EQ(messages.record->shown.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(ExpectTheUnitWholeCountsAndKeeps(*unit, kept));

    ASSERT_NO_FATAL_FAILURE(StartAskedOnce(CLogMessage::Yes, "Part of the file " + schedule.string(), unit));
    EXPECT_TRUE(test_support::StoredBlockBytes(spec, 1373).empty());
    EXPECT_EQ(test_support::StoredBlockBytes(spec, 1372), whole);
    EXPECT_EQ(openWindowsRecord(5), 5);
    EXPECT_EQ(messages.record->shown.size(), 1u);
    ShutdownAllInstruments();
    // Stored anew: the defaults (the rates as above, no inlet name) and port 5, the sixth
    // window's own.
    EXPECT_EQ(test_support::StoredBlockBytes(spec, 1373), head + std::string("\0\0\0\0\x05", 5));

    unit = StartAnswering(CLogMessage::No);
    ASSERT_NE(unit, nullptr);
    ASSERT_TRUE(Ready());
    EXPECT_TRUE(messages.record->shown.empty()) << messages.record->shown.front();
    EXPECT_EQ(openWindowsRecord(5), 5);
    EXPECT_TRUE(messages.record->shown.empty());
}

// The unit's other records read at the start are checked alike: for each, a block whose
// header and length match its entry but whose bytes the record refuses, beside a sound one of
// the same kind. The one question names it; No keeps the file byte for byte and the record,
// read as its part reads it, fails without a word; Yes drops it alone, and the record stored
// anew holds its defaults.
TEST_F(UnitStartupQuestionTest, EachRecordReadAtTheStartThatRefusesItsBytesIsNamedByTheOneQuestion)
{
    DemoUnit(kSection);
    PlaceFirmware();
    schedule = CInstConfig4810(1).GetScheduleFile().GetFullPath().ToUtf8();
    const CFileSpec spec(CStr::FromUtf8(schedule.string()));
    // A calibration window's record: version 1, the wizard's state (4 bytes), the kind's
    // version 1 and no body.
    const auto calibration = [this, &spec](CInstInit4810&, std::uint16_t block) {
        CWizConfMonKindRecord kind;
        CWizConfMonRecord record(&files->GetFileManager(), spec, block, kind);
        record.Open();
        // Open keeps the defaults when the read fails: whether the stored bytes were taken.
        const bool took = record.Load(CFileSpec(), CWizConfMonRecord::kCodeMode) != 0;
        record.Save(CFileSpec());
        return took;
    };
    const std::string window =
        "- a record of the unit's analysis, evacuation or service windows (their last choices or a run under way)\n";
    // A script log monitor, read by the unit's own start: a script's start time it took
    // (none once its record was refused: its defaults).
    const auto monitor = [](CInstInit4810& unit, std::uint16_t block) {
        const CScrLogMonitor* read =
            unit.GetSystem()->GetLogMonitor(block == CInstrumentSystem4810::kFirstLogMonitorId ? 0 : 1);
        return read != nullptr && read->IsStartTimeValid() && read->GetStartTime().GetYear() == 126;
    };
    // Version 1; first, next and cursor 0; a start time, 1 January 2026 at noon (second,
    // minute, hour 12, day 1, month 0, year 126 since 1900, weekday 4, yearday 0, daylight
    // 0); refused: the same with version 0. Stored anew: the defaults, 26 zero bytes.
    const std::string position = std::string("\0\0\0\0\0\0\x01\x00", 8) +
                                 std::string("\0\0\0\0\x0C\x00\x01\x00\x00\x00\x7E\x00\x04\x00\0\0\0\0", 18);
    const std::string monitor4 = "- the progress of a run under way on script channel 4\n";
    // The degas ports' record, read as the degas system reads it (version 1, the ports'
    // samples); nothing of the unit here stores it anew.
    const auto degas = [this, &spec](CInstInit4810&, std::uint16_t) {
        CDegasPortsRecord record(&files->GetFileManager(), spec);
        record.Open();
        return record.Load(CFileSpec(), CDegasPortsRecord::kCodeMode) != 0;
    };
    const std::string degasPorts = "- the samples on the unit's degas ports and how their last degassing ended\n";
    const struct {
        const char* what;
        std::uint16_t block;
        std::string refused;
        std::uint16_t soundBlock;
        std::string sound;
        // As its part reads it (over the running unit): whether it took the stored bytes.
        std::function<bool(CInstInit4810&, std::uint16_t)> read;
        const std::string& line;
        std::string anew;  // stored anew after Yes
    } cases[] = {
        // The analysis match's record whose kind says version 2; the analysis zero's beside it
        // (state 2, running).
        {"a calibration window's record", 1061, std::string("\x01\x00\x00\x00\x00\x02", 6), 1060,
         std::string("\x01\x02\x00\x00\x00\x01", 6), calibration, window, std::string("\x01\x00\x00\x00\x00\x01", 6)},
        // The first log monitor's record (channel 4) whose version byte reads 0, the second's
        // beside it whole.
        {"a log monitor's record", CInstrumentSystem4810::kFirstLogMonitorId, std::string(1, '\0') + position,
         CInstrumentSystem4810::kSecondLogMonitorId, std::string(1, '\x01') + position, monitor, monitor4,
         std::string(1, '\x01') + std::string(26, '\0')},
        // Version 1, its samples' version 3 (newer than any it reads), twelve empty ports.
        {"the degas ports' record", CDegasBase::kBlockId, std::string("\x01\x03", 2) + std::string(48, '\0'), 0, "",
         degas, degasPorts, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::create_directories(schedule.parent_path());
        std::filesystem::remove(schedule);
        CInstInit4810* unit = StartAnswering(CLogMessage::No);
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(Ready());
        ASSERT_TRUE(messages.record->shown.empty());
        ShutdownAllInstruments();
        {
            CSubsetFile file(nullptr, spec, SHubCode(), CSubsetFile::kModeReadWrite);
            test_support::CRawBlock sound(c.soundBlock, c.sound);
            test_support::CRawBlock damaged(c.block, c.refused);
            ASSERT_TRUE((c.soundBlock == 0 || file.WriteItem(sound)) && file.WriteItem(damaged) && file.Commit());
            ASSERT_TRUE(file.GetMismatchedBlocks().empty());
        }
        const std::string kept = ScheduleBytes();

        ASSERT_NO_FATAL_FAILURE(StartAskedOnce(
            CLogMessage::No,
            "Part of the file " + schedule.string() +
                ", where this unit keeps its diagnostics and other records, cannot be read: the file's list of what "
                "it holds gives a wrong place or length, or the stored bytes are damaged, for\n" +
                c.line + "These start from zero;",
            unit));
        if (c.soundBlock != 0) {
            EXPECT_TRUE(c.read(*unit, c.soundBlock));
        }
        EXPECT_FALSE(c.read(*unit, c.block));
        EXPECT_EQ(messages.record->shown.size(), 1u);
        ASSERT_NO_FATAL_FAILURE(ExpectTheUnitWholeCountsAndKeeps(*unit, kept));

        ASSERT_NO_FATAL_FAILURE(StartAskedOnce(CLogMessage::Yes, "Part of the file " + schedule.string(), unit));
        if (c.soundBlock != 0) {
            EXPECT_EQ(test_support::StoredBlockBytes(spec, c.soundBlock), c.sound);
        }
        c.read(*unit, c.block);
        EXPECT_EQ(messages.record->shown.size(), 1u);
        ShutdownAllInstruments();
        EXPECT_EQ(test_support::StoredBlockBytes(spec, c.block), c.anew);

        unit = StartAnswering(CLogMessage::No);
        ASSERT_NE(unit, nullptr);
        ASSERT_TRUE(Ready());
        EXPECT_TRUE(messages.record->shown.empty()) << messages.record->shown.front();
        EXPECT_EQ(test_support::StoredBlockBytes(spec, c.block), c.anew);
        EXPECT_TRUE(messages.record->shown.empty());
        ShutdownAllInstruments();
    }
}

// Every channel must answer within the start-up's 90 s: when they do not, the unit closes
// and the instrument it made goes with it, before the link its channels run on.
TEST_F(UnitStartupQuestionTest, AStartUpThatTimesOutLeavesNoHalfMadeInstrument)
{
    const std::uint32_t retransmit = CCommDataLink::GetRetransmitTime();
    CCommDataLink::SetCommTimeout(3600);
    PlaceFirmware();
    DemoUnit(kSection, u"192.0.2.1", u"1234");
    CInstInit4810* unit = StartUnit(false);
    ASSERT_NE(unit, nullptr);
    unit->OnConnected(dynamic_cast<CCommPhysicalTCP*>(unit->GetPhysical()));
    unit->StartupFinished(true);
    ASSERT_EQ(unit->GetState(), CInstInit4810::kInitialising);
    // Message 103 of the analyser: the instrument, whose channels never answer.
    unit->CreateInstrument();
    auto* manual = dynamic_cast<CCommManual*>(unit->GetLink()->GetChannel(CCommManual::kChannel));
    ASSERT_NE(manual, nullptr);
    Valves probe;
    probe.Attach(manual);
    ASSERT_EQ(probe.GetChannel(), manual);
    Run(90000);
    ASSERT_FALSE(messages.record->shown.empty());
    EXPECT_NE(messages.record->shown[0].find("in time"), std::string::npos) << messages.record->shown[0];
    // The instrument went: its manual channel let the probe go.
    EXPECT_EQ(probe.GetChannel(), nullptr);
    EXPECT_FALSE(Ready());
    Run(60000);
    EXPECT_FALSE(Ready());
    CCommDataLink::SetCommTimeout(static_cast<int>(retransmit / 1000));
}

}  // namespace

}  // namespace VESTRA_TEST_FILE
