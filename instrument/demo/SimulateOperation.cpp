#include "instrument/demo/SimulateOperation.h"

#include <algorithm>
#include <cmath>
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
// The flag of the pressure, p/p° and quantity the block shows: set where they are measured.
constexpr std::uint32_t kMeasuredFlagAt = 31;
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
// The phase codes: no phase of an isotherm (idle, or an evacuation), free space,
// adsorption, desorption.
constexpr std::uint8_t kCodeNone = 0;
constexpr std::uint8_t kCodeFreeSpace = 1;
constexpr std::uint8_t kCodeAdsorption = 2;
constexpr std::uint8_t kCodeDesorption = 3;
// The port's messages: the analyser's event codes (the port number their first value).
constexpr std::uint16_t kMessageStarted = 200;
constexpr std::uint16_t kMessageFinished = 201;
constexpr std::uint16_t kMessageCancelled = 202;
constexpr std::uint16_t kMessageSuspended = 203;
constexpr std::uint16_t kMessageResumed = 204;
constexpr std::uint16_t kMessageEvacuationFinished = 206;
constexpr std::uint16_t kMessageFreeSpace = 210;
constexpr std::uint16_t kMessagePoMeasured = 214;
constexpr std::uint16_t kMessageTargetNotReached = 218;
constexpr std::uint16_t kMessagePoint = 221;
// The vacuum level of a message is in µmHg.
constexpr float kMicronsPerMmHg = 1000.0f;
// The program asks for the status every 500 ms: two steps a second, which paces the
// simulated pump. The run's time is its clock's, not its steps'.
constexpr std::uint16_t kStepsPerSecond = 2;
constexpr std::uint32_t kMsPerSecond = 1000;
constexpr std::uint32_t kMsPerMinute = 60000;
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
constexpr std::uint32_t kStartVacuumAt = 8;
constexpr std::uint32_t kStartRestrictedAt = 14;
// The pressure a port evacuation starts from (mmHg).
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
    block[kCodeAt] = kCodeAdsorption;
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
    if (!m_advanced) Advance();
    m_advanced = false;
    // The queue sends from the status itself: what goes is the state when the message goes.
    Send(100, m_status, kStatusSize);
}

void CSimulateOperation::Advance() {
    m_advanced = true;
    for (int d = 0; d < kDegasPorts; ++d) {
        m_degas[d].Tick();
        m_degas[d].WriteStatus(m_status + kDegasLinesAt + CSimulateDegasPort::kStatusSize * d);
    }
    for (int p = 0; p < kPorts; ++p) {
        const bool going = m_ports[p].active && Entry(p)[kPortStateAt] == kRunning;
        // A port whose run is over, or has not dosed it yet, is what the pump leaves of it;
        // a run reads what it holds from the moment it measures it.
        if (!going || Block(p)[kMeasuredFlagAt] == 0)
            m_ports[p].transducer = std::max(m_ports[p].transducer / 2.0, kLowestPortPressure);
        if (!going) continue;
        // The clock goes on while the run is held; the run itself waits.
        StoreLE<std::uint16_t>(Block(p) + kValue34At, RunSeconds(p));
        if (Block(p)[kHeldAt] != 0) continue;
        ++m_ports[p].runSteps;
        if (IsEvacuating(p)) StepEvacuation(p);
        else StepAnalysis(p);
    }
}

CDemoRunPhysics CSimulateOperation::Physics(int p) const {
    return CDemoRunPhysics(m_ports[p].setup, p, m_psatTubeGas.IsEmpty() ? nullptr : &m_psatTubeGas);
}

double CSimulateOperation::PortPressure(int p) const {
    return m_ports[p].transducer;
}

double CSimulateOperation::PortPoReading(int p) const {
    const std::uint8_t state = Entry(p)[kPortStateAt];
    if (!m_ports[p].active || IsEvacuating(p) || (state != kRunning && state != kEnded)) return 0.0;
    return Physics(p).PoReading();
}

