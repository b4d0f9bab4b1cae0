#pragma once
// CScrAnlMonTable: the script monitor's collector of recorded segments. The status rows
// say, per recording, which segments the instrument holds and how many points its newest
// segment has; the table asks for what it lacks, one request at a time: first the
// recording furthest behind by whole segments, then (after 5,000 ms without a reply, or
// at once while finishing) one that lacks points of its newest segment. While finishing
// it ends its task once nothing is missing.
//
// A request whose reply never comes would hold the end of the run for good: it is given
// up after "ReplyTimeout" and the next request is chosen afresh.

#include <array>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "instrument/channels/ScrNotify.h"
#include "instrument/link/TickStopwatch.h"
#include "instrument/link/TimeOneShot.h"

class CScrAnlMon;

class CScrAnlMonTable : public CScrDataNotify, public CTimeOneShotEvH {
public:
    static constexpr int kRecordings = 128;
    static constexpr std::uint32_t kRetryMs = 5000;
    enum EPhase : int { kIdle = 0, kCollecting = 1, kFinishing = 2 };
    // A reply: u16 recording at 0, u16 values per row at 2, u16 last-segment flag at 4,
    // u16 segment at 6, u16 point count at 8, the rows from 12 on (u32 time and the
    // values, 4 bytes each).
    static constexpr std::size_t kReplyHeadSize = 12;

    using Words = std::array<std::uint16_t, kRecordings>;

    CScrAnlMonTable(CScrAnlMon& monitor, CScrCommTransport* transport);
    ~CScrAnlMonTable() override;

    void OnStatusItem(unsigned short index, unsigned short oldest, unsigned short newest,
                      unsigned short points) override;
    void OnRecord(const std::vector<std::uint8_t>& reply) override;

    // Asks for the next missing segment when none is asked for.
    void RequestNext();
    // Whether a reply holds its head and the rows it announces (point count rows of the
    // time and the values per row).
    static bool IsCompleteReply(const std::vector<std::uint8_t>& reply);

    void SetPhase(int phase) { m_phase = phase; }
    int GetPhase() const { return m_phase; }
    bool IsRequestOutstanding() const { return m_requestOutstanding != 0; }
    std::uint16_t GetRequestedRecording() const { return m_requestedRecording; }
    std::uint16_t GetRequestedSegment() const { return m_requestedSegment; }
    bool IsRetryRunning() const { return m_retryTimer.IsArmed(); }

    // The saved record: u16 version 1 and the five arrays.
    void ReadState(std::istream& in);
    void WriteState(std::ostream& out) const;

    const Words& GetNewestSegments() const { return m_newestSegment; }
    const Words& GetOldestSegments() const { return m_oldestSegment; }
    const Words& GetProducedPoints() const { return m_producedPoints; }
    const Words& GetReceivedSegments() const { return m_receivedSegment; }
    const Words& GetReceivedPoints() const { return m_receivedPoints; }

private:
    // The retry and the reply's time limit: both choose the next request.
    void OnTimer() override;
    // The recording to ask for next; kRecordings when none.
    int ChooseRecording() const;

    Words m_newestSegment{};
    Words m_oldestSegment{};
    Words m_producedPoints{};
    Words m_receivedSegment{};
    Words m_receivedPoints{};
    std::array<CTickStopwatch, kRecordings> m_sinceReply;
    CTimeOneShot m_retryTimer;
    int m_phase = kIdle;
    std::uint16_t m_requestedRecording = 0;
    std::uint16_t m_requestedSegment = 0;
    std::uint8_t m_requestOutstanding = 0;
    CScrAnlMon& m_monitor;
};
