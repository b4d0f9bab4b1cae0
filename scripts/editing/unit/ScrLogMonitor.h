#pragma once
// CScrLogMonitor: follows the log of the scripts that run on one script channel. While a
// script runs the analyser keeps numbered log items in a ring and reports the range it
// holds (first, next) in every script status; the monitor asks for every item it has not
// seen yet, one request at a time, and hands each to the owner's handler, which turns it
// into text for the destinations offered here: the unit's event log, the sample log of a
// port (0 to 11), a notice, and the current script's step texts.
//
// A degas or service-test script may run for hours and across a restart of the program,
// so the position and the script's start time are a section of the unit's data file
// (CInstConfigBase::GetScheduleFile) under the owner's block id: after a restart no item
// is shown twice and item times still count from the script's start. Stored body
// (version 1, 26 bytes, little-endian): u16 first, u16 next, u16 cursor, u16 start time
// valid, the start time (CTimeStamp, 18 bytes).
//
// A run that keeps its own sample log (a service test's file) links it here for as long
// as it runs: the items' sample-log lines then go into that log, once an item, and not
// into the ports' logs, which belong to the analyses on the ports and stay as the
// operation channel set them. Items that come after the link ended, until another
// script starts on the channel, are still the run's: they go into its log while it is
// there, else into the unit's event log.
//
// The channel tells the monitor when a script starts and stops (CScrRunWatch). An
// answer to a request that never comes (lost at a link reset, dropped by the analyser)
// would leave the monitor waiting for good: a request is given up after "ReplyTimeout"
// and asked again; a late answer is taken as any answer, and items already passed are
// not handled twice.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/time/TimeStamp.h"
#include "instrument/channels/PortLogWatch.h"
#include "instrument/channels/ScrNotify.h"
#include "instrument/channels/ScrRunWatch.h"
#include "instrument/link/TimeOneShot.h"
#include "storage/sections/CoordSubset.h"

class CInstConfigBase;
class CSampleLog;
class CScrAnlScript;
class CScrCommTransport;
class CScrLogItem;
class CScrLogMonitor;
namespace NInstLog {
class CInstLogBase;
}

// The monitor's observer of the script channel's log range and data items.
class CScrLogMonitorScriptCom : public CScrDataNotify {
public:
    CScrLogMonitorScriptCom(CScrCommTransport* channel, CScrLogMonitor& monitor);

    void OnLogPosition(unsigned short first, unsigned short next) override;
    void OnDataItem(const std::uint8_t* item, std::uint16_t length) override;
    void OnDataEnd() override;

private:
    CScrLogMonitor& m_monitor;
};

class CScrLogMonitor : public CCoordSubset, public CScrRunWatch, public CPortLogWatch, private CTimeOneShotEvH {
public:
    using Handler = std::function<void(const CScrLogItem&, CScrLogMonitor&, std::shared_ptr<CInstConfigBase>)>;

    static constexpr int kPortCount = 12;
    static constexpr std::uint8_t kVersion = 1;
    static constexpr std::size_t kStoredSize = 27;
    // The notice: the unit's title and the item's text.
    static constexpr unsigned kNoticeFormatId = 2185;
    // The unit's data file is held writable and saved in place; unlike the exclusive
    // writing mode this lets the other channel's monitor and the unit's other records
    // hold the same file.
    static constexpr int kCodeMode = 10;

    // Makes the section in the unit's data file in the file subsystem's hub, opens it
    // and saves it once; after a failed save the monitor works on in memory and every
    // later change tries the save again. The owner then calls Attach.
    CScrLogMonitor(CScrCommTransport* channel, std::uint16_t blockId, std::shared_ptr<CInstConfigBase> config,
                   std::shared_ptr<NInstLog::CInstLogBase> eventLog, Handler handler);
    ~CScrLogMonitor() override;
    CScrLogMonitor(const CScrLogMonitor&) = delete;
    CScrLogMonitor& operator=(const CScrLogMonitor&) = delete;

    // Joins the channel's data observers: from then on the monitor follows the log.
    void Attach();
    bool IsAttached() const;

    // ---- The running script ------------------------------------------------------------
    // Saved at once.
    void SetStartTime(const CTimeStamp& start);
    void ClearStartTime();
    // CScrRunWatch: the channel started a script (at start) or ended it (message 10).
    void OnScriptStarted(const CTimeStamp& start) override;
    void OnScriptStopped() override;
    CScrLogMonitor* GetLogMonitor() override { return this; }
    // The script whose step texts the handler asks for; not owned, null for none.
    void SetCurrentScript(const CScrAnlScript* script) { m_script = script; }
    const CScrAnlScript* GetCurrentScript() const { return m_script; }
    // CPortLogWatch: the sample log of the sample a port (0 to 11) runs; held weakly, so a
    // sample that is closed is simply gone. Another port number is ignored.
    void SetPortSample(int port, const std::shared_ptr<CSampleLog>& log) override;
    void ClearPortSample(int port) { SetPortSample(port, nullptr); }
    // The sample log of the run on the channel, held weakly; linked until cleared, also
    // when its sample goes first.
    void SetRunLog(const std::shared_ptr<CSampleLog>& log);
    void ClearRunLog();
    bool IsRunLogLinked() const { return m_runLogLinked; }
    std::shared_ptr<CSampleLog> GetRunLog() const { return m_runLog.lock(); }

