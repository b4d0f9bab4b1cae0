#pragma once
// The points of a run that lie at or above the Po they are reduced with: a gas at its Po
// condenses, so no analyser holds a sample there; such points (an absolute pressure table
// that runs past Po, a Po that stood in for an unmeasured one) are named wherever the run
// is told: its log at the end of the run and the report header.

#include <cstdint>

#include "core/text/Str.h"

class CGasAdsCollectedData;

struct SPointsAbovePo {
    std::uint16_t count = 0;   // points at a relative pressure of 1 or above
    std::uint16_t of = 0;      // the run's points
    double highest = 0.0;      // the highest relative pressure among them
};

SPointsAbovePo FindPointsAbovePo(const CGasAdsCollectedData& data);
// The sample log's note and the report header's text: empty when no point lies there.
CStr PointsAbovePoNote(const CGasAdsCollectedData& data);
CStr PointsAbovePoText(const CGasAdsCollectedData& data);
