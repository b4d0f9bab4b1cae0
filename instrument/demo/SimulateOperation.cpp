#include "instrument/demo/SimulateOperation.h"

#include <algorithm>
#include <cstring>

#include "instrument/demo/DemoRandom.h"
#include "instrument/demo/DemoRunPhysics.h"
#include "scripts/records/LittleEndianBytes.h"

namespace {

// The port entry of the status.
constexpr std::uint32_t kPortStateAt = 0;
constexpr std::uint32_t kEntryFlagAt = 1;
constexpr std::uint32_t kValueAAt = 4;
constexpr std::uint32_t kValueBAt = 8;
constexpr std::uint32_t kValueCAt = 12;
constexpr std::uint32_t kCompanionAAt = 16;
constexpr std::uint32_t kCompanionBAt = 18;
constexpr std::uint32_t kCompanionCAt = 20;
constexpr std::uint32_t kPointsCounterAt = 22;
constexpr std::uint32_t kCompletedCounterAt = 24;
constexpr std::uint32_t kReadingsCounterAt = 26;
constexpr std::uint32_t kLastTagCounterAt = 28;
constexpr std::uint32_t kEntrySize = 32;

// The port block of the status.
constexpr std::uint32_t kHeldAt = 26;
constexpr std::uint32_t kCodeAt = 27;
constexpr std::uint32_t kValue28At = 28;
constexpr std::uint32_t kFlag30At = 30;
constexpr std::uint32_t kTextCodeAt = 32;
constexpr std::uint32_t kValue34At = 34;
constexpr std::uint32_t kPointsAt = 36;
constexpr std::uint32_t kPointCountAt = 38;
constexpr std::uint32_t kPressureAt = 40;
constexpr std::uint32_t kRelativePressureAt = 48;
constexpr std::uint32_t kQuantityAt = 56;
constexpr std::uint32_t kPoAt = 64;

constexpr std::uint32_t kDegasLinesAt = 672;

// Port states and codes.
constexpr std::uint8_t kIdle = 0;
constexpr std::uint8_t kRunning = 1;
constexpr std::uint8_t kEnded = 2;
constexpr std::uint8_t kStopped = 3;
constexpr std::uint8_t kCodeRunning = 2;
constexpr std::uint8_t kCodeEnded = 3;
// The evacuation's text: 12 when the start block's byte 14 is set, else 13.
constexpr std::uint16_t kEvacuationText = 12;
constexpr std::uint16_t kEvacuationTextPlain = 13;

// The set-up block.
constexpr std::uint32_t kSetupPortAt = 4;
constexpr std::uint32_t kSetupTargetsAt = 220;
constexpr std::uint32_t kSetupTargetCountAt = 12220;
constexpr std::uint32_t kSetupAdsorptionCountAt = 12222;

// The point and summary buffers: a header of 8 bytes, then the entries.
constexpr std::uint32_t kBufferHeader = 8;
constexpr std::uint32_t kPointSize = 16;
constexpr std::uint32_t kSummarySize = 8;

// The start block of message 7.
constexpr std::uint32_t kStartBlockSize = 16;
constexpr std::uint32_t kStartPortAt = 12;
constexpr std::uint32_t kStartRestrictedAt = 14;
constexpr float kEvacuationStart = 350.0f;

// The degas blocks.
constexpr std::uint32_t kDegasListAt = 8;
constexpr std::uint32_t kDegasEntriesAt = 24;
constexpr std::uint32_t kDegasEntrySize = CSimulateDegasPort::kSetupSize;
constexpr std::uint32_t kEvacuationCountAt = 7;
constexpr std::uint32_t kEvacuationRateAt = 20;
constexpr std::uint32_t kEvacuationUnrestrictedAt = 24;
constexpr std::uint32_t kEvacuationVacuumAt = 26;
constexpr std::uint32_t kEvacuationBlockSize = 28;

} // namespace

void CSimulateOperation::FillPortBlock(std::uint8_t* block, int r) {
    block[kHeldAt] = 0;
    block[kCodeAt] = kCodeRunning;
    block[kValue28At] = static_cast<std::uint8_t>((11 + r) * 10 / 3);
    block[29] = 255;
    block[kFlag30At] = 1;
    block[31] = 1;
    StoreLE<std::uint16_t>(block + kValue34At, static_cast<std::uint16_t>(153 + 10 * r));
    StoreLE<std::uint16_t>(block + kPointsAt, static_cast<std::uint16_t>(11 + r));
    StoreLE<std::uint16_t>(block + kPointCountAt, 30);
    StoreLE<double>(block + 40, 551.0 + r);
    StoreLE<double>(block + 48, (r + 1) / 100.0 + 0.777);
    StoreLE<double>(block + 56, r + 24.0);
    StoreLE<double>(block + 64, r + 761.0);
    StoreLE<std::uint32_t>(block + 72, 1);
}

