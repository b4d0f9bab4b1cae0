/*
 * Builds the surroundings a diagnostics test runs in and takes them down again. The fixture's
 * constructor swaps process-wide state (diagnostics clock, program folder, file subsystem, logger)
 * for its own, and the destructor puts back or clears what was swapped. Tick time stands still
 * until a test calls Tick, which advances the shared counter and runs due timers; the wall clock
 * is a plain variable. The byte helpers build records that WriteBlock can store and StoredBlock or
 * FileBytes read back.
 */
#pragma once
// A unit for the diagnostics tests: a program folder with a file subsystem, a unit whose
// schedule file lies there, the shared tick on virtual time, a wall clock of the test's
// choosing for the service item and the schedule and a display side that answers questions as told.

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/log/Logger.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"
#include "platform/ProgramFolder.h"
#include "service/diagnostics/DiagItems.h"
#include "service/diagnostics/DiagnosticsClock.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "tests/core/log/FakeLogUI.h"
#include "tests/storage/subset/RawBlocks.h"
#include "tests/support/TempFolder.h"

namespace diag_test {

// Inline variables, so sources including this header share one counter and one wall clock. The
// DiagTest constructor resets both, or a value left by one test would reach the next.
inline std::uint32_t g_ticks = 1000;
inline std::uint32_t VirtualTicks() { return g_ticks; }
inline std::int64_t g_wallClock = 1700000000;
inline std::int64_t WallClock() { return g_wallClock; }

class CTestUnit : public CInstConfigBase {
public:
    CTestUnit(std::uint16_t unit, CFileSpec schedule)
        : CInstConfigBase(unit, CStr(), CStr(u"DiagTest Unit %d"), 0), m_schedule(std::move(schedule))
    {
    }
    CFileSpec GetScheduleFile() const override { return m_schedule; }
    CStr GetTitle() const override { return CStr(u"Unit 1: S/N 17"); }

private:
    CFileSpec m_schedule;
};

// Little-endian pieces of a stored record.
inline void PutI32(std::string& bytes, std::int32_t value)
{
    // Lowest byte first whatever the host's order: 1616 is 0x650 and gives 50 06 00 00; -1 gives
    // FF FF FF FF.
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(value) >> (8 * i)) & 0xFF));
}
inline void PutF32(std::string& bytes, float value) { PutI32(bytes, std::bit_cast<std::int32_t>(value)); }

class DiagTest : public ::testing::Test {
protected:
    // Read before the body points the program folder at the temporary one, so the destructor can
    // restore it.
    DiagTest() : m_savedFolder(platform::ProgramFolder())
    {
        GetProgramSettings();
        g_ticks = 1000;
        g_wallClock = 1700000000;
        SetDiagnosticsClock(&WallClock);
        platform::SetProgramFolder(program.Path(), "vestra");
        subsystem = std::make_unique<CFileSubsystem>(CStr(u"4850"), settingsFile, settingsFile);
        subsystem->BuildDirectoryInfoTable();
        SetFileSubsystem(subsystem.get());
        // The UI is attached to the replacement logger; the previous one is kept and handed back
        // in the destructor.
        m_savedLogger = CLogger::Replace();
        CLogger::Get()->AttachUI(std::make_unique<FakeLogUI>(program / "test.LOG", kDefaultLogLimit, shown));
        // Every test starts from no stored service time and no interval.
        unit->WriteSetting(CStr(u"PumpServiceResetTime"), CStr());
        unit->WriteSetting(CStr(u"RoughingPumpServiceCycle"), CStr());
    }
    ~DiagTest() override
    {
        CLogger::Replace(m_savedLogger);
        // Unregistered before it is destroyed, so a lookup cannot reach a subsystem that is gone.
        SetFileSubsystem(nullptr);
        subsystem.reset();
        SetDiagnosticsClock(nullptr);
        platform::SetProgramFolder(m_savedFolder, "vestra");
    }

    Hub* GetHub() { return &subsystem->GetFileManager(); }
    std::string StoredBlock() const { return test_support::StoredBlockBytes(scheduleFile, 1616); }
    // A failed ASSERT leaves only this helper; the calling test runs on, marked as failed.
    void WriteBlock(const std::string& bytes) { ASSERT_TRUE(test_support::WriteBlockBytes(scheduleFile, 1616, bytes)); }
    // The whole schedule file as it lies on disk.
    std::string FileBytes() const
    {
        std::ifstream in(scheduleFile.GetFullPath().ToUtf8(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void Tick(std::uint32_t ms)
    {
        // Moves in whole steps, running timers after each, so ms is rounded up: with a step of 50,
        // 120 would advance 150. Zero does nothing.
        for (std::uint32_t passed = 0; passed < ms; passed += CTimeOneShot::kTickMs) {
            g_ticks += CTimeOneShot::kTickMs;
            CTimeOneShot::RunDueTimers();
        }
    }

    // Declared first because the paths below are built from it, and scheduleFile in turn before
    // the unit that receives it.
    TempFolder program;
    CFileSpec settingsFile{CStr::FromUtf8((program.Path() / "vestra.INI").string())};
    CFileSpec scheduleFile{CStr::FromUtf8((program.Path() / "17.sst").string())};
    std::unique_ptr<CFileSubsystem> subsystem;
    std::shared_ptr<CTestUnit> unit = std::make_shared<CTestUnit>(1, scheduleFile);
    std::shared_ptr<LogUIRecord> shown = std::make_shared<LogUIRecord>();
    CScopedTickClock clock{&VirtualTicks};

private:
    std::filesystem::path m_savedFolder;
    std::shared_ptr<CLogger> m_savedLogger;
};

}  // namespace diag_test
