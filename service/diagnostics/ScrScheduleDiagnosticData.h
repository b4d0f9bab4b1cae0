#pragma once
// CScrScheduleDiagnosticData: when a unit runs its service tests by itself. Four frequencies
// (monthly on a day of the month, weekly on a weekday, daily, once), each with a daily time
// window, an ordered list of service-test templates and an optional waiting prompt, and a
// done flag per frequency that keeps a window from starting its tests twice. Block 1615 of
// the unit's "scheddiagtests" + serial + ".dat":
//   version 1; per frequency: i64 start, i64 end, u32 test count, the tests (file
//   specifications), u16 wait, u16 minutes, u16 done; then i32 selected frequency,
//   u16 weekday, u16 day index.
// The record holds indexes: a frequency, weekday, day index or minutes outside its range
// reads as its default, so nothing downstream indexes with a stored number.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/FileSpec.h"
#include "storage/sections/CoordSubset.h"

class CInstConfigBase;

class CScrScheduleDiagnosticData : public CCoordSubset {
public:
    enum EScheduleFreq : std::int32_t { Monthly = 0, Weekly = 1, Daily = 2, Once = 3 };
    static constexpr int kFreqCount = 4;

    static constexpr std::uint16_t kBlockId = 1615;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr int kCodeMode = 4;
    static constexpr unsigned kNotOpenNoticeId = 1419;
    static constexpr int kNoticePathChars = 54;
    // The run directories' names: 2800 + frequency.
    static constexpr unsigned kFirstRunDirectoryId = 2800;
    static constexpr std::int32_t kRunDirectoryCategory = 4;
    // The stored size without tests.
    static constexpr std::size_t kEmptyStoredSize = 113;
    static constexpr std::uint16_t kDefaultWaitMinutes = 15;
    static constexpr std::uint16_t kLastWeekday = 6;
    static constexpr std::uint16_t kLastMonthDayIndex = 30;
    static constexpr std::uint32_t kSecondsPerDay = 86400;

    struct SEntry {
        // Seconds since 1970, local time; only the time of day counts.
        std::int64_t startTime = 0;
        std::int64_t endTime = 0;
        std::vector<CFileSpec> tests;
        std::uint16_t waitEnabled = 0;
        std::uint16_t waitMinutes = kDefaultWaitMinutes;
    };

    // Binds to the file and attaches; a notice with the shortened path when it could not
    // be opened (the settings then live in memory only).
    CScrScheduleDiagnosticData(Hub* hub, const CFileSpec& file, std::shared_ptr<CInstConfigBase> config);
    ~CScrScheduleDiagnosticData() override;

    // The schedule editor over this object, modal; true unless cancelled. It edits in
    // place: the caller reloads the block after Cancel. The editor is a window: its side
    // of the program defines this.
    bool RunDialog();

    // Each frequency's run directory, made when missing (one level; failures ignored).
    void CreateRunDirectories() const;
    // The user-diagnostic directory followed by the frequency's name.
    CFileSpec GetRunDirectory(int freq) const;
    // Clears the done flag of every frequency whose window is not open now.
    void ClearPassedDoneFlags();

    // Frequencies outside 0 to 3 have no entry: the accessors answer defaults and the
    // setters do nothing.
    SEntry* GetEntry(int freq);
    const SEntry* GetEntry(int freq) const;
    std::size_t GetTestCount(int freq) const;
    bool IsWaitEnabled(int freq) const;
    std::uint16_t GetWaitMinutes(int freq) const;
    bool IsDone(int freq) const;
    void SetDone(int freq, bool done);
    std::uint16_t GetWeekday() const { return m_weekday; }
    std::uint16_t GetMonthDayIndex() const { return m_monthDayIndex; }
    EScheduleFreq GetSelectedFreq() const { return m_selectedFreq; }
    // The members the editor's fields are bound to.
    EScheduleFreq* SelectedFreqMember() { return &m_selectedFreq; }
    std::uint16_t* WeekdayMember() { return &m_weekday; }
    std::uint16_t* MonthDayIndexMember() { return &m_monthDayIndex; }
    // No frequency has a test.
    bool HasNoTests() const;
    // The entry's defaults and its done flag cleared.
    void ResetEntry(int freq);
    void ResetOnceEntry() { ResetEntry(Once); }
    const std::shared_ptr<CInstConfigBase>& GetConfig() const { return m_config; }

    // 1 January 1971 00:00:00 local time: the default start and end of every window.
    static std::int64_t DefaultWindowTime();
    // Seconds since local midnight of a time.
    static std::uint32_t TimeOfDay(std::int64_t time);
    // Whether a time of day lies in the window from start to end, both included; a window
    // whose end lies before its start runs across midnight.
    static bool IsInWindow(std::uint32_t start, std::uint32_t end, std::uint32_t timeOfDay);
    // The same for the frequency's window (no day condition).
    bool IsInWindow(int freq, std::uint32_t timeOfDay) const;

    std::uint16_t GetBlockId() const override { return kBlockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override;
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;

private:
    std::shared_ptr<CInstConfigBase> m_config;
    std::array<SEntry, kFreqCount> m_entries;
    EScheduleFreq m_selectedFreq = Monthly;
    std::uint16_t m_weekday = 0;
    std::uint16_t m_monthDayIndex = 0;
    std::array<std::uint16_t, kFreqCount> m_done{};
};
