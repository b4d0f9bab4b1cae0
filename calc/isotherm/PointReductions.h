#pragma once
// The per-point reductions of an isotherm: each applies one gas-law formula to
// every point of a sequence with the same context (Po model, temperatures,
// sample mass, free-space model). The output takes the length of the first
// input sequence and is filled in point order; where another input is shorter,
// its missing values count as 0. Free spaces are always taken with the port
// volume. Quantities adsorbed are per gram of sample: with a sample mass not
// above 0 there is no sample to refer them to, so they are 0 (never infinite),
// and the quantities dosed computed back are the gas in the free space alone.

#include <cstdint>

#include "isotherm/numeric/NumVector.h"

class CFreeSpace;
class CGasCompressibilityBase;
class CPoInfo;
class CTemperatureInfo;

// Relative pressures P / Po(t) at the points' elapsed times (ms). False at the
// first Po not above 0: the points before it are filled, it and the rest are 0.
// True for no points.
bool RelativePressuresFromPo(CNumVector<double>& out, const CNumVector<double>& pressures,
                             const CNumVector<std::uint32_t>& elapsedMs, const CPoInfo& po);
// Pressures p x Po(t), failing like RelativePressuresFromPo.
bool PressuresFromRelativePressures(CNumVector<double>& out, const CNumVector<double>& relativePressures,
                                    const CNumVector<std::uint32_t>& elapsedMs, const CPoInfo& po);

// Thermal-transpiration correction (tube inside diameter, molecular diameter,
// bath against ambient temperature) of the pressures in order, until a point's
// correction factor reaches the threshold: that point and all later ones keep
// their measured pressures. Returns the number of points corrected.
unsigned CorrectTranspiration(CNumVector<double>& out, const CNumVector<double>& pressures, double tubeDiameter,
                              double molecularDiameter, const CTemperatureInfo& temperatures, double threshold);
// Its inverse: the measured pressures that CorrectTranspiration, with the same settings,
// corrects to the given ones. Where no measured pressure does (the threshold reached between
// a measured pressure and its correction), that point takes the measured pressure that
// corrects to it and the correction stops there, as it then does; the later points are
// their own measured pressures.
void UncorrectTranspiration(CNumVector<double>& out, const CNumVector<double>& corrected, double tubeDiameter,
                            double molecularDiameter, const CTemperatureInfo& temperatures, double threshold);

// Quantities adsorbed per gram from quantities dosed with the nonideality
// factor alpha and the cold free space. Returns the number of points.
unsigned AdsorbedFromDosedNonideal(CNumVector<double>& out, const CNumVector<double>& dosed,
                                   const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                                   double alpha);
void DosedFromAdsorbedNonideal(CNumVector<double>& out, const CNumVector<double>& adsorbed,
                               const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                               double alpha);

// Quantities adsorbed per gram with the gas's compressibility and the liquid
// molar volume of the adsorptive (0 leaves the adsorbed-phase term out). The
// warm zone's gas is taken at the ambient temperature until the gas has no Z
// there at a point's pressure; from that point on it is taken at the bath
// temperature. Returns the number of points.
unsigned AdsorbedFromDosedCompressibility(CNumVector<double>& out, const CNumVector<double>& dosed,
                                          const CNumVector<double>& pressures, double mass,
                                          const CFreeSpace& freeSpace, const CTemperatureInfo& temperatures,
                                          const CGasCompressibilityBase& gas, double liquidMolarVolume);
// Its exact inverse, with the same liquid molar volume and the same change of the warm
// zone's temperature.
void DosedFromAdsorbedCompressibility(CNumVector<double>& out, const CNumVector<double>& adsorbed,
                                      const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                                      const CTemperatureInfo& temperatures, const CGasCompressibilityBase& gas,
                                      double liquidMolarVolume = 0.0);

// Quantities adsorbed per gram with the warm and cold split of the free space,
// the nonideality factor alpha, the nonideality correction and the model's
// free-space factor. Returns the number of points.
unsigned AdsorbedFromDosedFreeSpaceModel(CNumVector<double>& out, const CNumVector<double>& dosed,
                                         const CNumVector<double>& pressures, double mass,
                                         const CFreeSpace& freeSpace, const CTemperatureInfo& temperatures,
                                         double alpha, double correction);
void DosedFromAdsorbedFreeSpaceModel(CNumVector<double>& out, const CNumVector<double>& adsorbed,
                                     const CNumVector<double>& pressures, double mass, const CFreeSpace& freeSpace,
                                     const CTemperatureInfo& temperatures, double alpha, double correction);
