/*
 * Runs one degas port as a state machine. A start message loads the set-up and the four values,
 * Tick moves the values until a threshold changes the state, and WriteStatus packs values and
 * state together. A degas run passes from evacuation through the steps and the fall after the last
 * one to its end, with a wait before the end when the option mode byte is set. The idle, stopped,
 * ended, waiting and held states do not move on a tick, so a message or Reset has to leave them.
 */
#include "operation/manual/SimulateDegasPort.h"

#include <cmath>
#include <cstring>

#include "scripts/records/LittleEndianBytes.h"

namespace {

// Fields of the set-up entry that the run reads.
constexpr std::uint32_t kEvacuationRateAt = 4;
constexpr std::uint32_t kUnrestrictedAt = 10;
constexpr std::uint32_t kVacuumSetPointAt = 12;
constexpr std::uint32_t kStepCountAt = 16;
constexpr std::uint32_t kRampRatesAt = 24;
constexpr std::uint32_t kRampRateCount = 6;
constexpr std::uint32_t kSoakTemperaturesAt = 48;
constexpr std::uint32_t kSoakTemperatureCount = 8;
constexpr std::uint32_t kStateAt = 16;

constexpr float kEvacuationStart = 350.0f;
constexpr float kKelvinOffset = 273.15f;
constexpr float kCoolestEnd = 20.0f;
constexpr float kWaitStart = 0.1f;
constexpr float kWaitEnd = 50.0f;

// A value truncated toward zero and taken as an unsigned 16-bit number (modulo 65536).
// Every float of 2^39 or more is a multiple of 65536, so those give 0 as well.
std::uint16_t WholeU16(float value) {
    // The limit keeps the cast to a 64-bit integer in range; a direct cast from float to 16 bits
    // would be undefined for values that don't fit. 70000.5 gives 4464 and -1 gives 65535.
    if (!std::isfinite(value) || std::fabs(value) >= 1.0e12f) return 0;
    return static_cast<std::uint16_t>(static_cast<std::int64_t>(value));
}

} // namespace

void CSimulateDegasPort::Reset() {
    std::memset(m_values, 0, sizeof m_values);
    m_state = kIdle;
    std::memset(m_setup, 0, sizeof m_setup);
    m_step = 1;
    m_stepAdvanced = 1;
    m_savedState = 0;
    m_evacuationOnly = 0;
}

void CSimulateDegasPort::SetResetValues() {
    m_values[0] = 0.0f;
    m_values[1] = 723.15f;
    m_values[2] = 2.2f;
    m_values[3] = 3.3f;
}

std::uint16_t CSimulateDegasPort::StepCount() const {
    // The entry has room for five steps; a larger count runs those five.
    const std::uint16_t count = LoadLE<std::uint16_t>(m_setup + kStepCountAt);
    return count > kMaxSteps ? kMaxSteps : count;
}

float CSimulateDegasPort::RampRate(std::uint16_t step) const {
    // Steps count from 1, so step 2 reads the float at offset 28. Any step outside 1 to 6 gives 0
    // rather than bytes of a neighbouring field.
    if (step < 1 || step > kRampRateCount) return 0.0f;
    return LoadLE<float>(m_setup + kRampRatesAt + 4u * (step - 1u));
}

float CSimulateDegasPort::SoakTemperature(std::uint16_t step) const {
    if (step < 1 || step > kSoakTemperatureCount) return 0.0f;
    return static_cast<float>(LoadLE<std::uint16_t>(m_setup + kSoakTemperaturesAt + 2u * (step - 1u)));
}

void CSimulateDegasPort::StartDegas(const std::uint8_t* entry) {
    // The entry must hold all 80 bytes. The run works on this copy, so the caller's block may
    // change afterwards.
    std::memcpy(m_setup, entry, kSetupSize);
    m_state = kEvacuating;
    m_step = 1;
    m_evacuationOnly = 0;
    m_values[0] = LoadLE<float>(m_setup + kEvacuationRateAt);
    m_values[1] = static_cast<float>(LoadLE<std::uint16_t>(m_setup + kUnrestrictedAt));
    m_values[2] = kEvacuationStart;
}

