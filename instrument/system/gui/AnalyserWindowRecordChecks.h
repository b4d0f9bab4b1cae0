#pragma once
// How the analyser's analysis and service-test windows read their records in the unit's
// file when the unit's start makes them, for the start's check of that file before any of
// them is made (IInstrumentShell::AnalyserWindowRecordChecks).

#include <cstdint>
#include <map>

#include "instrument/system/InstrumentShell.h"

class CInstrumentSystem4810;

// One check for each window the unit makes: the standard windows of its ports, the high
// window, the krypton and micropore windows where it has them, and the four service-test
// windows. None before the unit has its instrument.
std::map<std::uint16_t, IInstrumentShell::StoredRecordCheck> AnalyserWindowRecordChecks(CInstrumentSystem4810& system);
