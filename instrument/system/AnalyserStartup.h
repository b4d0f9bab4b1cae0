#pragma once
// The analyser model's start-up: the start function the program schedules for start-up
// unit type 0, and the delayed-start-up configuration that starts each unit.

#include <cstdint>

#include "instrument/system/InitStartupType.h"

class CDelayedStartupConfig4810 : public CDelayedStartupConfig {
public:
    static constexpr std::uint32_t kRestartDelayMs = 30000;

    std::uint32_t GetRestartDelay(int unit) const override;
    // Creates the unit's start-up object (it lives with the unit's instrument system).
    void StartUnit(int unit, bool restart) override;
};

inline constexpr int kMaxAnalyserUnits = 2;
inline constexpr unsigned kAnalyserMenuBase = 1020;

// The start function of start-up unit type 0: registers the analyser's log texts, reads
// "Units" (at most 2) and queues that many units; the first starts 1,000 ms later.
void StartAnalyzerUnits(int typeIndex);
