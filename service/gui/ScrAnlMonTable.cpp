/*
 * Keeps five numbers per recording, comparing what the status rows announce with what the replies
 * delivered, and requests the difference. Status rows, replies and the timer all lead to
 * RequestNext, which lets one request out at a time. The received segment is the one being
 * collected, and it steps on when a reply marks that segment as finished. One timer serves both as
 * retry delay and as reply time limit, since the two never run together.
 */
#include "service/gui/ScrAnlMonTable.h"

#include <algorithm>

#include "core/io/BinaryIO.h"
#include "instrument/channels/LinkBytes.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/ReplyTimeout.h"
#include "service/gui/ScrAnlMon.h"

using link_bytes::U16;

namespace {

constexpr std::size_t kRecordingAt = 0;
constexpr std::size_t kValuesAt = 2;
constexpr std::size_t kLastSegmentAt = 4;
constexpr std::size_t kSegmentAt = 6;
constexpr std::size_t kPointsAt = 8;

}  // namespace

CScrAnlMonTable::CScrAnlMonTable(CScrAnlMon& monitor, CScrCommTransport* transport)
    : CScrDataNotify(transport), m_monitor(monitor)
{
    m_retryTimer.SetHandler(this);
}

CScrAnlMonTable::~CScrAnlMonTable()
{
    m_retryTimer.Stop();
    Detach();
}

bool CScrAnlMonTable::IsCompleteReply(const std::vector<std::uint8_t>& reply)
{
    if (reply.size() < kReplyHeadSize)
        return false;
    // Each row is a time and its values, 4 bytes each: 3 values make 16 bytes, so 10 points need
    // 160 bytes after the head, 172 in all. The head size was checked above, so the subtraction
    // below cannot wrap.
    const std::size_t rowBytes = (static_cast<std::size_t>(U16(reply.data() + kValuesAt)) + 1u) * 4u;
    return reply.size() - kReplyHeadSize >= U16(reply.data() + kPointsAt) * rowBytes;
}

void CScrAnlMonTable::OnStatusItem(unsigned short index, unsigned short oldest, unsigned short newest,
                                   unsigned short points)
{
    if (index >= kRecordings)
        return;
    m_oldestSegment[index] = oldest;
    m_newestSegment[index] = newest;
    m_producedPoints[index] = points;
    RequestNext();
}

int CScrAnlMonTable::ChooseRecording() const
{
    // The value kRecordings, one past the last index, means that none is chosen. Whole missing
    // segments go first: newest 7 with received 4 is 3 behind and beats newest 5 with received 4.
    // On a tie the lower index stays.
    int chosen = kRecordings;
    int behind = 0;
    for (int i = 0; i < kRecordings; ++i) {
        if (m_receivedSegment[i] < m_newestSegment[i] && m_newestSegment[i] - m_receivedSegment[i] > behind) {
            behind = m_newestSegment[i] - m_receivedSegment[i];
            chosen = i;
        }
    }
    if (chosen != kRecordings)
        return chosen;
    std::uint32_t longest = 0;
    for (int i = 0; i < kRecordings; ++i) {
        // Only recordings standing at their newest segment with a different point count qualify
        // here. One whose received segment has already stepped past the newest is passed over by
        // both loops until a status row catches up.
        if (m_receivedSegment[i] != m_newestSegment[i] || m_receivedPoints[i] == m_producedPoints[i])
            continue;
        const std::uint32_t waited = m_sinceReply[i].Elapsed();
        if (chosen == kRecordings || waited > longest) {
            longest = waited;
            chosen = i;
        }
    }
    // If even the longest wait is within 5,000 ms, no other candidate is due either. Finishing
    // skips this delay.
    if (chosen != kRecordings && m_phase != kFinishing && longest <= kRetryMs)
        return kRecordings;
    return chosen;
}

