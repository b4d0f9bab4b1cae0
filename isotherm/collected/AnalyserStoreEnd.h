#pragma once
// The analyser keeps a run's points and its p° readings in stores of 2,000 entries each. A
// run that fills either has no room for another point: it ends there, whatever of its plan
// is left (a run that reads p° with each point reads it once before the first, so it holds
// at most 1,999 points). Such a run names where it ended and why wherever it is told: the
// sample log at its end and the report header.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

class CGasAdsAnalysisCond;
class CGasAdsCollectedData;

// The entries of each of the analyser's stores.
constexpr std::size_t kAnalyserStoreRoom = 2000;

struct SAnalyserStoreEnd {
    std::uint16_t points = 0;     // the points stored: the most the store held for the run
    double lastPressure = 0.0;    // the run's last point, mmHg
    double lastRelative = 0.0;    // and its p/p°
    // The targets after it, or the dose rows' ends the run did not come to (mmHg).
    std::vector<double> notComeTo;
};

// Whether points and p° readings as many as these fill the analyser's store.
bool FillsAnalyserStore(std::size_t points, std::size_t readings);

// Where a run of the conditions ended with the analyser's store full: none when the store is
// not full or the run came to the end of its plan. unreached: the pressure table's targets
// the analyser reported it could not reach, which take no room (0 where not known).
std::optional<SAnalyserStoreEnd> AnalyserStoreEnd(const CGasAdsCollectedData& data,
                                                  const CGasAdsAnalysisCond& conditions, std::size_t unreached);
