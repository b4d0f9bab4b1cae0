#pragma once
// One of the demo analyser's twelve degas ports: a simulated degas or evacuation run that
// takes the degas-port messages of the operation channel, moves on one tick at a time and
// reports itself in its 24-byte entry of the operation status.

#include <cstdint>

class CSimulateDegasPort {
public:
    static constexpr std::uint32_t kStatusSize = 24;
    static constexpr std::uint32_t kSetupSize = 80;
    // The steps a set-up entry has room for.
    static constexpr std::uint16_t kMaxSteps = 5;

    enum EState : std::uint8_t {
        kIdle = 0,
        kStopped = 1,
        kEnded = 2,
        kEvacuating = 9,
        kRunningStep = 12,
        kAfterLastStep = 14,
        kWaiting = 15,
        kHeld = 18,
        kAfterWait = 19,
    };

    CSimulateDegasPort() { Reset(); }

    void Reset();
    // Message 15: a degas run with the port's 80-byte entry of the set-up block.
    void StartDegas(const std::uint8_t* entry);
    // Message 16: an evacuation alone.
    void StartEvacuation(float rate, std::uint16_t unrestricted, std::uint16_t vacuumSetPoint);
    // Messages 17 to 20 for this port.
    void EndRun();
    void AcknowledgeEnd();
    void Continue();
    void Hold();
    // Moves the run on by one tick.
    void Tick();

    // The status entry as the status message carries it.
    void WriteStatus(std::uint8_t* entry) const;
    std::uint8_t GetState() const { return m_state; }
    float GetValue(int i) const { return m_values[i]; }
    std::uint16_t GetStep() const { return m_step; }

private:
    void SetResetValues();
    bool OptionMode() const { return m_setup[kOptionModeAt] != 0; }
    void ClearOptionMode() { m_setup[kOptionModeAt] = 0; }
    void StartWaitEnd();
    std::uint16_t StepCount() const;
    float RampRate(std::uint16_t step) const;
    float SoakTemperature(std::uint16_t step) const;

    static constexpr std::uint32_t kOptionModeAt = 21;

    // The status: the four values R1 to R4 and the state.
    float m_values[4] = {};
    std::uint8_t m_state = kIdle;
    std::uint8_t m_setup[kSetupSize] = {};
    std::uint16_t m_step = 1;
    std::uint8_t m_stepAdvanced = 1;
    std::int32_t m_savedState = 0;
    std::uint8_t m_evacuationOnly = 0;
};