int CSimulateOperation::ManifoldPort() const {
    for (int p = 0; p < kPorts; ++p)
        if (m_ports[p].active && Entry(p)[kPortStateAt] == kRunning) return p;
    return -1;
}

int CSimulateOperation::PumpedPort() const {
    for (int p = 0; p < kPorts; ++p)
        if (m_ports[p].active && Entry(p)[kPortStateAt] == kRunning && IsEvacuating(p)) return p;
    for (int p = 0; p < kPorts; ++p)
        if (!(m_ports[p].active && Entry(p)[kPortStateAt] == kRunning) && m_ports[p].transducer > kLowestPortPressure)
            return p;
    return -1;
}

bool CSimulateOperation::IsEvacuating(int p) const {
    const std::uint16_t text = LoadLE<std::uint16_t>(Block(p) + kTextCodeAt);
    return text == kEvacuationText || text == kEvacuationTextPlain;
}

void CSimulateOperation::ShowMessage(int p, std::uint16_t code, std::initializer_list<float> values) {
    std::uint8_t* b = Block(p);
    std::memset(b, 0, 16);
    std::uint32_t at = 0;
    for (const float value : values) {
        if (at >= 16) break;
        StoreLE<float>(b + at, value);
        at += 4;
    }
    StoreLE<std::uint16_t>(b + kTextCodeAt, code);
}

void CSimulateOperation::ShowPoMeasured(int p) {
    const std::uint8_t* s = m_ports[p].summary.data();
    const std::uint16_t readings = std::min<std::uint16_t>(LoadLE<std::uint16_t>(s), kMaxEntries);
    if (readings == 0) return;
    ShowMessage(p, kMessagePoMeasured,
                {static_cast<float>(p + 1), LoadLE<float>(s + kBufferHeader + kSummarySize * (readings - 1u))});
}

void CSimulateOperation::StepEvacuation(int p) {
    std::uint8_t* b = Block(p);
    SPort& port = m_ports[p];
    if (!port.marked) {
        ShowMessage(p, 0, {});
        return;
    }
    // The text values: the rate (mmHg/s), the evacuation pressure, the pressure now and the
    // pressure it started from. At the set rate the pressure falls by the rate each second
    // down to the evacuation pressure; from there on, and from the start of an unrestricted
    // evacuation, the pump halves it each step down to the vacuum set point, where the
    // evacuation ends.
    const float rate = LoadLE<float>(b), evacuationPressure = LoadLE<float>(b + 4);
    const float start = LoadLE<float>(b + 12);
    float pressure = LoadLE<float>(b + 8);
    const bool atRate = LoadLE<std::uint16_t>(b + kTextCodeAt) == kEvacuationTextPlain;
    if (atRate && pressure > evacuationPressure)
        pressure = std::max(pressure - rate / kStepsPerSecond, evacuationPressure);
    else
        pressure /= 2.0f;
    const bool reached = pressure <= port.vacuumSetPoint;
    if (reached) pressure = port.vacuumSetPoint;
    StoreLE<float>(b + 8, pressure);
    // The port's pressure line reads the pressure its message names: an evacuation has no
    // p° and adsorbs nothing. Its progress is how far the pressure has come from where it
    // started towards the set point, on the pump's logarithmic way.
    StoreLE<double>(b + kPressureAt, pressure);
    port.transducer = pressure;
    const double done = start > port.vacuumSetPoint && pressure > 0.0f
                            ? std::log(start / pressure) / std::log(start / port.vacuumSetPoint)
                            : 1.0;
    b[kValue28At] = static_cast<std::uint8_t>(std::clamp(done, 0.0, 1.0) * 100.0);
    if (!reached) return;
    port.marked = false;
    b[kValue28At] = 100;
    Entry(p)[kPortStateAt] = kEnded;
    ShowMessage(p, kMessageEvacuationFinished, {static_cast<float>(p + 1), port.vacuumSetPointMicrons});
}

