#include "instrument/demo/SimulateManual.h"

#include <algorithm>
#include <cstring>

#include "instrument/demo/DemoRunPhysics.h"
#include "instrument/demo/SimulateInit.h"
#include "instrument/demo/SimulateOperation.h"
#include "operation/analysis/AnalysisTransducer.h"
#include "scripts/records/LittleEndianBytes.h"
#include "scripts/records/ScriptRecordReader.h"
#include "scripts/records/ValveBlocks.h"
#include "scripts/sim/ScrStepSim.h"

namespace {

constexpr int kManualChannel = 2;

// Layout of the readings record.
constexpr std::uint32_t kPortFlagsAt = 192;
constexpr std::uint32_t kServoTargetAt = 240;
constexpr std::uint32_t kServoFlagAt = 248;
constexpr std::uint32_t kServoCountAt = 252;
constexpr std::uint32_t kDegasValvesAt = 256;
constexpr std::uint32_t kDegasTargetAt = 272;
constexpr std::uint32_t kDegasFlagAt = 280;
constexpr std::uint32_t kChannelsAt = 296;
constexpr std::uint32_t kChannelSize = 16;
constexpr float kServoReadingLimit = 9.9999f;
// The highest the low-range transducer reads: the 1-Torr one, or the 0.1-Torr one.
constexpr float kOneTorrReadingLimit = 0.99999f;
constexpr float kTenthTorrReadingLimit = 0.099999f;
// The readings record's values: the first ones, and the second ones 72 bytes on.
constexpr std::uint32_t kManifoldTemperatureAt = 48;
constexpr std::uint32_t kVacuumAt = 52;
constexpr std::uint32_t kManifoldAt = 56;
constexpr std::uint32_t kTenTorrAt = 60;
constexpr std::uint32_t kLowRangeAt = 64;
constexpr std::uint32_t kPortPressuresAt = 68;
constexpr std::uint32_t kPortPoAt = 92;
constexpr std::uint32_t kSecondValues = 72;
constexpr double kMicronsPerMmHgReading = 1000.0;
// The highest the vacuum gauge reads (µmHg): a higher pressure reads as this.
constexpr double kVacuumGaugeTopMicrons = 1000.0;

// A reading's first and second value.
void StoreReading(std::uint8_t* record, std::uint32_t at, float value) {
    StoreLE<float>(record + at, value);
    StoreLE<float>(record + at + kSecondValues, value);
}

// The bytes each manual message carries; a shorter message is ignored.
std::uint32_t NeededLength(std::uint8_t id) {
    switch (id) {
    case 2: case 3: case 4: case 6: case 7: case 12: return 4;
    case 5: return 32;
    case 8: return 20;
    case 14: return 8;
    default: return 0;
    }
}

template <class List>
void SetListed(const std::uint8_t* slot, std::uint8_t* states, std::uint8_t value) {
    // A number that is not a valve ends the list: the valves before it still switch.
    List list;
    List::Decode(slot, list);
    for (std::size_t i = 0; i < list.Count(); ++i) states[list[i]] = value;
}

} // namespace

CSimulateManual::CSimulateManual(CCommDataLink* link, CSimulateInit* init, CScrStepSim* steps, void* scriptContext,
                                 bool has100mT)
    : CCommTransport(link, kManualChannel, true), m_init(init), m_steps(steps), m_scriptContext(scriptContext),
      m_has100mT(has100mT) {
    std::uint8_t* r = m_readings;
    StoreLE<std::uint16_t>(r + 32, 1);
    StoreLE<std::uint16_t>(r + 34, 1);
    StoreLE<std::uint16_t>(r + 36, has100mT ? 0 : 1);
    StoreLE<std::uint16_t>(r + 38, has100mT ? 1 : 0);
    StoreLE<std::uint16_t>(r + 40, 1);
    for (std::uint32_t second : {0u, 72u}) {
        StoreLE<float>(r + 48 + second, 298.75f);
        StoreLE<float>(r + 52 + second, 12.0f);
        StoreLE<float>(r + 56 + second, 1.9876f);
        StoreLE<float>(r + 60 + second, 1.9876f);
        StoreLE<float>(r + 64 + second, 0.019876f);
        for (int p = 0; p < kPorts; ++p) {
            StoreLE<float>(r + 68 + second + 4 * p, 450.0f + 5.0f * p);
            StoreLE<float>(r + 92 + second + 4 * p, 471.0f + p);
        }
    }
    for (int p = 0; p < kPorts; ++p) StoreLE<std::uint16_t>(r + kPortFlagsAt + 8 * p + 2, 1);
    StoreLE<double>(r + kServoTargetAt, 1.9876);
    StoreLE<std::uint32_t>(r + kServoFlagAt, 1);
    StoreLE<double>(r + kDegasTargetAt, 1.35876);
    StoreLE<std::uint32_t>(r + kDegasFlagAt, 1);
    StoreLE<float>(r + 288, 21.3f);
    StoreLE<float>(r + 292, 1.35876f);
    for (int c = 0; c < kChannels; ++c) {
        std::uint8_t* at = r + kChannelsAt + kChannelSize * c;
        StoreLE<std::uint32_t>(at, 1);
        StoreLE<float>(at + 4, 400.0f);
        StoreLE<float>(at + 8, 200.0f);
        StoreLE<float>(at + 12, 10.0f);
    }
}

