/*
 * Plays a received script on a one-shot timer, one record per tick, and answers the link with
 * statuses (id 11) and copies of recorded blocks (id 13). OnMessage loads, pauses, resumes or
 * aborts the script; Step frames the next record, handles markers, repeats and recordings itself
 * and passes the remaining opcodes below kScriptBegin to the step simulator. m_script doubles as
 * the running flag: it is filled by message 3 and emptied by Finish.
 */
#include "instrument/demo/ScrCommTransportSim.h"

#include <algorithm>
#include <cstring>

#include "instrument/demo/DemoRandom.h"
#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/ScriptRecordFrame.h"
#include "scripts/records/ScriptRecordReader.h"
#include "scripts/sim/ScrStepSim.h"

namespace {

constexpr std::int32_t kOldStepMarker = 0x7FF1;
constexpr int kRandomHigh = 10;
// Byte offsets into m_status; the run state's must match the index GetState reads.
constexpr std::uint32_t kRunStateAt = 4;
constexpr std::uint32_t kPausedAt = 5;
constexpr std::uint32_t kStepAt = 6;
constexpr std::uint32_t kHighestStepAt = 8;

} // namespace

CScrCommTransportSim::CScrCommTransportSim(CCommDataLink* link, int channel, CScrStepSim* steps)
    : CCommTransport(link, channel, true), m_steps(steps) {
    m_timer.SetHandler(this);
    StoreLE<std::uint16_t>(m_status + 18, 256);
}

CScrCommTransportSim::~CScrCommTransportSim() { m_timer.Stop(); }

void CScrCommTransportSim::SendStatus() {
    // One status at a time: a request meanwhile goes when the first has gone.
    if (m_statusInFlight) {
        // Refilling m_statusOut now could change or move bytes the link has yet to send. However
        // many requests arrive meanwhile, one further status answers them.
        m_statusWanted = true;
        return;
    }
    const int count = m_recordings.GetRecordingCount();
    // With 3 recordings this is 28 + 24 = 52 bytes, the entries starting at 28, 36 and 44. The
    // last two bytes of an entry stay zero.
    m_statusOut.assign(kStatusHeaderSize + 8u * static_cast<std::uint32_t>(count), 0);
    std::memcpy(m_statusOut.data(), m_status, sizeof m_status);
    StoreLE<std::uint16_t>(m_statusOut.data() + 26, static_cast<std::uint16_t>(count));
    for (int r = 0; r < count; ++r) {
        const CScrRecBlockSet::SStatus s = m_recordings.GetStatus(r);
        std::uint8_t* at = m_statusOut.data() + kStatusHeaderSize + 8 * r;
        StoreLE<std::uint16_t>(at, s.oldest);
        StoreLE<std::uint16_t>(at + 2, s.current);
        StoreLE<std::uint16_t>(at + 4, s.rows);
    }
    m_statusInFlight = true;
    m_statusWanted = false;
    Send(11, m_statusOut.data(), static_cast<std::uint32_t>(m_statusOut.size()));
}

// Sent or dropped, the link is done with the buffer; a dropped status still marked in flight would
// block every later one.
void CScrCommTransportSim::Release(std::uint8_t id, const std::uint8_t* data) {
    if (id == 11) {
        m_statusInFlight = false;
        if (m_statusWanted) SendStatus();
        return;
    }
    if (id == 13) m_copies.Release(data);
}

void CScrCommTransportSim::OnMessageSent(std::uint8_t id, const std::uint8_t* data, std::uint32_t) { Release(id, data); }

void CScrCommTransportSim::OnMessageDropped(std::uint8_t id, const std::uint8_t* data, std::uint32_t) {
    Release(id, data);
}

// At least one byte, so that an empty message gets a non-null pointer too. The next message reuses
// the buffer, so OnMessage copies what it keeps.
std::uint8_t* CScrCommTransportSim::GetReceiveBuffer(std::uint8_t, std::uint32_t length) {
    m_receive.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_receive.data();
}

void CScrCommTransportSim::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    if (length != 0 && buffer == nullptr) return;
    switch (id) {
    case 0:
        SendStatus();
        break;
    case 2: {
        // A full queue would drop the copy without naming it: none is made.
        if (length < 4 || GetQueuedCount() >= kQueueEntries - 1) return;
        std::vector<std::uint8_t> copy =
            m_recordings.CopyBlock(LoadLE<std::uint16_t>(buffer), LoadLE<std::uint16_t>(buffer + 2));
        const auto size = static_cast<std::uint32_t>(copy.size());
        Send(13, m_copies.Keep(std::move(copy)), size);
        break;
    }
    case 3:
        if (length == 0) return;
        m_script.assign(buffer, buffer + length);
        m_position = m_repeatPosition = 0;
        m_repeatCount = 0;
        m_aborted = m_paused = m_held = false;
        std::memset(m_status, 0, sizeof m_status);
        StoreLE<std::uint16_t>(m_status + 18, 256);
        m_status[kRunStateAt] = kRunning;
        m_recordings.Restart();
        SendStatus();
        m_timer.Start(kFirstStepMs);
        break;
    case 4:
        m_held = false;
        if (IsRunning()) Step();
        break;
    case 7:
    case 8:
        m_paused = id == 7;
        m_status[kPausedAt] = m_paused ? 1 : 0;
        // A tick during a pause returns without starting the timer again, so the resume has to.
        if (!m_paused && IsRunning()) m_timer.Start(kStepMs);
        SendStatus();
        break;
    case 9:
        if (IsRunning()) {
            // The script stays loaded until the next Step, which finds the position at its end and
            // calls Finish; m_aborted makes that report kAborted instead of kFinished.
            m_position = m_script.size();
            m_aborted = true;
        }
        m_status[kRunStateAt] = kAborted;
        SendStatus();
        break;
    case 10:
        std::memset(m_status, 0, sizeof m_status);
        SendStatus();
        m_recordings.Clear();
        m_timer.Stop();
        break;
    default:
        break;
    }
}