CSimulateOperation::CSimulateOperation(CCommDataLink* link) : CCommTransport(link, kChannel, true) {
    for (int p = 0; p < kPorts; ++p) {
        SPort& port = m_ports[p];
        port.setup.assign(kSetupSize, 0);
        port.points.assign(kPointBufferSize, 0);
        port.summary.assign(kSummaryBufferSize, 0);
    }
    // The status stays cleared until a port's run starts: an idle analyser reports state 0
    // and phase code 0 with no point count, pressures, Po or time shown, so the unit's status
    // reads idle, not as a run in the middle of its adsorption.
}

std::uint8_t* CSimulateOperation::GetReceiveBuffer(std::uint8_t, std::uint32_t length) {
    m_receive.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_receive.data();
}

void CSimulateOperation::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    ReceiveMessage(id, buffer, length);
}

void CSimulateOperation::SendCopy(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    // A full queue would drop the copy without naming it: none is made.
    if (GetQueuedCount() >= kQueueEntries - 1) return;
    Send(id, m_copies.Keep(std::vector<std::uint8_t>(data, data + length)), length);
}

void CSimulateOperation::OnMessageSent(std::uint8_t, const std::uint8_t* data, std::uint32_t) {
    m_copies.Release(data);
}

void CSimulateOperation::OnMessageDropped(std::uint8_t, const std::uint8_t* data, std::uint32_t) {
    m_copies.Release(data);
}

// --- The simulation step ---------------------------------------------------------------

void CSimulateOperation::Step() {
    for (int d = 0; d < kDegasPorts; ++d) {
        m_degas[d].Tick();
        m_degas[d].WriteStatus(m_status + kDegasLinesAt + CSimulateDegasPort::kStatusSize * d);
    }
    for (int p = 0; p < kPorts; ++p) {
        if (!m_ports[p].active || Entry(p)[kPortStateAt] != kRunning || Block(p)[kHeldAt] != 0) continue;
        const std::uint16_t text = LoadLE<std::uint16_t>(Block(p) + kTextCodeAt);
        if (text == kEvacuationText || text == kEvacuationTextPlain) StepEvacuation(p);
        else StepAnalysis(p);
    }
    // The queue sends from the status itself: what goes is the state when the message goes.
    Send(100, m_status, kStatusSize);
}

void CSimulateOperation::StepEvacuation(int p) {
    std::uint8_t* b = Block(p);
    if (!m_ports[p].marked) {
        StoreLE<std::uint16_t>(b + kTextCodeAt, 0);
        return;
    }
    // The pressure (third text value) falls with the rate (first) until the target (second) exceeds it.
    const float pressure = LoadLE<float>(b + 8) - (2.0f * LoadLE<float>(b) + 2.0f);
    StoreLE<float>(b + 8, pressure);
    // The port's pressure line reads the pressure its message names, over the Po beside it.
    const double po = LoadLE<double>(b + kPoAt);
    StoreLE<double>(b + kPressureAt, pressure);
    StoreLE<double>(b + kRelativePressureAt, po > 0.0 ? pressure / po : 0.0);
    if (LoadLE<float>(b + 4) <= pressure) return;
    m_ports[p].marked = false;
    b[kCodeAt] = kCodeEnded;
    Entry(p)[kPortStateAt] = kEnded;
    StoreLE<std::uint16_t>(b + kTextCodeAt, 0);
    StoreLE<std::uint16_t>(b + kValue34At, 0);
    b[kFlag30At] = 1;
    StoreLE<std::uint16_t>(b + kPointsAt, 0);
}

