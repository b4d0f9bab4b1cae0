/*
 * Stores a unit's events in its log file and thins that file out once a day. An event arriving
 * through OnEvent is appended, then Prune runs, and with the user-accounts option set the text is
 * also copied to the message log. Append and Prune share m_appender, which remembers how it left
 * the file, so a rewrite has to be reported to it. The configuration is held weakly because it
 * owns its store; without it appends can still work, but prunes and copies stop.
 */
#include "logs/eventlog/InstLogFile.h"

#include <array>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "logs/eventlog/FileIterator.h"
#include "logs/eventlog/LeadingNumber.h"
#include "logs/eventlog/LogFileRewrite.h"
#include "logs/eventlog/LogRecords.h"
#include "logs/eventlog/UnitConfig.h"

namespace {

constexpr unsigned int kMessageLogCopyFormat = 3675;  // unit number, serial number, event text
constexpr unsigned int kLostEventFormat = 3677;       // log file, event text

constexpr int kLimitedCategories = 5;  // categories 0 to 4 have a day limit
// Indexed by category, in step with kDayLimitDefaults: a new limited category needs an entry in
// both and a higher kLimitedCategories.
const std::array<const wchar_t*, kLimitedCategories> kDayLimitKeys = {L"Analysis", L"Calibration", L"Message",
                                                                      L"Service", L"Conductivity"};
const std::array<const wchar_t*, kLimitedCategories> kDayLimitDefaults = {L"60", L"90", L"60", L"60", L"90"};
const wchar_t* const kLastPruneKey = L"LogFileUpdate";

std::filesystem::path ToPath(const CFileSpec& spec)
{
    return std::filesystem::path(spec.GetFullPath().ToUtf8());
}

// A day limit beyond a billion days counts as a billion (the cutoff stays in range).
std::int64_t ParseDayLimit(const CStr& text)
{
    // The bound keeps the later product at 1,000,000,000 * 86,400 = 8.64e13 seconds, well within
    // 64 bits; text without digits gives 0 days.
    return NInstLog::LeadingNumber(text, 1'000'000'000);
}

CFileSpec UnitLogFileOf(const std::weak_ptr<NInstLog::CConfig>& config)
{
    CFileSpec file;
    if (const auto locked = config.lock()) {
        if (const auto unit = locked->GetInstrumentConfig()) {
            file = unit->GetDirectorySpec();
            file.SetName(unit->GetFileStem());
            file.SetExtension(L"log");
        }
    }
    // Stays empty when the configuration or its unit is missing; Append and Prune then refuse to
    // work.
    return file;
}

CFileSpec DamagedTailFileOf(const CFileSpec& logFile)
{
    CFileSpec side = logFile;
    side.SetExtension(L"BAD");
    return side;
}

}  // namespace

// Members are initialised in their declared order: m_logFile reads m_config and m_appender reads
// m_logFile, so that order in the class must stay.
CInstLogFile::CInstLogFile(std::weak_ptr<NInstLog::CConfig> config)
    : m_config(std::move(config)), m_logFile(UnitLogFileOf(m_config)),
      m_appender(m_logFile, DamagedTailFileOf(m_logFile))
{
}

CInstLogFile::~CInstLogFile() = default;

void CInstLogFile::OnEvent(const NInstLog::SEvent& event)
{
    AppendEvent(event);
}

CFileSpec CInstLogFile::GetFilePattern(const NInstLog::CUnitConfig& unit) const
{
    CFileSpec pattern;
    pattern.SetDirectory(unit.GetDirectorySpec().GetFullPath());
    pattern.SetFileName(unit.GetFileStem() + L"*.LOG");
    return pattern;
}

void CInstLogFile::SetFileSpec(const CFileSpec& spec)
{
    // Only what the views read changes: the unit's events still go to its own file.
    m_shownFile = spec;
}

const CFileSpec& CInstLogFile::GetShownFile() const
{
    return m_shownFile.IsEmpty() ? m_logFile : m_shownFile;
}

NInstLog::IteratorPtr CInstLogFile::CreateIterator(int countLimit, const NInstLog::SEventFilter& filter)
{
    return std::make_shared<CFileIterator>(m_config, GetShownFile(), countLimit, filter);
}

void CInstLogFile::AppendEvent(const NInstLog::SEvent& event)
{
    if (!Append(event)) {
        // The event's text at least survives in the message log.
        CLogMessage().Log(CStr(LoadFormat(kLostEventFormat) % m_logFile.GetFullPath() % event.text));
    }
    // Comes after the append, so the new record already counts among the newest.
    Prune();
    if (!IsOptionSet(kUserAccountsOption))
        return;
    const auto config = m_config.lock();
    const auto unit = config ? config->GetInstrumentConfig() : nullptr;
    if (!unit)
        return;
    CLogMessage().Log(CStr(LoadFormat(kMessageLogCopyFormat) % unit->GetUnitNumber() % unit->GetSerial() %
                           event.text));
}

bool CInstLogFile::Append(const NInstLog::SEvent& event)
{
    if (m_logFile.IsEmpty())
        return false;
    return m_appender.Append(NInstLog::LogRecordBytes(event.GetCategory(), event.time, event.text));
}

CInstLogFile::EPrune CInstLogFile::Prune()
{
    const auto config = m_config.lock();
    const auto unit = config ? config->GetInstrumentConfig() : nullptr;
    if (!unit || m_logFile.IsEmpty())
        return EPrune::NoConfig;

    // Read once, so that the cutoffs and the stored date come from the same moment.
    CTimeStamp now = Now();
    const std::int64_t now64 = now.GetTime64();
    const CStr today = now.GetDateText();
    // Tests for equality only, so a clock set back to an earlier day also leads to a prune.
    if (unit->ReadSetting(kLastPruneKey, CStr()).Text() == today.Text())
        return EPrune::AlreadyToday;

    // With a limit of 60 days the cutoff is now64 - 5,184,000; a record exactly that old is still
    // kept.
    std::array<std::int64_t, kLimitedCategories> cutoff{};
    for (int c = 0; c < kLimitedCategories; ++c)
        cutoff[c] = now64 - ParseDayLimit(unit->ReadSetting(kDayLimitKeys[c], kDayLimitDefaults[c])) * SecondsPerDay;

    // A damaged tail goes to the side file first, as before an append.
    if (!m_appender.MakeWhole())
        return EPrune::Failed;
    // The newest KeepNewest records stay whatever their age; older ones only while
    // their category's day limit holds. A category without a limit (5 and up) goes.
    const auto keep = [&cutoff](const NInstLog::SStoredRecord& record, std::uint64_t fromNewest) {
        if (fromNewest < static_cast<std::uint64_t>(KeepNewest))
            return true;
        // The range test has to come before the array lookup, since a record's category may lie
        // outside 0 to 4.
        return record.category >= 0 && record.category < kLimitedCategories &&
               record.time.GetTime64() >= cutoff[static_cast<std::size_t>(record.category)];
    };
    std::uint64_t length = 0;
    if (!NInstLog::RewriteLogFile(ToPath(m_logFile), keep, length))
        return EPrune::Failed;
    // The rewrite put a new file in place; without this call the next append would see a mismatch
    // and read the whole file again.
    m_appender.Replaced(length);
    // Written last: a prune that fails earlier leaves the old date and is tried again with the
    // next event.
    unit->WriteSetting(kLastPruneKey, today);
    return EPrune::Done;
}

bool CInstLogFile::WriteRecord(std::ostream& out, int category, const CTimeStamp& time, const CStr& text)
{
    return NInstLog::WriteLogRecord(out, category, time, text);
}

void CInstLogFile::SetClock(Clock clock)
{
    m_clock = std::move(clock);
}

CFileSpec CInstLogFile::GetDamagedTailFile() const
{
    return DamagedTailFileOf(m_logFile);
}

CTimeStamp CInstLogFile::Now() const
{
    // An empty m_clock, also after SetClock was given an empty function, selects the default time
    // stamp.
    return m_clock ? m_clock() : CTimeStamp();
}
