#include "scripts/editing/unit/ScrLogMonitor.h"

#include <istream>
#include <optional>
#include <ostream>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/config/ReplyTimeout.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "sample/log/SampleLog.h"
#include "scripts/editing/AnlScript.h"
#include "scripts/editing/unit/ScrLogItem.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/FileErrorGathering.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

// The item numbers are 16 bits; the range check works in 17 bits so that a range that
// wrapped past 65,535 still compares in order.
constexpr std::uint32_t kWrap = 0x10000;

Hub* FileSubsystemHub()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

CFileSpec ScheduleFileOf(const std::shared_ptr<CInstConfigBase>& config)
{
    return config ? config->GetScheduleFile() : CFileSpec();
}

// An item behind the cursor (by less than half the number space) was handled already:
// it comes again only in a late answer to a request that was asked again.
bool IsBehind(std::uint16_t number, std::uint16_t cursor)
{
    const auto distance = static_cast<std::uint16_t>(cursor - number);
    return distance != 0 && distance < 0x8000;
}

}  // namespace

// ---- The channel observer -------------------------------------------------------------

CScrLogMonitorScriptCom::CScrLogMonitorScriptCom(CScrCommTransport* channel, CScrLogMonitor& monitor)
    : CScrDataNotify(channel), m_monitor(monitor)
{
}

void CScrLogMonitorScriptCom::OnLogPosition(unsigned short first, unsigned short next)
{
    m_monitor.OnLogRange(first, next);
}

void CScrLogMonitorScriptCom::OnDataItem(const std::uint8_t* item, std::uint16_t length)
{
    // The analyser sends items only in answer to a request: anything else (a stray or
    // malformed frame) would write events that never happened.
    if (m_monitor.IsRequestPending())
        m_monitor.OnItem(item, length);
}

void CScrLogMonitorScriptCom::OnDataEnd()
{
    m_monitor.OnBatchEnd();
}

// ---- Construction ---------------------------------------------------------------------

CScrLogMonitor::CScrLogMonitor(CScrCommTransport* channel, std::uint16_t blockId,
                               std::shared_ptr<CInstConfigBase> config,
                               std::shared_ptr<NInstLog::CInstLogBase> eventLog, Handler handler)
    : CCoordSubset(FileSubsystemHub(), ScheduleFileOf(config), kCodeMode, 0),
      m_config(std::move(config)),
      m_eventLog(std::move(eventLog)),
      m_handler(std::move(handler)),
      m_blockId(blockId),
      m_channel(channel),
      m_scriptCom(channel, *this)
{
    m_startTime.Clear();
    m_replyTimer.SetHandler(this);
    Open();
    if (IsOpen())
        SaveSection();
}

CScrLogMonitor::~CScrLogMonitor()
{
    m_replyTimer.Stop();
    m_scriptCom.Detach();
}

void CScrLogMonitor::Attach()
{
    m_scriptCom.Attach();
}

bool CScrLogMonitor::IsAttached() const { return m_scriptCom.IsAttached(); }

void CScrLogMonitor::SaveSection()
{
    if (!IsOpen())
        return;
    // Every change tries again after a failed save, so the position is kept as soon as the
    // file can be written; only the first failure of a run of them is shown (the file
    // layer reports it), the others would repeat it at every log item.
    std::optional<CFileErrorGathering> quiet;
    if (m_saveFailed)
        quiet.emplace();
    m_saveFailed = Save(CFileSpec()) == 0;
}

// ---- The running script ---------------------------------------------------------------

void CScrLogMonitor::SetStartTime(const CTimeStamp& start)
{
    m_startTime = start;
    m_startValid = 1;
    SaveSection();
}

void CScrLogMonitor::ClearStartTime()
{
    m_startValid = 0;
    SaveSection();
}

void CScrLogMonitor::OnScriptStarted(const CTimeStamp& start)
{
    // The items from here on are the new script's.
    m_endedRunLog.reset();
    m_runEnded = false;
    SetStartTime(start);
}

void CScrLogMonitor::OnScriptStopped()
{
    ClearStartTime();
}

void CScrLogMonitor::SetPortSample(int port, const std::shared_ptr<CSampleLog>& log)
{
    if (port >= 0 && port < kPortCount)
        m_portLogs[static_cast<std::size_t>(port)] = log;
}

void CScrLogMonitor::SetRunLog(const std::shared_ptr<CSampleLog>& log)
{
    m_runLog = log;
    m_runLogLinked = true;
    m_endedRunLog.reset();
    m_runEnded = false;
}

void CScrLogMonitor::ClearRunLog()
{
    // The analyser hands its items out a batch at a time, so some of the run's may come
    // after its end: until another script starts they are still the run's.
    if (m_runLogLinked) {
        m_endedRunLog = m_runLog;
        m_runEnded = true;
    }
    m_runLog.reset();
    m_runLogLinked = false;
}

// ---- Destinations ---------------------------------------------------------------------

CTimeStamp CScrLogMonitor::ItemTime(std::uint32_t elapsed) const
{
    CTimeStamp time;  // now
    if (m_startValid && elapsed != 0) {
        const std::int64_t start = m_startTime.GetTime64();
        if (start > 0)
            time.SetTime(start + elapsed / 1000);
    }
    return time;
}

void CScrLogMonitor::WriteEventLog(std::uint32_t elapsed, const CStr& text)
{
    if (m_eventLog)
        m_eventLog->LogMessageEvent(ItemTime(elapsed), text, true);
}