void CSimulateOperation::StepAnalysis(int p) {
    SPort& port = m_ports[p];
    const std::uint8_t* setup = port.setup.data();
    const CDemoRunPhysics physics = Physics(p);
    std::uint8_t* e = Entry(p);
    // The warm and the cold free space, when the block asks for them to be measured.
    if (physics.MeasuresFreeSpace()) {
        StoreLE<float>(e + kValueAAt, CDemoRunPhysics::MeasuredWarmFreeSpace(p));
        StoreLE<std::uint16_t>(e + kCompanionAAt, static_cast<std::uint16_t>(5 + p));
        StoreLE<float>(e + kValueBAt, CDemoRunPhysics::MeasuredColdFreeSpace(p));
        StoreLE<std::uint16_t>(e + kCompanionBAt, static_cast<std::uint16_t>(10 + p));
    }
    // The Po over the sample, with the minute it was measured at, for the kind that
    // measures it there: the run's first.
    if (physics.MeasuresPoOverSample()) {
        StoreLE<float>(e + kValueCAt, static_cast<float>(physics.PoReading()));
        StoreLE<std::uint16_t>(e + kCompanionCAt, 0);
    }
    // The kinds that measure Po take their first reading in the first step, then dose as
    // the others; the Psat gas is read in its own tube while the run doses.
    if (physics.MeasuresPoReadings() && LoadLE<std::uint16_t>(port.summary.data()) == 0) {
        TakePoReading(p, physics);
        if (!physics.ReadsPsatGas()) {
            ShowPoMeasured(p);
            ShowProgress(p);
            return;
        }
    }
    const std::uint16_t count = PointCount(p);
    // Each target takes its share of the run's steps (dosing and equilibration, or the
    // dosing that fails to reach it) before it is reported. A target not reached last ends
    // the run a step later, so that its message is seen.
    bool named = false;
    if (port.targetsDone < count && ++port.pointSteps >= StepsPerPoint(count)) {
        port.pointSteps = 0;
        named = !TakeTarget(p, count, physics);
    }
    if (port.targetsDone >= count && !named) Finish(p);
    else ShowProgress(p);
}

void CSimulateOperation::ShowBeforeFirstPoint(int p) {
    std::uint8_t* b = Block(p);
    const bool freeSpace = Physics(p).MeasuresFreeSpace();
    b[kMeasuredFlagAt] = freeSpace ? 1 : 0;
    StoreLE<double>(b + kPressureAt, freeSpace ? kFreeSpaceHeliumPressure : 0.0);
    if (freeSpace) m_ports[p].transducer = kFreeSpaceHeliumPressure;
    StoreLE<double>(b + kRelativePressureAt, 0.0);
    StoreLE<double>(b + kQuantityAt, 0.0);
}

bool CSimulateOperation::TakeTarget(int p, std::uint16_t count, const CDemoRunPhysics& physics) {
    SPort& port = m_ports[p];
    const std::uint16_t target = port.targetsDone++;
    const bool adsorption = target < AdsorptionCount(p);
    // A pressure target above what the manifold takes, where the gas condenses, or at the
    // end of the range of the transducer the run reads, is not dosed to (nor is the end of
    // a dose row past them): no point stands for it, the message names it (with its place
    // in the run, so that two like targets in a row are two messages) and the run goes on.
    // A dose row's point is where its doses hold the sample, always within reach.
    const float wanted = port.byIncrements ? 0.0f : LoadLE<float>(port.setup.data() + kSetupTargetsAt + 4u * target);
    if (port.byIncrements ? !port.doses.points[target].reached : !physics.Reaches(wanted)) {
        const double asked =
            port.byIncrements ? port.doses.points[target].pressure : physics.TargetPressure(wanted);
        ShowMessage(p, kMessageTargetNotReached,
                    {static_cast<float>(p + 1), static_cast<float>(asked), static_cast<float>(target + 1)});
        return false;
    }
    // A kind that measures Po reads it with each point.
    if (physics.MeasuresPoReadings()) TakePoReading(p, physics);
    if (adsorption) ++port.adsorptionPoints;
    AddPoint(p, count, physics);
    return true;
}