void CSimulateOperation::StepAnalysis(int p) {
    SPort& port = m_ports[p];
    const std::uint8_t* setup = port.setup.data();
    const CDemoRunPhysics physics(setup, p);
    std::uint8_t* e = Entry(p);
    // The warm and the cold free space, when the block asks for them to be measured.
    if (physics.MeasuresFreeSpace()) {
        StoreLE<float>(e + kValueAAt, CDemoRunPhysics::MeasuredWarmFreeSpace(p));
        StoreLE<std::uint16_t>(e + kCompanionAAt, static_cast<std::uint16_t>(5 + p));
        StoreLE<float>(e + kValueBAt, CDemoRunPhysics::MeasuredColdFreeSpace(p));
        StoreLE<std::uint16_t>(e + kCompanionBAt, static_cast<std::uint16_t>(10 + p));
    }
    // The Po over the sample, with its minute, for the kind that measures it there.
    if (physics.MeasuresPoOverSample()) {
        StoreLE<float>(e + kValueCAt, static_cast<float>(physics.PoReading(0)));
        StoreLE<std::uint16_t>(e + kCompanionCAt, CDemoRunPhysics::PoReadingMinutes(p, 0));
    }
    // The kinds that measure Po take their readings in the first step, then dose as the others.
    if (physics.MeasuresPoReadings() && !port.summaryFilled) {
        FillSummary(p, physics);
        return;
    }
    const std::uint16_t count =
        std::min<std::uint16_t>(LoadLE<std::uint16_t>(setup + kSetupTargetCountAt), kMaxEntries);
    // Each point takes its share of the run's steps (dosing and equilibration) before it
    // is reported.
    if (LoadLE<std::uint16_t>(port.points.data() + 2) < count && ++port.pointSteps >= StepsPerPoint(count)) {
        port.pointSteps = 0;
        AddPoint(p, count, physics);
    }
    if (LoadLE<std::uint16_t>(port.points.data() + 2) >= count) Finish(p);
}

std::uint16_t CSimulateOperation::StepsPerPoint(std::uint16_t count) {
    return count == 0 ? 1 : static_cast<std::uint16_t>(std::max(1, kMinimumRunSteps / count));
}

void CSimulateOperation::FillSummary(int p, const CDemoRunPhysics& physics) {
    SPort& port = m_ports[p];
    std::uint8_t* s = port.summary.data();
    std::uint16_t tag = 0;
    for (int j = 0; j < CDemoRunPhysics::kPoReadings; ++j) {
        std::uint8_t* at = s + kBufferHeader + kSummarySize * j;
        tag = CDemoRunPhysics::PoReadingMinutes(p, j);
        StoreLE<float>(at, static_cast<float>(physics.PoReading(j)));
        StoreLE<std::uint16_t>(at + 4, tag);
    }
    StoreLE<std::uint16_t>(s, CDemoRunPhysics::kPoReadings);
    s[2] = static_cast<std::uint8_t>(p);
    port.summaryFilled = true;
    StoreLE<std::uint16_t>(Entry(p) + kReadingsCounterAt, CDemoRunPhysics::kPoReadings);
    StoreLE<std::uint16_t>(Entry(p) + kLastTagCounterAt, tag);
}

void CSimulateOperation::ShowRunPo(int p) {
    StoreLE<double>(Block(p) + kPoAt, CDemoRunPhysics(m_ports[p].setup.data(), p).PoAt(0));
}

void CSimulateOperation::AddPoint(int p, std::uint16_t count, const CDemoRunPhysics& physics) {
    SPort& port = m_ports[p];
    std::uint8_t* buffer = port.points.data();
    const std::uint16_t j = LoadLE<std::uint16_t>(buffer + 2);
    const float target = LoadLE<float>(port.setup.data() + kSetupTargetsAt + 4u * j);
    const auto minutes = static_cast<std::uint16_t>(j * (600 / count) + p + 40);
    // The pressure stays below the Po of its moment; the dose is what holds the sample there.
    const double po = physics.PoAt(minutes);
    const float pressure = physics.PressureAt(target, minutes);
    const double ratio = pressure / po;
    std::uint8_t* at = buffer + kBufferHeader + kPointSize * j;
    StoreLE<float>(at, pressure);
    StoreLE<float>(at + 4, static_cast<float>(physics.QuantityDosed(pressure, ratio)));
    StoreLE<std::uint16_t>(at + 8, minutes);
    StoreLE<std::uint16_t>(at + 10, 0);
    at[12] = 1;
    const std::uint16_t points = static_cast<std::uint16_t>(j + 1);
    // The completed count is that of the adsorption points: the program stores the points
    // from it on as the desorption branch.
    const std::uint16_t adsorption = std::min(points, LoadLE<std::uint16_t>(port.setup.data() + kSetupAdsorptionCountAt));
    StoreLE<std::uint16_t>(buffer, adsorption);
    StoreLE<std::uint16_t>(buffer + 2, points);
    buffer[4] = static_cast<std::uint8_t>(p);
    StoreLE<std::uint16_t>(Entry(p) + kPointsCounterAt, points);
    StoreLE<std::uint16_t>(Entry(p) + kCompletedCounterAt, adsorption);
    // The status shows the point: its pressure, the Po of its moment, their ratio and the
    // quantity the sample holds per gram.
    std::uint8_t* b = Block(p);
    StoreLE<double>(b + kPressureAt, pressure);
    StoreLE<double>(b + kPoAt, po);
    StoreLE<double>(b + kRelativePressureAt, ratio);
    StoreLE<double>(b + kQuantityAt, CDemoRunPhysics::AdsorbedPerGram(ratio, p));
    StoreLE<std::uint16_t>(b + kPointsAt, points);
    StoreLE<std::uint16_t>(b + kPointCountAt, count);
}

