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

// The relative pressures the analysis aims at, in the order measured. Desorption ends at
// 0.42, where nitrogen's hysteresis loops close at 77 K: below it desorption only retraces
// adsorption.
const std::vector<double>& DemoAdsorptionPressures();
const std::vector<double>& DemoDesorptionPressures();

// One point as the analysis measured it.
struct SDemoPoint {
    double relativePressure;
    double quantity;  // cm3/g STP
    bool adsorption;
};

// Both branches in the order measured, with the scatter of a real analysis: each dose
// settles within 1 % of the pressure aimed at (the same on every run), and the quantity is
// the isotherm's at the pressure reached. So the quantity rises with the pressure on
// adsorption and falls with it on desorption, as the isotherm report's checks ask.
std::vector<SDemoPoint> DemoMeasuredPoints();

}  // namespace demosample
