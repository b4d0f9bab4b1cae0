#pragma once
// CScrAnlMonLog: the script monitor's counter of the run's log items. The channel's log
// monitor fetches and writes the items; this listener only follows their numbers, saves
// the run's samples after each, and while finishing ends its task once the items up to
// the last one announced have come, or when none came within "ReplyTimeout" (a log
// monitor that gave up must not hold the end of the run).

#include <cstdint>
#include <iosfwd>

#include "instrument/channels/ScrNotify.h"
#include "instrument/link/TimeOneShot.h"

class CScrAnlMon;

class CScrAnlMonLog : public CScrDataNotify, public CTimeOneShotEvH {
public:
    enum EPhase : int { kIdle = 0, kCollecting = 1, kFinishing = 2 };

    // Joins the channel's data observers at once.
    CScrAnlMonLog(CScrAnlMon& monitor, CScrCommTransport* transport);
    ~CScrAnlMonLog() override;

    void OnLogPosition(unsigned short first, unsigned short next) override;
    void OnDataItemId(unsigned short sequence) override;
    // The end of the script: the finishing wait begins, or the task ends at once when
    // every announced item has come.
    void Finish();

    void SetPhase(int phase) { m_phase = phase; }
    int GetPhase() const { return m_phase; }
    std::uint16_t GetLastAnnounced() const { return m_lastAnnounced; }
    std::uint16_t GetLastReceived() const { return m_lastReceived; }
    bool IsWaitRunning() const { return m_waitTimer.IsArmed(); }

    // The saved record: u16 version 1, u16 lastAnnounced, u16 lastReceived.
    void ReadState(std::istream& in);
    void WriteState(std::ostream& out) const;

private:
    // No item came within "ReplyTimeout" while finishing.
    void OnTimer() override;
    void EndTask();

    CScrAnlMon& m_monitor;
    std::uint16_t m_lastAnnounced = 0;
    std::uint16_t m_lastReceived = 0;
    int m_phase = kIdle;
    CTimeOneShot m_waitTimer;
};
