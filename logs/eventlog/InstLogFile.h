#pragma once
// CInstLogFile: the data store of a unit's event log -- the binary file named after
// the unit's serial number with the extension "log" in its hardware directory. As the
// log's first observer it appends every event; once a day it prunes the file to the
// newest 10,000 records plus the older ones still inside their category's day limit.
//
// An event costs the bytes of its record: they are added at the end of the file and
// taken back if they cannot all be written (CLogFileAppender). The prune writes the
// new file beside the old one, record by record, and renames it over it, so a crash
// leaves the old or the new file, never a half-written one. A damaged tail (a record
// cut short, an unknown tag) cannot be read; before the file is cut back to its last
// whole record, the tail's bytes are added to a side file of the same name with the
// extension "BAD" and the message log is told.

#include <functional>
#include <memory>
#include <string>

#include "core/files/FileSpec.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "logs/eventlog/LogFileAppender.h"

class CInstLogFile : public NInstLog::CData {
public:
    using Clock = std::function<CTimeStamp()>;

    enum class EPrune { NoConfig, AlreadyToday, Done, Failed };

    static constexpr int KeepNewest = 10000;
    static constexpr std::int64_t SecondsPerDay = 86400;

    explicit CInstLogFile(std::weak_ptr<NInstLog::CConfig> config);
    ~CInstLogFile() override;

    void OnEvent(const NInstLog::SEvent& event) override;
    CFileSpec GetFilePattern(const NInstLog::CUnitConfig& unit) const override;
    // The file the log's views read from now on (a log file the user opened); an
    // empty specification returns them to the unit's own file. Appends and prunes
    // always go to the unit's own file.
    void SetFileSpec(const CFileSpec& spec) override;
    NInstLog::IteratorPtr CreateIterator(int countLimit, const NInstLog::SEventFilter& filter) override;
    void AppendEvent(const NInstLog::SEvent& event) override;

    // The append of AppendEvent without the prune and the message-log copy; false
    // when the event could not be stored.
    bool Append(const NInstLog::SEvent& event);
    // Rewrites the file unless it was pruned today already (the unit's "LogFileUpdate").
    EPrune Prune();

    static bool WriteRecord(std::ostream& out, int category, const CTimeStamp& time, const CStr& text);

    // The clock of the daily prune; the current time unless a test sets its own.
    void SetClock(Clock clock);

    const CFileSpec& GetLogFile() const { return m_logFile; }
    const CFileSpec& GetShownFile() const;
    CFileSpec GetDamagedTailFile() const;

private:
    CTimeStamp Now() const;

    std::weak_ptr<NInstLog::CConfig> m_config;
    CFileSpec m_logFile;
    CFileSpec m_shownFile;  // empty: the views read m_logFile
    Clock m_clock;
    CLogFileAppender m_appender;  // of m_logFile
};
