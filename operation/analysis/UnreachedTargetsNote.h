#pragma once
// The targets the analyser reported it could not reach in a run (its event "target pressure
// not reached"): it stores no point for such a target and goes on to the next, so the run's
// points are measured ones only. The sample log names them at the run's end, and why: above
// the adsorptive's maximum manifold pressure; at or above the full scale of the transducer
// the analysis reads (a target past both is named with the lower); or below both where the
// analyser could not hold the sample (near p°, where the gas condenses). A run that ended with the analyser's store full names the
// targets (or dose rows' ends) after its last point among them, with where it ended and why.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

struct SAnalyserStoreEnd;

// The analyser's event code of a target it could not reach; the message's second value is
// the target's pressure (mmHg).
constexpr std::uint16_t kTargetNotReachedEvent = 218;

// The note: empty without targets. pressures: the targets in the order reported (mmHg);
// manifold: the adsorptive's maximum manifold pressure (mmHg) and gas its name; fullScale:
// that of the transducer the analysis reads (mmHg; 0: none, AnalysisTransducerFullScale);
// measured: the points the run stored; storeEnd: where the run ended with the analyser's
// store full (null: it did not).
CStr UnreachedTargetsNote(const std::vector<double>& pressures, double manifold, const CStr& gas,
                          double fullScale, std::uint16_t measured, const SAnalyserStoreEnd* storeEnd = nullptr);