void CSimulateOperation::ShowProgress(int p) {
    const SPort& port = m_ports[p];
    const std::uint8_t* setup = port.setup.data();
    std::uint8_t* b = Block(p);
    const std::uint16_t count = PointCount(p);
    // The phase and how far into it go by the targets gone through, measured or not.
    const std::uint16_t done = port.targetsDone;
    const std::uint16_t adsorption = AdsorptionCount(p);
    const auto percent = [](int done, int of) {
        return static_cast<std::uint8_t>(of <= 0 ? 100 : std::clamp(100 * done / of, 0, 100));
    };
    if (done == 0 && Physics(p).MeasuresFreeSpace()) {
        b[kCodeAt] = kCodeFreeSpace;
        b[kValue28At] = percent(port.runSteps, StepsPerPoint(count));
    } else if (done < adsorption || adsorption >= count) {
        b[kCodeAt] = kCodeAdsorption;
        b[kValue28At] = percent(done, adsorption);
    } else {
        b[kCodeAt] = kCodeDesorption;
        b[kValue28At] = percent(done - adsorption, count - adsorption);
    }
}

std::uint16_t CSimulateOperation::PointCount(int p) const {
    const SPort& port = m_ports[p];
    if (port.byIncrements) return static_cast<std::uint16_t>(port.doses.points.size());
    return port.tableTargets;
}

std::uint16_t CSimulateOperation::TableTargetsGoneThrough(int p) const {
    const SPort& port = m_ports[p];
    const CDemoRunPhysics physics = Physics(p);
    const std::uint16_t targets =
        std::min<std::uint16_t>(LoadLE<std::uint16_t>(port.setup.data() + kSetupTargetCountAt), kMaxEntries);
    std::uint16_t points = 0;
    for (std::uint16_t i = 0; i < targets; ++i)
        if (physics.Reaches(LoadLE<float>(port.setup.data() + kSetupTargetsAt + 4u * i)) && ++points >= port.room)
            return static_cast<std::uint16_t>(i + 1);
    return targets;
}

std::uint16_t CSimulateOperation::PointRoom(int p) const {
    return static_cast<std::uint16_t>(kMaxEntries - (Physics(p).MeasuresPoReadings() ? 1 : 0));
}

std::uint16_t CSimulateOperation::AdsorptionCount(int p) const {
    const SPort& port = m_ports[p];
    if (port.byIncrements) return port.doses.adsorption;
    return std::min(LoadLE<std::uint16_t>(port.setup.data() + kSetupAdsorptionCountAt), PointCount(p));
}

std::uint16_t CSimulateOperation::StepsPerPoint(std::uint16_t count) {
    return count == 0 ? 1 : static_cast<std::uint16_t>(std::max(1, kMinimumRunSteps / count));
}

std::uint16_t CSimulateOperation::RunSeconds(int p) const {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(m_ports[p].clock.Elapsed() / kMsPerSecond, 0xFFFF));
}

std::uint16_t CSimulateOperation::RunMinutes(int p) const {
    return static_cast<std::uint16_t>(std::min<std::uint32_t>(m_ports[p].clock.Elapsed() / kMsPerMinute, 0xFFFF));
}

void CSimulateOperation::TakePoReading(int p, const CDemoRunPhysics& physics) {
    std::uint8_t* s = m_ports[p].summary.data();
    const std::uint16_t readings = LoadLE<std::uint16_t>(s);
    if (readings >= kMaxEntries) return;
    const std::uint16_t minutes = RunMinutes(p);
    std::uint8_t* at = s + kBufferHeader + kSummarySize * readings;
    StoreLE<float>(at, static_cast<float>(physics.PoReading()));
    StoreLE<std::uint16_t>(at + 4, minutes);
    StoreLE<std::uint16_t>(s, static_cast<std::uint16_t>(readings + 1));
    s[2] = static_cast<std::uint8_t>(p);
    StoreLE<std::uint16_t>(Entry(p) + kReadingsCounterAt, static_cast<std::uint16_t>(readings + 1));
    StoreLE<std::uint16_t>(Entry(p) + kLastTagCounterAt, minutes);
}

