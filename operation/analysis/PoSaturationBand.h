#pragma once
// The saturation pressures a gas can have in a bath near a temperature: the Po values that
// a run at that bath temperature can plausibly have. The analysis checks question an
// entered Po outside them. They come from the relation a run at the bath measures and
// reduces with: the adsorptive's own properties where they know the bath, else its
// saturation table (beyond the table's ends along the line of its end entries), otherwise
// its property file (the shipped gas data), so that a gas without either does not leave an
// impossible Po unquestioned.

#include <optional>

#include "core/text/Str.h"

class CGasCompressibilityBase;
class CPsatVsT;

struct SSaturationBand {
    double low = 0.0;     // mmHg, at the temperature - band (or the lowest of saturation and sublimation)
    double high = 0.0;    // mmHg, at the temperature + band
    double atBath = 0.0;  // mmHg, at the temperature itself
    bool Holds(double po) const { return po >= low && po <= high; }
};

// How far a bath may lie from the temperature given for it, K: a liquid-nitrogen bath boils
// a kelvin or so below 77.35 K where the air is thinner (630 mmHg at 1,700 m: 76.0 K), and
// a p° read in the lab lies a few tenths of a kelvin's worth above the table's (the bath's
// dissolved oxygen). Wider, it would take nitrogen's 760 mmHg for a bath of 75 K, where the
// gas condenses at 570 mmHg.
constexpr double kSaturationBandKelvin = 1.5;

// The band from the table: where it spans the temperature, its fit; outside, its Po by the
// rule every run takes it by (NPoLookup::PsatAtTemperature), for a table of two entries or more.
std::optional<SSaturationBand> SaturationBandFromTable(const CPsatVsT& table, double temperature);
// The band from gas properties (saturation or, below the triple point, sublimation).
std::optional<SSaturationBand> SaturationBandFromProperties(const CGasCompressibilityBase& gas, double temperature);
// The properties' band (null: none) where they know a saturation pressure at the
// temperature, its Po the one a run takes there (NPoLookup::PsatAtTemperature); else the
// table's; else that of the property file at the path (empty: none); nothing when none of
// them knows the gas at that temperature.
std::optional<SSaturationBand> SaturationBandAt(double temperature, const CPsatVsT& table,
                                                const CGasCompressibilityBase* properties,
                                                const CStr& propertyFile);