void CScrLogMonitor::WriteSampleLog(int port, std::uint32_t elapsed, const CStr& text)
{
    if (port < 0 || port >= kPortCount || text.IsEmpty())
        return;
    if (const std::shared_ptr<CSampleLog> log = m_portLogs[static_cast<std::size_t>(port)].lock())
        AddEntry(*log, elapsed, text);
}

void CScrLogMonitor::WriteSampleLogs(const std::vector<int>& ports, std::uint32_t elapsed, const CStr& text,
                                     bool inEventLog)
{
    if (!m_runLogLinked && !m_runEnded) {
        for (const int port : ports)
            WriteSampleLog(port, elapsed, text);
        return;
    }
    if (ports.empty() || text.IsEmpty())
        return;
    // The ports' logs belong to the analyses on them: a run's item never goes there.
    if (const std::shared_ptr<CSampleLog> log = (m_runLogLinked ? m_runLog : m_endedRunLog).lock())
        AddEntry(*log, elapsed, text);
    else if (m_runEnded && !inEventLog)
        WriteEventLog(elapsed, text);
}

void CScrLogMonitor::AddEntry(CSampleLog& log, std::uint32_t elapsed, const CStr& text) const
{
    log.AddEntry(ItemTime(elapsed), text);
    log.Save(CFileSpec());
}

void CScrLogMonitor::Notice(const CStr& text)
{
    const CStr title = m_config ? m_config->GetTitle() : CStr();
    CLogMessage().Notice(CStr(LoadFormat(kNoticeFormatId) % title % text));
}

CStr CScrLogMonitor::GetStepText(std::uint16_t index) const
{
    return m_script ? m_script->GetStepText(index) : CStr();
}

// ---- Following the log ----------------------------------------------------------------

void CScrLogMonitor::OnLogRange(std::uint16_t first, std::uint16_t next)
{
    m_first = first;
    m_next = next;
    // The analyser's log restarted, or another session of the analyser: the stored
    // cursor means nothing there.
    const bool logRestarted = first == 0 && m_cursor > next;
    const bool newSession = !m_positionStarted && m_config && m_config->IsSessionChanged();
    if (logRestarted || newSession)
        m_cursor = 0;
    CheckNewItems();
}

void CScrLogMonitor::CheckNewItems()
{
    if (m_pending)
        return;
    std::uint32_t next = m_next;
    std::uint32_t cursor = m_cursor;
    if (next < m_first)
        next += kWrap;
    if (cursor < m_first && cursor + kWrap <= next)
        cursor += kWrap;
    // Items before the first one held dropped out of the ring before they were asked for.
    if (cursor < m_first || cursor > next) {
        cursor = m_first;
        m_cursor = m_first;
    }
    if (cursor >= next)
        return;
    m_positionStarted = 1;
    m_pending = 1;
    m_replyTimer.Start(GetReplyTimeoutMs());
    if (m_channel)
        m_channel->RequestData(m_cursor, &m_scriptCom);
}

void CScrLogMonitor::OnItem(const std::uint8_t* bytes, std::uint16_t length)
{
    const CScrLogItem item(bytes, length);
    const std::uint16_t number = item.GetNumber();
    if (m_positionStarted && IsBehind(number, m_cursor))
        return;
    if (m_handler)
        m_handler(item, *this, m_config);
    m_cursor = static_cast<std::uint16_t>(number + 1);
    if (number == m_next) {
        ++m_next;
        if (m_first == m_next)
            ++m_first;
    }
}

void CScrLogMonitor::OnBatchEnd()
{
    m_replyTimer.Stop();
    m_pending = 0;
    SaveSection();
    CheckNewItems();
}

void CScrLogMonitor::OnTimer()
{
    m_pending = 0;
    CheckNewItems();
}

// ---- Stored section -------------------------------------------------------------------

void CScrLogMonitor::SetDefaults()
{
    m_first = 0;
    m_next = 0;
    m_cursor = 0;
    m_startTime.Clear();
    m_startValid = 0;
}

bool CScrLogMonitor::ReadPosition(std::istream& in, SStoredPosition& position)
{
    return ReadLE(in, position.first) && ReadLE(in, position.next) && ReadLE(in, position.cursor) &&
           ReadLE(in, position.startValid) && position.start.Read(in);
}

std::uint16_t CScrLogMonitor::ReadBody(std::istream& in)
{
    SStoredPosition position;
    if (!ReadPosition(in, position)) return 0;
    m_first = position.first;
    m_next = position.next;
    m_cursor = position.cursor;
    m_startValid = position.startValid;
    m_startTime = position.start;
    return 1;
}

bool CScrLogMonitor::TakesStoredRecord(std::istream& stored)
{
    // The monitor's version and body, nothing of its channel.
    class CStoredRecord : public CDataContainer {
    public:
        std::uint8_t GetVersion() const override { return kVersion; }
        void SetDefaults() override {}
        std::size_t GetStoredSize() const override { return kStoredSize; }
        std::uint16_t ReadBody(std::istream& in) override
        {
            SStoredPosition position;
            return ReadPosition(in, position) ? 1 : 0;
        }
        std::uint16_t WriteBody(std::ostream&) const override { return 0; }
    } record;
    return record.Read(stored) != 0;
}

std::uint16_t CScrLogMonitor::WriteBody(std::ostream& out) const
{
    WriteLE(out, m_first);
    WriteLE(out, m_next);
    WriteLE(out, m_cursor);
    WriteLE(out, m_startValid);
    m_startTime.Write(out);
    return StreamOk(out);
}