void CScrAnlMonTable::RequestNext()
{
    if (m_requestOutstanding || m_phase == kIdle)
        return;
    const int chosen = ChooseRecording();
    if (chosen == kRecordings) {
        if (m_phase == kFinishing) {
            // Going idle before TaskDone makes later calls return at the top, so the end is
            // reported once.
            m_phase = kIdle;
            m_monitor.TaskDone();
        } else if (!m_retryTimer.IsArmed()) {
            // An armed timer is left alone, otherwise frequent status rows would keep pushing the
            // retry back.
            m_retryTimer.Start(kRetryMs);
        }
        return;
    }
    m_requestedRecording = static_cast<std::uint16_t>(chosen);
    // The instrument may no longer hold the segment wanted: with received 2 and oldest 5, segment
    // 5 is requested and those between are skipped.
    m_requestedSegment = std::max(m_receivedSegment[chosen], m_oldestSegment[chosen]);
    // The flag is set before the request goes out, so a RequestNext arriving meanwhile cannot send
    // a second one.
    m_requestOutstanding = 1;
    // The reply's time limit; a lost reply must not hold the run.
    m_retryTimer.Start(GetReplyTimeoutMs());
    if (CScrCommTransport* channel = m_monitor.GetTransport())
        channel->RequestRecord(m_requestedRecording, m_requestedSegment, this);
}

void CScrAnlMonTable::OnTimer()
{
    m_requestOutstanding = 0;
    RequestNext();
}

void CScrAnlMonTable::OnRecord(const std::vector<std::uint8_t>& reply)
{
    m_retryTimer.Stop();
    const bool complete = IsCompleteReply(reply);
    const std::uint16_t recording = complete ? U16(reply.data() + kRecordingAt) : kRecordings;
    // A reply counts only if it is complete, has points and matches the recording and segment
    // requested. Any other changes no counters, but still frees the way for the next request.
    if (complete && recording < kRecordings && recording == m_requestedRecording &&
        U16(reply.data() + kSegmentAt) == m_requestedSegment && U16(reply.data() + kPointsAt) != 0) {
        const std::uint16_t segment = U16(reply.data() + kSegmentAt);
        if (segment != m_receivedSegment[recording])
            m_receivedPoints[recording] = 0;
        // The monitor gets the count held before this reply, so the counters are updated
        // afterwards. With 40 points held and 55 in the reply, it is passed 40, and then 55 is
        // stored.
        m_monitor.OnDataReply(reply, m_receivedPoints[recording]);
        m_receivedSegment[recording] = segment;
        m_receivedPoints[recording] = U16(reply.data() + kPointsAt);
        m_sinceReply[recording].Restart();
        if (U16(reply.data() + kLastSegmentAt) != 0) {
            // A finished segment moves the recording on: after segment 4 it stands at 5 with no
            // points.
            ++m_receivedSegment[recording];
            m_receivedPoints[recording] = 0;
        }
    }
    m_monitor.SaveSamples();
    m_requestOutstanding = 0;
    RequestNext();
}

// ---- Saved record ---------------------------------------------------------------------------

void CScrAnlMonTable::ReadState(std::istream& in)
{
    std::uint16_t version = 0;
    if (!ReadLE(in, version) || version != CScrAnlMon::kRecordVersion) {
        in.setstate(std::ios::failbit);
        return;
    }
    // Everything is read aside first, so a record that breaks off leaves the table unchanged. The
    // order must match WriteState.
    std::array<Words, 5> read{};
    for (Words& words : read)
        for (std::uint16_t& word : words)
            if (!ReadLE(in, word))
                return;
    m_newestSegment = read[0];
    m_oldestSegment = read[1];
    m_producedPoints = read[2];
    m_receivedSegment = read[3];
    m_receivedPoints = read[4];
    // Waiting times are not saved, so each recording's wait starts anew after loading.
    for (CTickStopwatch& watch : m_sinceReply)
        watch.Restart();
}

void CScrAnlMonTable::WriteState(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, CScrAnlMon::kRecordVersion);
    for (const Words* words : {&m_newestSegment, &m_oldestSegment, &m_producedPoints, &m_receivedSegment,
                               &m_receivedPoints})
        for (std::uint16_t word : *words)
            WriteLE(out, word);
}