void CSimulateOperation::Finish(int p) {
    Block(p)[kCodeAt] = kCodeEnded;
    Entry(p)[kPortStateAt] = kEnded;
}

// --- Messages from the program ---------------------------------------------------------

void CSimulateOperation::StartRun(int p) {
    SPort& port = m_ports[p];
    // A new run collects afresh.
    std::fill(port.points.begin(), port.points.end(), 0);
    std::fill(port.summary.begin(), port.summary.end(), 0);
    port.summaryFilled = false;
    port.pointSteps = 0;
    std::memset(Entry(p) + kPointsCounterAt, 0, 8);
    port.active = true;
    port.marked = false;
    // The run's block shows its values from now on, with nothing of it measured yet.
    std::uint8_t* b = Block(p);
    FillPortBlock(b, DemoRandomInt(0, 18));
    b[kValue28At] = 0;
    StoreLE<std::uint16_t>(b + kValue34At, 0);
    StoreLE<std::uint16_t>(b + kPointsAt, 0);
    StoreLE<std::uint16_t>(b + kPointCountAt,
                           std::min<std::uint16_t>(LoadLE<std::uint16_t>(port.setup.data() + kSetupTargetCountAt), kMaxEntries));
    StoreLE<double>(b + kPressureAt, 0.0);
    StoreLE<double>(b + kRelativePressureAt, 0.0);
    StoreLE<double>(b + kQuantityAt, 0.0);
    b[kCodeAt] = kCodeRunning;
    Entry(p)[kPortStateAt] = kRunning;
}

void CSimulateOperation::ReplyEntry(std::uint8_t id, const std::uint8_t* request) {
    const std::uint16_t index = LoadLE<std::uint16_t>(request);
    const std::uint8_t p = request[2];
    if (p >= kPorts || index >= kMaxEntries) return;
    const bool point = id == 1;
    const std::uint32_t size = point ? kPointSize : kSummarySize;
    const std::uint8_t* from = (point ? m_ports[p].points : m_ports[p].summary).data() + kBufferHeader + size * index;
    std::uint8_t reply[kBufferHeader + kPointSize] = {};
    StoreLE<std::uint16_t>(reply, index);
    reply[2] = p;
    std::memcpy(reply + kBufferHeader, from, size);
    SendCopy(static_cast<std::uint8_t>(100 + id), reply, kBufferHeader + size);
}

void CSimulateOperation::PortCommand(std::uint8_t id, int p) {
    std::uint8_t* e = Entry(p);
    std::uint8_t* b = Block(p);
    switch (id) {
    case 10:
        b[kCodeAt] = kCodeEnded;
        b[kValue28At] = 100;
        StoreLE<std::uint16_t>(b + kTextCodeAt, 0);
        e[kPortStateAt] = kEnded;
        break;
    case 11:
    case 12:
        b[kCodeAt] = kCodeRunning;
        b[kHeldAt] = id == 11 ? 1 : 0;
        e[kPortStateAt] = kRunning;
        e[kEntryFlagAt] = id == 11 ? 1 : 0;
        break;
    case 13:
        m_ports[p].active = false;
        // A stopped run is no longer held.
        b[kHeldAt] = 0;
        if (e[kPortStateAt] != kIdle && e[kPortStateAt] != kStopped) {
            e[kPortStateAt] = kStopped;
            b[kCodeAt] = kCodeEnded;
            StoreLE<std::uint16_t>(b + kTextCodeAt, 0);
            e[kEntryFlagAt] = 0;
        }
        break;
    case 14:
        b[kCodeAt] = 0;
        b[kHeldAt] = 0;
        if (e[kPortStateAt] == kEnded || e[kPortStateAt] == kStopped) e[kPortStateAt] = kIdle;
        std::memset(e + kEntryFlagAt, 0, kEntrySize - kEntryFlagAt);
        break;
    default:
        break;
    }
}