    // ---- Destinations of the handler ---------------------------------------------------
    // The time of an item: the start time plus elapsed / 1000 s while the start time is
    // valid and elapsed is not 0; otherwise now.
    CTimeStamp ItemTime(std::uint32_t elapsed) const;
    // A message event of the unit's event log at the item time; nothing without a log.
    void WriteEventLog(std::uint32_t elapsed, const CStr& text);
    // An entry of a port's sample log at the item time, then the log's section is saved
    // to its own file; a port above 11 or a sample that is gone is ignored.
    void WriteSampleLog(int port, std::uint32_t elapsed, const CStr& text);
    // The sample-log lines an item chose: with a run log linked, one entry there; after
    // the run's end (until the next script starts), one entry in its log, or with the
    // log gone in the event log unless the item is there already (inEventLog);
    // otherwise an entry in each of the ports' logs.
    void WriteSampleLogs(const std::vector<int>& ports, std::uint32_t elapsed, const CStr& text,
                         bool inEventLog = false);
    // Notice 2185 with the unit's title and the text.
    void Notice(const CStr& text);
    // The current script's text of a step; empty without a script.
    CStr GetStepText(std::uint16_t index) const;

    // ---- Position ------------------------------------------------------------------------
    std::uint16_t GetFirst() const { return m_first; }
    std::uint16_t GetNext() const { return m_next; }
    std::uint16_t GetCursor() const { return m_cursor; }
    bool IsRequestPending() const { return m_pending != 0; }
    bool IsPositionStarted() const { return m_positionStarted != 0; }
    bool IsStartTimeValid() const { return m_startValid != 0; }
    const CTimeStamp& GetStartTime() const { return m_startTime; }
    // Open in the unit's data file and the last save did not fail: the position is kept
    // across a restart. Otherwise the monitor works in memory until a save succeeds.
    bool IsStored() const { return IsOpen() && !m_saveFailed; }

    // ---- What the channel observer passes on ---------------------------------------------
    void OnLogRange(std::uint16_t first, std::uint16_t next);
    void OnItem(const std::uint8_t* bytes, std::uint16_t length);
    void OnBatchEnd();

    // ---- Stored section ------------------------------------------------------------------
    std::uint16_t GetBlockId() const override { return m_blockId; }
    std::uint8_t GetVersion() const override { return kVersion; }
    void SetDefaults() override;
    std::size_t GetStoredSize() const override { return kStoredSize; }
    std::uint16_t ReadBody(std::istream& in) override;
    std::uint16_t WriteBody(std::ostream& out) const override;
    // Whether a monitor takes a stored record (its version byte and body), read aside
    // without a channel: what the unit's start checks before the monitors read theirs.
    static bool TakesStoredRecord(std::istream& stored);

private:
    // The stored body, read the same by a monitor and by TakesStoredRecord.
    struct SStoredPosition {
        std::uint16_t first = 0;
        std::uint16_t next = 0;
        std::uint16_t cursor = 0;
        std::uint16_t startValid = 0;
        CTimeStamp start;
    };
    static bool ReadPosition(std::istream& in, SStoredPosition& position);
    // CTimeOneShotEvH: the request's answer did not come in time.
    void OnTimer() override;
    void CheckNewItems();
    // Saves the section to the unit's data file; a save after a failed one is tried all
    // the same, without showing its failure again.
    void SaveSection();
    void AddEntry(CSampleLog& log, std::uint32_t elapsed, const CStr& text) const;

    std::shared_ptr<CInstConfigBase> m_config;
    CTimeStamp m_startTime;
    std::uint16_t m_startValid = 0;
    const CScrAnlScript* m_script = nullptr;
    std::shared_ptr<NInstLog::CInstLogBase> m_eventLog;
    std::array<std::weak_ptr<CSampleLog>, kPortCount> m_portLogs;
    std::weak_ptr<CSampleLog> m_runLog;
    bool m_runLogLinked = false;
    // The link of the run that ended last, kept until another script starts.
    std::weak_ptr<CSampleLog> m_endedRunLog;
    bool m_runEnded = false;
    Handler m_handler;
    std::uint8_t m_positionStarted = 0;
    std::uint16_t m_first = 0;
    std::uint16_t m_next = 0;
    std::uint16_t m_cursor = 0;
    std::uint8_t m_pending = 0;
    bool m_saveFailed = false;
    std::uint16_t m_blockId;
    CScrCommTransport* m_channel;
    CTimeOneShot m_replyTimer;
    CScrLogMonitorScriptCom m_scriptCom;
};
