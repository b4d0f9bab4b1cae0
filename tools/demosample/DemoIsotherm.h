#pragma once
// The demo sample's isotherm as it is made: a mesoporous silica with cylindrical pores of
// one diameter, nitrogen at 77.35 K. The pores fill on adsorption where the Cohan
// (cylindrical) meniscus inside the film gives way and empty on desorption at the Kelvin
// pressure of the hemispherical meniscus, so that both branches tell the same pore size;
// the film on the walls is the BET multilayer in the BET range and the Harkins-Jura film
// above it, the film the pore-size reports compute with.

#include <vector>

namespace demosample {

// The pores' diameter (Å) and the relative pressures at which they empty and fill: with
// the Harkins-Jura film t(p) = (13.99 / (0.034 - log10 p))^0.5 (Å) and 2γVm/RT = 9.53 Å
// (the BJH report's factor for N2), D = 2 (t(pe) + 9.53 / ln(1/pe)) at pe = 0.62 is
// 2 × (7.609 + 19.936) = 55.09 Å; D/2 - t(pf) = 4.771 / ln(1/pf) (half the factor: a
// cylindrical meniscus) holds for D = 55.10 Å at pf = 0.7659 (t = 9.663 Å, 17.887 Å).
inline constexpr double kPoreDiameter = 55.10;
inline constexpr double kFillingPressure = 0.7659;
inline constexpr double kEmptyingPressure = 0.62;

// Quantity adsorbed (cm3/g STP) at relative pressure x on either branch, without scatter.
double DemoQuantity(double x, bool adsorption);

// The relative pressures of the analysis, in the order measured.
const std::vector<double>& DemoAdsorptionPressures();
const std::vector<double>& DemoDesorptionPressures();

}  // namespace demosample
