#include "service/diagnostics/ScrScheduleDiagnosticData.h"

#include <ctime>
#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "service/diagnostics/DiagnosticsClock.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

bool IsWaitMinutes(std::uint16_t minutes)
{
    return minutes == 15 || minutes == 30 || minutes == 45 || minutes == 60;
}

bool IsFreq(int freq) { return freq >= 0 && freq < CScrScheduleDiagnosticData::kFreqCount; }

}  // namespace

CScrScheduleDiagnosticData::CScrScheduleDiagnosticData(Hub* hub, const CFileSpec& file,
                                                       std::shared_ptr<CInstConfigBase> config)
    : CCoordSubset(hub, file, kCodeMode, 0), m_config(std::move(config))
{
    SetDefaults();
    Open();
    // A schedule bound to no file lives in memory; there is nothing to tell then.
    if (!IsOpen() && !file.IsEmpty())
        CLogMessage().Notice(CStr(LoadFormat(kNotOpenNoticeId) % file.GetCompactPath(kNoticePathChars)));
}

CScrScheduleDiagnosticData::~CScrScheduleDiagnosticData() = default;

std::int64_t CScrScheduleDiagnosticData::DefaultWindowTime()
{
    std::tm local{};
    local.tm_year = 71;
    local.tm_mon = 0;
    local.tm_mday = 1;
    local.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&local));
}