void CSimulateOperation::DegasSetup(const std::uint8_t* block, std::uint32_t length) {
    const std::uint8_t count = block[0];
    if (count > kDegasPorts || length < kDegasEntriesAt + kDegasEntrySize * count) return;
    for (std::uint8_t k = 0; k < count; ++k) {
        const std::uint8_t d = block[kDegasListAt + k];
        if (d < kDegasPorts) m_degas[d].StartDegas(block + kDegasEntriesAt + kDegasEntrySize * k);
    }
}

void CSimulateOperation::DegasEvacuation(const std::uint8_t* block) {
    const std::uint8_t count = block[kEvacuationCountAt];
    if (count > kDegasPorts) return;
    const float rate = LoadLE<float>(block + kEvacuationRateAt);
    const std::uint16_t unrestricted = LoadLE<std::uint16_t>(block + kEvacuationUnrestrictedAt);
    const std::uint16_t vacuum = LoadLE<std::uint16_t>(block + kEvacuationVacuumAt);
    for (std::uint8_t k = 0; k < count; ++k) {
        const std::uint8_t d = block[kDegasListAt + k];
        if (d < kDegasPorts) m_degas[d].StartEvacuation(rate, unrestricted, vacuum);
    }
}

void CSimulateOperation::DegasCommand(std::uint8_t id, std::uint8_t d) {
    if (d >= kDegasPorts) return;
    CSimulateDegasPort& port = m_degas[d];
    switch (id) {
    case 17: port.EndRun(); break;
    case 18: port.AcknowledgeEnd(); break;
    case 19: port.Continue(); break;
    case 20: port.Hold(); break;
    default: break;
    }
}

void CSimulateOperation::ReceiveMessage(std::uint8_t id, const std::uint8_t* data, std::uint32_t length) {
    // A message shorter than the fields it carries is ignored; a longer one is read by its
    // first bytes. Port bytes above 5 (6: every marked port, where it may) are ignored.
    if (length != 0 && data == nullptr) return;
    switch (id) {
    case 0:
        Step();
        break;
    case 1:
    case 3:
        if (length >= 3) ReplyEntry(id, data);
        break;
    case 2:
    case 4:
        if (length < 1 || data[0] >= kPorts) return;
        if (id == 2) SendCopy(102, m_ports[data[0]].points.data(), kPointBufferSize);
        else SendCopy(104, m_ports[data[0]].summary.data(), kSummaryBufferSize);
        break;
    case 5:
        if (length < kSetupSize || data[kSetupPortAt] >= kPorts) return;
        std::memcpy(m_ports[data[kSetupPortAt]].setup.data(), data, kSetupSize);
        break;
    case 6:
        if (length < 1 || data[0] >= kPorts) return;
        StartRun(data[0]);
        ShowRunPo(data[0]);
        m_ports[data[0]].requested = true;
        break;
    case 7: {
        if (length < kStartBlockSize || data[kStartPortAt] >= kPorts) return;
        const int p = data[kStartPortAt];
        StartRun(p);
        m_ports[p].marked = true;
        std::uint8_t* b = Block(p);
        StoreLE<std::uint16_t>(b + kTextCodeAt, data[kStartRestrictedAt] != 0 ? kEvacuationText : kEvacuationTextPlain);
        b[kFlag30At] = 0;
        std::memcpy(b, data, 8);
        StoreLE<float>(b + 8, kEvacuationStart);
        StoreLE<float>(b + 12, kEvacuationStart);
        break;
    }
    case 8:
    case 9:
        if (length < kPorts) return;
        // The ports of a krypton start run as one: the program addresses them together.
        for (int p = 0; p < kPorts; ++p)
            if (data[p] != 0) {
                StartRun(p);
                ShowRunPo(p);
                m_ports[p].marked = id == 9;
            }
        break;
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        if (length < 1) return;
        if (data[0] == kAllMarkedPorts && id <= 12) {
            for (int p = 0; p < kPorts; ++p)
                if (m_ports[p].marked) PortCommand(id, p);
        } else if (data[0] < kPorts) {
            PortCommand(id, data[0]);
        }
        break;
    case 15:
        if (length >= kDegasEntriesAt) DegasSetup(data, length);
        break;
    case 16:
        if (length >= kEvacuationBlockSize) DegasEvacuation(data);
        break;
    case 17:
    case 18:
    case 19:
    case 20:
        if (length >= 1) DegasCommand(id, data[0]);
        break;
    default:
        break;
    }
}
