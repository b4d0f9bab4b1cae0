#pragma once
// The gas constants of a mixture of two adsorptives, an active gas A in a balance gas B,
// at the mixture record's active-gas percentage f (0 to 100 %):
// - the MFC gas constant: cA·cB / (cA·(1 − f) + cB·f), the constants of the two gases
//   weighted by their mole fractions on the flow controller's reciprocal scale;
// - the thermal conductivity by the Wassiljewa mixing rule with the Mason–Saxena
//   factors, which take the gases' hard-sphere diameters and molecular weights.
// At 100 % the active gas's values are taken, at 0 % the balance gas's; a value that
// cannot be computed (a constant, diameter or weight not above 0) stays as it was.

#include "isotherm/adsorptive/AdsorptiveDataSubset.h"

void MixAdsorptiveGases(CAdsorptiveDataSubset::SData& mixture, const CAdsorptiveDataSubset::SData& activeGas,
                        const CAdsorptiveDataSubset::SData& balanceGas);