void CSimulateManual::SendReadings() {
    ReadAnalyser();
    Send(100, m_readings, kReadingsSize);
}

void CSimulateManual::ShowManifold(double pressure) {
    const float shown = static_cast<float>(pressure);
    StoreReading(m_readings, kManifoldAt, shown);
    StoreReading(m_readings, kTenTorrAt, pressure > kTenTorrFullScale ? kServoReadingLimit : shown);
    StoreReading(m_readings, kLowRangeAt, std::min(shown, m_has100mT ? kTenthTorrReadingLimit : kOneTorrReadingLimit));
}

void CSimulateManual::ReadAnalyser() {
    if (m_analyser == nullptr) return;
    // Each port's own transducer and its p° tube; the manifold open to the port whose run
    // goes on, else to the one whose run it was last open to, emptied with it; the pump's
    // gauge at the port it empties, else at the lowest it reaches; the manifold at the warm
    // zone's temperature.
    for (int p = 0; p < kPorts; ++p) {
        StoreReading(m_readings, kPortPressuresAt + 4 * p, static_cast<float>(m_analyser->PortPressure(p)));
        StoreReading(m_readings, kPortPoAt + 4 * p, static_cast<float>(m_analyser->PortPoReading(p)));
    }
    // A run that ended leaves the manifold at the pressure it ended at.
    const int open = m_analyser->ManifoldPort();
    if (open >= 0) m_manifoldPort = open;
    ShowManifold(m_manifoldPort >= 0 ? m_analyser->PortPressure(m_manifoldPort)
                                     : LoadLE<float>(m_readings + kManifoldAt));
    // The gauge reads the pressure of the port the pump empties as far as its range goes.
    const int pumped = m_analyser->PumpedPort();
    const double vacuum = pumped >= 0 ? m_analyser->PortPressure(pumped) * kMicronsPerMmHgReading
                                      : CSimulateOperation::kLowestVacuumMicrons;
    StoreReading(m_readings, kVacuumAt, static_cast<float>(std::min(vacuum, kVacuumGaugeTopMicrons)));
    StoreReading(m_readings, kManifoldTemperatureAt, static_cast<float>(CDemoRunPhysics::kAmbientTemperature));
}

void CSimulateManual::SetServo(std::uint8_t flag, std::uint16_t count, double target) {
    std::uint8_t* r = m_readings;
    StoreLE<std::uint32_t>(r + kServoFlagAt, flag);
    StoreLE<double>(r + kServoTargetAt, target);
    StoreLE<std::uint16_t>(r + kServoCountAt, count);
    // The servo fills the manifold: it no longer reads a port's pressure.
    m_manifoldPort = -1;
    ShowManifold(target);
}

void CSimulateManual::SetDegasServo(std::uint8_t flag, double target) {
    StoreLE<std::uint32_t>(m_readings + kDegasFlagAt, flag);
    StoreLE<double>(m_readings + kDegasTargetAt, target);
    StoreLE<float>(m_readings + 292, static_cast<float>(target));
}

void CSimulateManual::SetValves(const std::uint8_t* block) {
    SetListed<SScrValveBlock::List>(block, m_readings, 1);
    SetListed<SScrValveBlock::List>(block + 32, m_readings, 0);
}

