#include "tools/demosample/DemoIsotherm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace demosample {

namespace {

// BET monolayer 110 cm3/g STP with C 120 on the pore walls until the mesopores fill to
// 480 cm3/g, after which only the outer surface (a hundredth of the wall area) takes up
// more; the step is a logistic one of width 0.02 in relative pressure.
constexpr double kMonolayer = 110.0;
constexpr double kBetC = 120.0;
constexpr double kFilled = 480.0;
constexpr double kOuterSurface = 0.01;
constexpr double kStepWidth = 0.02;
// A dose settles within this fraction of the pressure aimed at, either way: less than half
// the closest two pressures of the table lie apart (0.95 and 0.98), so the order stays.
constexpr double kPressureScatter = 0.01;

// The statistical thickness of one layer of liquid nitrogen, Å.
constexpr double kLayerThickness = 3.54;

// The film on the walls: the BET multilayer as far as it stays below the Harkins-Jura
// film (up to p/p° 0.27 or so, so the BET range keeps its shape), that film above, where
// the BET equation would grow without bound. The pore-size reports compute with that film.
double Multilayer(double x)
{
    const double bet = kMonolayer * kBetC * x / ((1.0 - x) * (1.0 - x + kBetC * x));
    const double harkinsJura = kMonolayer * std::sqrt(13.99 / (0.034 - std::log10(x))) / kLayerThickness;
    return std::min(bet, harkinsJura);
}

// A factor 1 ± kPressureScatter from a fixed sequence, the same on every run.
double PressureScatter(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    return 1.0 + 2.0 * kPressureScatter * (static_cast<double>(state >> 8) / static_cast<double>(1u << 24) - 0.5);
}

}  // namespace

double DemoQuantity(double x, bool adsorption)
{
    const double middle = adsorption ? kFillingPressure : kEmptyingPressure;
    const double filled = 1.0 / (1.0 + std::exp(-(x - middle) / kStepWidth));
    return (1.0 - filled) * Multilayer(x) + filled * (kFilled + kOuterSurface * Multilayer(x));
}

const std::vector<double>& DemoAdsorptionPressures()
{
    static const std::vector<double> pressures{0.010, 0.030, 0.050, 0.075, 0.100, 0.125, 0.150, 0.175, 0.200,
                                               0.250, 0.300, 0.350, 0.400, 0.450, 0.500, 0.550, 0.600, 0.650,
                                               0.680, 0.710, 0.740, 0.770, 0.800, 0.850, 0.900, 0.950, 0.980};
    return pressures;
}

const std::vector<double>& DemoDesorptionPressures()
{
    static const std::vector<double> pressures{0.950, 0.900, 0.850, 0.800, 0.750, 0.700, 0.670,
                                               0.640, 0.610, 0.580, 0.550, 0.500, 0.450, 0.420};
    return pressures;
}

std::vector<SDemoPoint> DemoMeasuredPoints()
{
    std::vector<SDemoPoint> points;
    std::uint32_t state = 4850;
    for (const bool adsorption : {true, false}) {
        for (const double aim : adsorption ? DemoAdsorptionPressures() : DemoDesorptionPressures()) {
            const double x = aim * PressureScatter(state);
            points.push_back({x, DemoQuantity(x, adsorption), adsorption});
        }
    }
    return points;
}

}  // namespace demosample
