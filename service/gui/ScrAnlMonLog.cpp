/*
 * Follows two item numbers, the last announced and the last received, to decide when the run's log
 * is complete. Before finishing, each item leads to a save of the samples; after Finish, each item
 * either ends the task or restarts the wait.
 */
#include "service/gui/ScrAnlMonLog.h"

#include "core/io/BinaryIO.h"
#include "instrument/config/ReplyTimeout.h"
#include "service/gui/ScrAnlMon.h"

CScrAnlMonLog::CScrAnlMonLog(CScrAnlMon& monitor, CScrCommTransport* transport)
    : CScrDataNotify(transport), m_monitor(monitor)
{
    m_waitTimer.SetHandler(this);
    Attach();
}

CScrAnlMonLog::~CScrAnlMonLog()
{
    m_waitTimer.Stop();
    Detach();
}

void CScrAnlMonLog::OnLogPosition(unsigned short, unsigned short next)
{
    if (m_phase == kFinishing)
        return;
    m_lastAnnounced = static_cast<std::uint16_t>(next - 1);
    // While idle the received number is pulled along, so items from before the collection do not
    // count as missing.
    if (m_phase == kIdle)
        m_lastReceived = m_lastAnnounced;
}

// While finishing, the distance to the last announced item is read as signed 16 bits. With 65534
// announced, item 2 gives 4 and ends the wait, while item 65533 gives -1 and restarts it.
void CScrAnlMonLog::OnDataItemId(unsigned short sequence)
{
    m_lastReceived = sequence;
    if (m_phase != kFinishing) {
        m_monitor.SaveSamples();
        return;
    }
    // The wait ends with the item numbered lastAnnounced (item numbers wrap).
    if (static_cast<std::int16_t>(sequence - m_lastAnnounced) >= 0)
        EndTask();
    else
        m_waitTimer.Start(GetReplyTimeoutMs());
}

void CScrAnlMonLog::Finish()
{
    m_phase = kFinishing;
    if (m_lastAnnounced == m_lastReceived)
        EndTask();
    else
        m_waitTimer.Start(GetReplyTimeoutMs());
}

void CScrAnlMonLog::OnTimer()
{
    if (m_phase == kFinishing)
        EndTask();
}

void CScrAnlMonLog::EndTask()
{
    m_waitTimer.Stop();
    m_monitor.DetachRunLog();
    // The phase is idle before TaskDone, so the monitor finds the log already finished.
    m_phase = kIdle;
    m_monitor.TaskDone();
}

void CScrAnlMonLog::ReadState(std::istream& in)
{
    std::uint16_t version = 0;
    std::uint16_t announced = 0;
    std::uint16_t received = 0;
    if (!ReadLE(in, version) || version != CScrAnlMon::kRecordVersion) {
        in.setstate(std::ios::failbit);
        return;
    }
    if (!ReadLE(in, announced) || !ReadLE(in, received))
        return;
    // Both numbers are stored only after both were read; a short record leaves the old ones.
    m_lastAnnounced = announced;
    m_lastReceived = received;
}

void CScrAnlMonLog::WriteState(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, CScrAnlMon::kRecordVersion);
    WriteLE(out, m_lastAnnounced);
    WriteLE(out, m_lastReceived);
}