void CSimulateManual::SetDegasValves(const std::uint8_t* block) {
    SetListed<SScrDegasValveBlock::List>(block, m_readings + kDegasValvesAt, 1);
    SetListed<SScrDegasValveBlock::List>(block + 16, m_readings + kDegasValvesAt, 0);
}

void CSimulateManual::SetChannel(int channel, bool on, double a, double b) {
    std::uint8_t* c = m_readings + kChannelsAt + kChannelSize * channel;
    StoreLE<std::uint32_t>(c, on ? 1 : 0);
    if (!on) return;
    StoreLE<float>(c + 4, static_cast<float>(a));
    StoreLE<float>(c + 8, static_cast<float>(a));
    StoreLE<float>(c + 12, static_cast<float>(b));
}

void CSimulateManual::SetHeaters(const std::uint8_t* block) {
    for (int h = 0; h < kChannels; ++h) {
        const std::uint8_t* entry = block + 24 * h;
        if (LoadLE<std::uint32_t>(entry + 16) == 0) continue;
        SetChannel(h, LoadLE<std::uint32_t>(entry + 20) != 0, LoadLE<double>(entry), LoadLE<double>(entry + 8));
    }
}

void CSimulateManual::SetHeater(std::uint8_t channel, std::uint8_t flag, double a, double b) {
    // A heater the unit does not have changes nothing.
    if (channel >= kChannels) return;
    SetChannel(channel, flag != 0, a, b);
}

void CSimulateManual::MoveElevators(const std::uint8_t* pairs) {
    for (std::uint8_t p = 0; p < kPorts; ++p)
        if (pairs[2 * p] != 0) MoveElevator(p, pairs[2 * p + 1]);
}

void CSimulateManual::MoveElevator(std::uint8_t port, std::uint8_t action) {
    if (port >= kPorts) return;
    std::uint8_t* at = m_readings + kPortFlagsAt + 8 * port;
    std::uint16_t f[4];
    for (int i = 0; i < 4; ++i) f[i] = LoadLE<std::uint16_t>(at + 2 * i);
    const auto set = [at](int a, int b, int c, int d) {
        const int values[4] = {a, b, c, d};
        for (int i = 0; i < 4; ++i) StoreLE<std::uint16_t>(at + 2 * i, static_cast<std::uint16_t>(values[i]));
    };
    if (action == 0) {
        if (f[2] != 0 || f[0] != 0) set(0, 0, 0, 1);
    } else if (action == 1) {
        if (f[3] != 0 || f[1] != 0) set(0, 0, 1, 0);
    } else if (action == 2) {
        set(f[3] != 0 ? 0 : (f[2] != 0 ? 1 : 0), f[3], 0, 0);
    }
}

void CSimulateManual::RunScript(const std::uint8_t* bytes, std::uint32_t length) {
    if (m_steps == nullptr) return;
    CScrRecordReader reader(bytes, length);
    SScrRecord record;
    // A malformed frame ends the walk: the rest cannot be framed.
    while (reader.Next(record) == CScrRecordReader::kRecord)
        m_steps->Execute(m_scriptContext, record.opcode, record.length, record.payload);
}

std::uint8_t* CSimulateManual::GetReceiveBuffer(std::uint8_t, std::uint32_t length) {
    m_receive.assign(std::max<std::uint32_t>(length, 1), 0);
    return m_receive.data();
}

void CSimulateManual::OnMessage(std::uint8_t id, std::uint8_t* buffer, std::uint32_t length) {
    if (id > 16 || length < NeededLength(id) || (length != 0 && buffer == nullptr)) return;
    switch (id) {
    case 0:
        // The program asks for the readings, then for the status: the analyser's clock
        // moves on here, so that both tell one moment.
        if (m_analyser != nullptr) m_analyser->Advance();
        SendReadings();
        break;
    case 1:
        RunScript(buffer, length);
        SendReadings();
        break;
    case 11:
        break;
    case 14:
        if (m_init != nullptr) m_init->SetCalibrationZero(LoadLE<float>(buffer), LoadLE<float>(buffer + 4));
        [[fallthrough]];
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 12: case 13:
        if (m_init != nullptr) m_init->SendCalibrationStatus(1);
        break;
    case 15:
        StoreLE<float>(m_replyFloat[0], 20.0f);
        Send(101, m_replyFloat[0], 4);
        break;
    case 16:
        StoreLE<float>(m_replyFloat[1], 800.0f);
        Send(102, m_replyFloat[1], 4);
        break;
    default:
        break;
    }
}
