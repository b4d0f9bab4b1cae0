#pragma once
// The quantities adsorbed of a quasi-equilibrium run: each point's dosed gas
// less the free-space gas at its pressure and less the reference quantity of the
// table pair in force at its time, that pair's own free-space gas taken out and
// the rest scaled from the pair's pressure to the point's with the nonideality
// term.

#include <cstdint>

#include "isotherm/numeric/NumVector.h"

class CFreeSpace;
class CQuasiPalisadeTable;
class CTemperatureInfo;

// Fills out with one quantity adsorbed per gram (cm3 STP/g) per quantity dosed;
// an empty table empties out. pressures (mmHg) and elapsedMs follow the dosed
// quantities; a shorter list counts its missing values as 0. base is the run's
// free-space model, reference the one the table pairs were taken with; both are
// used with the port volume. temperatures gives the bath temperature, alpha and
// correction the nonideality factor (per mmHg) and correction.
// Where there is nothing to divide by, no infinity is made: a sample mass not
// above 0 gives 0, and a pair at pressure 0 (whose gas cannot be scaled to the
// point's pressure) is left out, the point reduced by its free space alone.
void QuasiEquilibriumQuantitiesAdsorbed(CNumVector<double>& out, const CQuasiPalisadeTable& table,
                                        const CNumVector<double>& dosed, const CNumVector<double>& pressures,
                                        const CNumVector<std::uint32_t>& elapsedMs, double mass,
                                        const CFreeSpace& base, const CFreeSpace& reference,
                                        const CTemperatureInfo& temperatures, double alpha, double correction);

// The whole minute of an elapsed time in milliseconds, as the table counts them
// (16 bits, as the points store their times).
std::uint16_t QuasiEquilibriumMinute(std::uint32_t elapsedMs);