void CSimulateDegasPort::StartEvacuation(float rate, std::uint16_t unrestricted, std::uint16_t vacuumSetPoint) {
    StoreLE<float>(m_setup + kEvacuationRateAt, rate);
    StoreLE<std::uint16_t>(m_setup + kUnrestrictedAt, unrestricted);
    StoreLE<std::uint16_t>(m_setup + kVacuumSetPointAt, vacuumSetPoint);
    // Makes Tick end the run at the threshold instead of entering the first step.
    m_evacuationOnly = 1;
    m_state = kEvacuating;
    m_values[0] = rate;
    m_values[1] = static_cast<float>(unrestricted);
    m_values[2] = kEvacuationStart;
}

void CSimulateDegasPort::EndRun() {
    m_state = kEnded;
    m_evacuationOnly = 0;
    SetResetValues();
}

void CSimulateDegasPort::AcknowledgeEnd() {
    // An acknowledgement in any other state is ignored, so it can't cut a run short.
    if (m_state != kStopped && m_state != kEnded) return;
    m_state = kIdle;
    SetResetValues();
}

void CSimulateDegasPort::StartWaitEnd() {
    m_state = kAfterWait;
    m_values[0] = kWaitStart;
    // With the option mode cleared, this set-up can't lead to a second wait.
    ClearOptionMode();
}

// The effect depends on the state: a wait moves on to its end, a held run resumes the state it was
// held in, and anything else is stopped.
void CSimulateDegasPort::Continue() {
    if (OptionMode() && m_state == kWaiting) {
        StartWaitEnd();
    } else if (m_state == kHeld) {
        m_state = static_cast<std::uint8_t>(m_savedState);
    } else {
        m_state = kStopped;
        m_evacuationOnly = 0;
        SetResetValues();
    }
}

void CSimulateDegasPort::Hold() {
    if (OptionMode() && m_state == kWaiting) {
        StartWaitEnd();
        return;
    }
    m_savedState = m_state;
    m_state = kHeld;
}

void CSimulateDegasPort::Tick() {
    float* r = m_values;
    switch (m_state) {
    case kEvacuating:
        // The pressure falls by the same amount each tick. With rate 5 that is 12, so from 350 it
        // first drops below a threshold of 100 on tick 21, at 98.
        r[2] = r[2] - (2.0f * r[0] + 2.0f);
        if (r[1] > r[2]) {
            if (m_evacuationOnly) {
                m_evacuationOnly = 0;
                m_state = kEnded;
            } else {
                m_state = kRunningStep;
                m_stepAdvanced = 0;
                r[0] = static_cast<float>(m_step);
                r[1] = static_cast<float>(StepCount());
                r[2] = 0.25f * RampRate(m_step);
                r[3] = SoakTemperature(m_step) + kKelvinOffset;
            }
        }
        break;
    case kRunningStep:
        r[0] = r[0] * 0.25f + 0.1f + r[0];
        if (r[0] > r[1]) {
            ++m_step;
            m_stepAdvanced = 1;
            // Cut back to the target exactly, so the fall after the last step starts from there.
            r[0] = r[1];
        }
        if (m_step > StepCount()) {
            if (m_stepAdvanced) m_state = kAfterLastStep;
        } else if (m_stepAdvanced) {
            m_stepAdvanced = 0;
            // The next step climbs from a quarter of its ramp rate to its soak temperature in
            // kelvin: rate 10 and 300 degrees give 2.5 and 573.15.
            r[0] = 0.25f * RampRate(m_step);
            r[1] = SoakTemperature(m_step) + kKelvinOffset;
        }
        break;
    case kAfterLastStep:
        // From 573.15 this takes 185 ticks, the last of which would give 18.15 and is raised to
        // 20.
        r[0] = r[0] - 3.0f;
        if (r[0] < kCoolestEnd) {
            r[0] = kCoolestEnd;
            m_state = OptionMode() ? kWaiting : kEnded;
        }
        break;
    case kAfterWait:
        // Adds 0.1 a tick below 1 and roughly doubles from there on: 2.1 becomes 4.2.
        r[0] = r[0] + 0.1f + static_cast<float>(WholeU16(r[0]));
        if (r[0] >= r[1]) {
            m_state = kEnded;
            r[0] = kWaitEnd;
        }
        break;
    default:
        break;
    }
}

void CSimulateDegasPort::WriteStatus(std::uint8_t* entry) const {
    // Clears the bytes after the state too, so the entry carries no leftovers.
    std::memset(entry, 0, kStatusSize);
    for (int i = 0; i < 4; ++i) StoreLE<float>(entry + 4 * i, m_values[i]);
    entry[kStateAt] = m_state;
}
