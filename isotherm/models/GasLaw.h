#pragma once
// The gas-law formulas of the data reduction: quantities of gas in a free space
// (ideal gas with a linear nonideality term, a warm and a cold zone, or the
// compressibility factor of the gas), the free space from a gas expansion and
// the thermal-transpiration correction of a pressure measured at the warm
// manifold. Pressures in mmHg, temperatures in K, volumes in cm3, quantities in
// cm3 STP; a free space is a volume reduced to the reference temperature, so
// that free space x P / 760 is the gas in it.

class CGasCompressibilityBase;

namespace gas_law {
// 273.15 K as the single-precision value every formula uses.
inline constexpr double kReferenceTemperature = static_cast<double>(273.15f);
inline constexpr double kStandardPressure = 760.0;
// The temperature taken as ambient by the warm and cold split.
inline constexpr double kSplitAmbientTemperature = 298.0;
// Above this bath temperature the free-space factor and the nonideality
// correction no longer apply.
inline constexpr double kCorrectionTemperatureLimit = 170.0;
// cm3 STP of gas per mole.
inline constexpr double kMolarVolumeStp = 22414.0;
}  // namespace gas_law

// The free space measured by expanding gas of pressure p1 from a volume v into
// it (final pressure p2) at temperature t; 0 when p2 or t is (nearly) 0.
double FreeSpaceFromExpansion(double v, double p1, double p2, double t);

// Gas (cm3 STP) of pressure p in volume v at temperature t, with the gas's
// compressibility (1 where it has none); 0 when t is (nearly) 0.
double StpVolumeFromPVT(double p, double v, double t, const CGasCompressibilityBase& gas);

// Quantity n less (or plus) the gas in free space fs at pressure p with the
// nonideality factor alpha (per mmHg).
double NonidealitySubtract(double n, double fs, double p, double alpha);
double NonidealityAdd(double n, double fs, double p, double alpha);

// The part of the cold free space c that lies at the bath temperature t, from
// the warm free space w and the reference (ambient) temperature r.
double ColdZoneFreeSpace(double w, double c, double t, double r);

// Gas in the free space split into a warm and a cold zone (warm w, cold c), at
// pressure p and bath temperature t, with the nonideality factor alpha, the
// nonideality correction k and the free-space factor f.
double FreeSpaceGasAmount(double w, double c, double p, double t, double alpha, double k, double f);
double SubtractFreeSpaceGasAmount(double n, double w, double c, double p, double t, double alpha,
                                  double k, double f);
double AddFreeSpaceGasAmount(double n, double w, double c, double p, double t, double alpha, double k,
                             double f);

// Gas in the split free space with the gas's compressibility at the ambient
// temperature ta (warm zone) and the bath temperature t (cold zone).
double FreeSpaceGasCompressible(double w, double c, double p, double ta, double t,
                                const CGasCompressibilityBase& gas);
// Quantity adsorbed from quantity dosed n: n less the gas in the free space,
// with the adsorbed phase's own volume taken out through the liquid molar
// volume vm (cm3/mol; 0 leaves that term out).
double SubtractFreeSpaceGasCompressible(double n, double w, double c, double p, double ta, double t,
                                        const CGasCompressibilityBase& gas, double vm);
// Quantity dosed from quantity adsorbed n: the exact inverse of
// SubtractFreeSpaceGasCompressible with the same liquid molar volume vm.
double AddFreeSpaceGasCompressible(double n, double w, double c, double p, double ta, double t,
                                   const CGasCompressibilityBase& gas, double vm = 0.0);

// The pressure at the cold sample for pressure p measured at the warm manifold,
// with the tube's inside diameter d and the adsorptive's hard-sphere diameter
// sigma (as the report options and the adsorptive record hold them), the cold
// temperature tc and the warm temperature tw. The ratio of the two pressures is
// written to *ratio when given.
double ThermalTranspirationCorrect(double p, double d, double sigma, double tc, double tw,
                                   double* ratio = nullptr);
