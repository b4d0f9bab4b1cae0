#pragma once
// The windows of an instrument unit that its system makes: the three standard windows of
// every unit (instrument, status, log) and the analyser's own simple windows. Each window
// kind has one description for the whole process.

#include "sample/document/InstrumentWindowDesc.h"

extern const SInstrumentWindowDesc kInstrumentWindowDesc;
extern const SInstrumentWindowDesc kStatusWindowDesc;
extern const SInstrumentWindowDesc kLogWindowDesc;
extern const SInstrumentWindowDesc kAllReadingsWindowDesc;
extern const SInstrumentWindowDesc kAnalyserDegasStatusWindowDesc;
extern const SInstrumentWindowDesc kDiagViewWindowDesc;
// The degas manifold's manual control of an analyser with degas ports.
extern const SInstrumentWindowDesc kDegasManualWindowDesc;