void CSimulateOperation::ShowRunPo(int p) {
    StoreLE<double>(Block(p) + kPoAt, Physics(p).SamplePoAt());
}

void CSimulateOperation::AddPoint(int p, std::uint16_t count, const CDemoRunPhysics& physics) {
    SPort& port = m_ports[p];
    std::uint8_t* buffer = port.points.data();
    const std::uint16_t j = LoadLE<std::uint16_t>(buffer + 2);
    // A target's pressure stays below the Po the sample condenses at; the dose is what holds
    // the sample there. An increment's point is where the doses so far hold it.
    const std::uint16_t target = static_cast<std::uint16_t>(port.targetsDone - 1);
    const SDemoDose* dose = port.byIncrements ? &port.doses.points[target] : nullptr;
    // The point's time is the run's own: the minutes it has run when the point is taken.
    const std::uint16_t minutes = RunMinutes(p);
    const double po = physics.SamplePoAt();
    const float pressure =
        dose ? dose->pressure : physics.PressureAt(LoadLE<float>(port.setup.data() + kSetupTargetsAt + 4u * target));
    const double ratio = pressure / po;
    std::uint8_t* at = buffer + kBufferHeader + kPointSize * j;
    StoreLE<float>(at, pressure);
    StoreLE<float>(at + 4, static_cast<float>(dose ? dose->dosed : physics.QuantityDosed(pressure, ratio)));
    StoreLE<std::uint16_t>(at + 8, minutes);
    StoreLE<std::uint16_t>(at + 10, 0);
    at[12] = 1;
    const std::uint16_t points = static_cast<std::uint16_t>(j + 1);
    // The completed count is that of the adsorption points: the program stores the points
    // from it on as the desorption branch.
    const std::uint16_t adsorption = port.adsorptionPoints;
    StoreLE<std::uint16_t>(buffer, adsorption);
    StoreLE<std::uint16_t>(buffer + 2, points);
    buffer[4] = static_cast<std::uint8_t>(p);
    StoreLE<std::uint16_t>(Entry(p) + kPointsCounterAt, points);
    StoreLE<std::uint16_t>(Entry(p) + kCompletedCounterAt, adsorption);
    // The status shows the point: its pressure, the Po of its moment, their ratio and the
    // quantity the sample holds per gram.
    std::uint8_t* b = Block(p);
    b[kMeasuredFlagAt] = 1;
    StoreLE<double>(b + kPressureAt, pressure);
    port.transducer = pressure;
    StoreLE<double>(b + kPoAt, po);
    StoreLE<double>(b + kRelativePressureAt, ratio);
    StoreLE<double>(b + kQuantityAt, CDemoRunPhysics::AdsorbedPerGram(ratio, p));
    StoreLE<std::uint16_t>(b + kPointsAt, points);
    StoreLE<std::uint16_t>(b + kPointCountAt, count);
    ShowMessage(p, kMessagePoint,
                {static_cast<float>(p + 1), static_cast<float>(points), pressure,
                 static_cast<float>(LoadLE<double>(b + kQuantityAt))});
}

// The run ends in its last phase, that phase done.
void CSimulateOperation::Finish(int p) {
    ShowProgress(p);
    Block(p)[kValue28At] = 100;
    Entry(p)[kPortStateAt] = kEnded;
    ShowMessage(p, kMessageFinished, {static_cast<float>(p + 1)});
}

// --- Messages from the program ---------------------------------------------------------

