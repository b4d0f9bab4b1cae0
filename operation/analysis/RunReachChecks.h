#pragma once
// What a run asks of the analyser beyond its p° option, checked before it starts, each
// finding a warning the operator reads before the run: targets the manifold cannot dose to;
// targets at or above the full scale of the transducer the analysis reads its points on;
// targets of an absolute table at or above the gas's saturation pressure at the bath, where
// it condenses; the p° an absolute table's run is reduced with, as the analyser measures
// none for it; an entered bath temperature outside the adsorptive's saturation table; and a
// plan the analyser's store cannot hold.

#include <cstddef>
#include <optional>
#include <vector>

#include "core/text/Str.h"
#include "operation/analysis/PoSaturationBand.h"

class CAdsorptiveDataSubset;
class CGasAdsAnalysisCond;
class PoAndTDC;

// Targets past a limit: how many of how many, and the highest (mmHg).
struct STargetsPast {
    std::size_t count = 0;
    std::size_t total = 0;
    double highest = 0.0;
};

// The pressures (mmHg) the run's targets ask for, in the run's order: the pressure table's
// targets, or the end pressures of the dose rows. Relative targets are taken at po (none
// when po is not above 0); an absolute table's targets are its pressures.
std::vector<double> RunTargetPressures(const CGasAdsAnalysisCond& conditions, double po);
// The pressures above limit, or at or above it (atLimit).
STargetsPast TargetsPast(const std::vector<double>& pressures, double limit, bool atLimit);

// The bath temperature of the run: entered, or where the adsorptive saturates at an entered
// p° whose option finds the bath from it.
double RunBathTemperature(const PoAndTDC& po, const CAdsorptiveDataSubset& adsorptive);

// Start's refusal (one line) of a run whose p° option reads p°, or the Psat gas's saturation
// pressure for a p° calculated from it, at an entered bath where that pressure lies at or
// above the p° transducer's full scale: the transducer reads the scale's end there, so no p°
// the run could go by is measured. atBath: as for RunReachWarnings.
std::optional<CStr> PoPastTransducerRefusal(const CGasAdsAnalysisCond& conditions,
                                            const CAdsorptiveDataSubset& adsorptive,
                                            const std::optional<SSaturationBand>& atBath);

// The warnings (one line each, in this order) of a run of the conditions with the
// adsorptive; atBath: the adsorptive's saturation pressures at the entered bath
// temperature (none: not known); fullScale: that of the transducer the analysis reads its
// points on (mmHg; 0: none bounds them, AnalysisTransducerFullScale).
std::vector<CStr> RunReachWarnings(const CGasAdsAnalysisCond& conditions, const CAdsorptiveDataSubset& adsorptive,
                                   const std::optional<SSaturationBand>& atBath, double fullScale);