void CScrCommTransportSim::OnTimer() {
    if (!IsRunning() || m_paused || m_held) return;
    Step();
}

void CScrCommTransportSim::StoreRow(const std::uint8_t* payload, std::uint32_t length) {
    if (length < 2) return;
    const int recording = LoadLE<std::uint16_t>(payload);
    // The row's first 4 bytes are left for the time, which CommitRow writes as it counts the row.
    // An undeclared recording gives null and stores nothing.
    std::uint8_t* row = m_recordings.AppendRow(recording);
    if (row == nullptr) return;
    const int values = m_recordings.GetValues(recording);
    for (int v = 0; v < values; ++v) StoreLE<float>(row + 4 + 4 * v, static_cast<float>(DemoRandomInt(0, kRandomHigh)));
    m_recordings.CommitRow(recording);
}

void CScrCommTransportSim::Step() {
    if (m_position >= m_script.size()) {
        Finish();
        return;
    }
    CScrRecordReader reader(m_script.data() + m_position, m_script.size() - m_position);
    SScrRecord record;
    const CScrRecordReader::EResult result = reader.Next(record);
    if (result == CScrRecordReader::kMalformed) {
        // The rest cannot be framed: the script ends as aborted.
        m_aborted = true;
        Finish();
        return;
    }
    if (result == CScrRecordReader::kEnd) {
        Finish();
        return;
    }
    // The reader's offset counts from m_position. Moving on before the record is handled lets a
    // repeat start remember the record after itself.
    m_position += reader.GetOffset();
    const std::uint8_t* p = record.payload;
    const bool has16 = record.length >= 2;
    switch (record.opcode) {
    case kOldStepMarker:
    case ScrFrame::kStepMarker:
        if (has16) {
            const std::uint16_t step = LoadLE<std::uint16_t>(p);
            StoreLE<std::uint16_t>(m_status + kStepAt, step);
            // Kept apart because a repeat can bring the step back: markers 1, 2, 3, 2 leave step 2
            // and highest step 3.
            if (step > LoadLE<std::uint16_t>(m_status + kHighestStepAt))
                StoreLE<std::uint16_t>(m_status + kHighestStepAt, step);
        }
        break;
    case ScrFrame::kRepeatStartCounted:
        m_repeatCount = has16 ? LoadLE<std::uint16_t>(p) : 0;
        m_repeatPosition = m_position;
        break;
    case ScrFrame::kRepeatStop:
        // The body has already run once here, so a count of 3 jumps back twice (3 to 2, 2 to 1)
        // and then goes on. Counts of 0 and 1 both give a single pass.
        if (m_repeatCount > 1) {
            --m_repeatCount;
            m_position = m_repeatPosition;
        }
        break;
    case ScrFrame::kIfStart:
    case ScrFrame::kIfStop:
        break;
    case ScrFrame::kRecordingsDeclared:
        if (has16) m_recordings.SetRecordingCount(LoadLE<std::uint16_t>(p));
        break;
    case ScrFrame::kRecordingDeclared:
        if (record.length >= 4) m_recordings.StartRecording(LoadLE<std::uint16_t>(p), LoadLE<std::uint16_t>(p + 2));
        break;
    case ScrFrame::kStoreRecording:
        StoreRow(p, record.length);
        break;
    default:
        if (record.opcode >= ScrFrame::kScriptBegin) break;
        SendStatus();
        if (m_steps != nullptr) {
            m_steps->Execute(this, record.opcode, record.length, record.payload);
            // While held, no timer is started below and a stray tick does nothing; message 4 lifts
            // the hold and steps at once.
            m_held = !m_steps->IsReady();
        }
        break;
    }
    if (IsRunning() && !m_paused && !m_held) m_timer.Start(kStepMs);
}

void CScrCommTransportSim::Finish() {
    m_status[kRunStateAt] = m_aborted ? kAborted : kFinished;
    SendStatus();
    m_recordings.Stop();
    // Emptying the script makes IsRunning false. The recordings are stopped but not cleared, so
    // message 2 can still fetch their blocks.
    m_script.clear();
    m_position = 0;
    m_timer.Stop();
}
