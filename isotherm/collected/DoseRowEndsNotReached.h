#pragma once
// A whole run dosed by increments goes up its rising dose rows, each to its end. An end it
// could not reach (past the maximum manifold pressure, the transducer's full scale, or where
// the gas condenses at the bath) has no point at it: the analyser names it a target not
// reached, and the sample log names it and why. The report header counts such ends from the
// points the run stored, as it counts a pressure table's targets without a point.

#include <cstddef>

class CGasAdsAnalysisCond;
class CGasAdsCollectedData;

// The rising rows' ends above every adsorption point the run stored (each end taken at the
// p° of the point set against it; an absolute row's end is its pressure over 1000). 0 for a
// run of a pressure table or without points.
std::size_t DoseRowEndsNotReached(const CGasAdsCollectedData& data, const CGasAdsAnalysisCond& conditions);