void CSimulateOperation::StartRun(int p) {
    SPort& port = m_ports[p];
    // A new run collects afresh.
    std::fill(port.points.begin(), port.points.end(), 0);
    std::fill(port.summary.begin(), port.summary.end(), 0);
    port.pointSteps = 0;
    port.targetsDone = 0;
    port.adsorptionPoints = 0;
    port.runSteps = 0;
    port.clock.Restart();
    port.byIncrements = DosesByIncrements(port.setup.data());
    port.room = PointRoom(p);
    port.doses = port.byIncrements ? PlanDemoDoses(port.setup.data(), Physics(p), p, port.room)
                                   : SDemoDosePlan();
    port.tableTargets = port.byIncrements ? 0 : TableTargetsGoneThrough(p);
    std::memset(Entry(p) + kPointsCounterAt, 0, 8);
    port.active = true;
    port.marked = false;
    // The run's block shows its values from now on, with nothing of it measured yet.
    std::uint8_t* b = Block(p);
    FillPortBlock(b, DemoRandomInt(0, 18));
    b[kValue28At] = 0;
    StoreLE<std::uint16_t>(b + kValue34At, 0);
    StoreLE<std::uint16_t>(b + kPointsAt, 0);
    StoreLE<std::uint16_t>(b + kPointCountAt, PointCount(p));
    ShowBeforeFirstPoint(p);
    ShowProgress(p);
    b[kValue28At] = 0;
    ShowMessage(p, Physics(p).MeasuresFreeSpace() ? kMessageFreeSpace : kMessageStarted,
                {static_cast<float>(p + 1)});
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
    const bool evacuation = IsEvacuating(p);
    const float number = static_cast<float>(p + 1);
    switch (id) {
    case 10:
        // The run ends where it is, its phase done: an evacuation at the pressure it reached.
        b[kValue28At] = 100;
        e[kPortStateAt] = kEnded;
        if (evacuation) ShowMessage(p, kMessageEvacuationFinished, {number, LoadLE<float>(b + 8) * kMicronsPerMmHg});
        else ShowMessage(p, kMessageFinished, {number});
        break;
    case 11:
    case 12:
        // The run keeps its phase; an evacuation its message, which its window shows.
        b[kHeldAt] = id == 11 ? 1 : 0;
        e[kPortStateAt] = kRunning;
        e[kEntryFlagAt] = id == 11 ? 1 : 0;
        if (!evacuation) ShowMessage(p, id == 11 ? kMessageSuspended : kMessageResumed, {number});
        break;
    case 13:
        m_ports[p].active = false;
        // A stopped run is no longer held.
        b[kHeldAt] = 0;
        if (e[kPortStateAt] != kIdle && e[kPortStateAt] != kStopped) {
            // A run that went on says it was cancelled (an evacuation has no such message);
            // an ended one keeps the message of its end.
            if (e[kPortStateAt] == kRunning) {
                if (evacuation) ShowMessage(p, 0, {});
                else ShowMessage(p, kMessageCancelled, {number});
            }
            e[kPortStateAt] = kStopped;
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
        // No phase of an isotherm, no p°: the block shows the pressure and the time.
        b[kCodeAt] = kCodeNone;
        StoreLE<double>(b + kPoAt, 0.0);
        StoreLE<std::uint32_t>(b + 72, 0);
        StoreLE<std::uint16_t>(b + kPointCountAt, 0);
        b[kMeasuredFlagAt] = 1;
        StoreLE<double>(b + kPressureAt, kEvacuationStart);
        m_ports[p].transducer = kEvacuationStart;
        StoreLE<std::uint16_t>(b + kTextCodeAt, data[kStartRestrictedAt] != 0 ? kEvacuationText : kEvacuationTextPlain);
        std::memcpy(b, data, 8);
        StoreLE<float>(b + 8, kEvacuationStart);
        StoreLE<float>(b + 12, kEvacuationStart);
        // The vacuum set point, in µmHg; none set (or none below the start) ends at the
        // lowest the simulated pump reaches.
        const float setPoint = LoadLE<float>(data + kStartVacuumAt);
        const bool usable = setPoint > 0.0f && setPoint / kMicronsPerMmHg < kEvacuationStart;
        m_ports[p].vacuumSetPointMicrons = usable ? setPoint : kLowestVacuumMicrons;
        m_ports[p].vacuumSetPoint = m_ports[p].vacuumSetPointMicrons / kMicronsPerMmHg;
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