std::uint32_t CScrScheduleDiagnosticData::TimeOfDay(std::int64_t time)
{
    const std::time_t seconds = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return 0;
    return static_cast<std::uint32_t>(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

bool CScrScheduleDiagnosticData::IsInWindow(std::uint32_t start, std::uint32_t end, std::uint32_t timeOfDay)
{
    if (end < start)
        return timeOfDay >= start || timeOfDay <= end;
    return start <= timeOfDay && timeOfDay <= end;
}

bool CScrScheduleDiagnosticData::IsInWindow(int freq, std::uint32_t timeOfDay) const
{
    const SEntry* entry = GetEntry(freq);
    return entry && IsInWindow(TimeOfDay(entry->startTime), TimeOfDay(entry->endTime), timeOfDay);
}

void CScrScheduleDiagnosticData::SetDefaults()
{
    for (int freq = 0; freq < kFreqCount; ++freq) ResetEntry(freq);
    m_selectedFreq = Monthly;
    m_weekday = 0;
    m_monthDayIndex = 0;
}

std::size_t CScrScheduleDiagnosticData::GetStoredSize() const
{
    std::size_t size = kEmptyStoredSize;
    for (const SEntry& entry : m_entries)
        for (const CFileSpec& test : entry.tests) size += test.GetStoredSize();
    return size;
}

std::uint16_t CScrScheduleDiagnosticData::ReadBody(std::istream& in)
{
    std::array<SEntry, kFreqCount> entries;
    std::array<std::uint16_t, kFreqCount> done{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SEntry& entry = entries[i];
        std::uint32_t count = 0;
        if (!ReadLE(in, entry.startTime) || !ReadLE(in, entry.endTime) || !ReadLE(in, count))
            return 0;
        // Test by test: a count from a damaged record reserves nothing, the stream ends it.
        for (std::uint32_t n = 0; n < count; ++n) {
            CFileSpec test;
            if (test.Read(in) == 0)
                return 0;
            entry.tests.push_back(test);
        }
        if (!ReadLE(in, entry.waitEnabled) || !ReadLE(in, entry.waitMinutes) || !ReadLE(in, done[i]))
            return 0;
        if (!IsWaitMinutes(entry.waitMinutes))
            entry.waitMinutes = kDefaultWaitMinutes;
    }
    std::int32_t selected = 0;
    std::uint16_t weekday = 0;
    std::uint16_t day = 0;
    if (!ReadLE(in, selected) || !ReadLE(in, weekday) || !ReadLE(in, day))
        return 0;
    m_entries = std::move(entries);
    m_done = done;
    m_selectedFreq = IsFreq(selected) ? static_cast<EScheduleFreq>(selected) : Monthly;
    m_weekday = weekday <= kLastWeekday ? weekday : 0;
    m_monthDayIndex = day <= kLastMonthDayIndex ? day : 0;
    return StreamOk(in);
}

std::uint16_t CScrScheduleDiagnosticData::WriteBody(std::ostream& out) const
{
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        const SEntry& entry = m_entries[i];
        WriteLE(out, entry.startTime);
        WriteLE(out, entry.endTime);
        WriteLE(out, static_cast<std::uint32_t>(entry.tests.size()));
        for (const CFileSpec& test : entry.tests) test.Write(out);
        WriteLE(out, entry.waitEnabled);
        WriteLE(out, entry.waitMinutes);
        WriteLE(out, m_done[i]);
    }
    WriteLE(out, static_cast<std::int32_t>(m_selectedFreq));
    WriteLE(out, m_weekday);
    WriteLE(out, m_monthDayIndex);
    return StreamOk(out);
}

CFileSpec CScrScheduleDiagnosticData::GetRunDirectory(int freq) const
{
    CFileSpec directory;
    CFileSubsystem* files = GetFileSubsystem();
    if (!files || !IsFreq(freq))
        return directory;
    const CStr base = files->GetSelectorInfo(kRunDirectoryCategory).GetLocationSpec().GetDirectory();
    directory.SetDirectory(base + CStr(kFirstRunDirectoryId + static_cast<unsigned>(freq)) + CStr(u"/"));
    return directory;
}

void CScrScheduleDiagnosticData::CreateRunDirectories() const
{
    for (int freq = 0; freq < kFreqCount; ++freq) {
        const CFileSpec directory = GetRunDirectory(freq);
        if (!directory.IsEmpty() && !directory.DirectoryExists())
            directory.MakeDirectory();
    }
}

void CScrScheduleDiagnosticData::ClearPassedDoneFlags()
{
    // Outside the window, not merely after its end: a window across midnight is still
    // open after its end time of day until midnight comes.
    const std::uint32_t now = TimeOfDay(DiagnosticsNow());
    for (int freq = 0; freq < kFreqCount; ++freq)
        if (!IsInWindow(freq, now))
            m_done[static_cast<std::size_t>(freq)] = 0;
}

CScrScheduleDiagnosticData::SEntry* CScrScheduleDiagnosticData::GetEntry(int freq)
{
    return IsFreq(freq) ? &m_entries[static_cast<std::size_t>(freq)] : nullptr;
}

const CScrScheduleDiagnosticData::SEntry* CScrScheduleDiagnosticData::GetEntry(int freq) const
{
    return IsFreq(freq) ? &m_entries[static_cast<std::size_t>(freq)] : nullptr;
}

std::size_t CScrScheduleDiagnosticData::GetTestCount(int freq) const
{
    const SEntry* entry = GetEntry(freq);
    return entry ? entry->tests.size() : 0;
}

bool CScrScheduleDiagnosticData::IsWaitEnabled(int freq) const
{
    const SEntry* entry = GetEntry(freq);
    return entry && entry->waitEnabled != 0;
}

std::uint16_t CScrScheduleDiagnosticData::GetWaitMinutes(int freq) const
{
    const SEntry* entry = GetEntry(freq);
    return entry ? entry->waitMinutes : kDefaultWaitMinutes;
}

bool CScrScheduleDiagnosticData::IsDone(int freq) const
{
    return IsFreq(freq) && m_done[static_cast<std::size_t>(freq)] != 0;
}

void CScrScheduleDiagnosticData::SetDone(int freq, bool done)
{
    if (IsFreq(freq))
        m_done[static_cast<std::size_t>(freq)] = done ? 1 : 0;
}

bool CScrScheduleDiagnosticData::HasNoTests() const
{
    for (const SEntry& entry : m_entries)
        if (!entry.tests.empty())
            return false;
    return true;
}

void CScrScheduleDiagnosticData::ResetEntry(int freq)
{
    SEntry* entry = GetEntry(freq);
    if (!entry)
        return;
    *entry = SEntry();
    entry->startTime = DefaultWindowTime();
    entry->endTime = entry->startTime;
    m_done[static_cast<std::size_t>(freq)] = 0;
}
