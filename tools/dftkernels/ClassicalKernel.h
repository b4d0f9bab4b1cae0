#pragma once
// Classical model isotherms of nitrogen at 77.35 K in slit and cylindrical pores, the DFT
// kernels that a fresh installation ships so that the DFT reports have a model to fit:
// each pore fills with liquid at its filling pressure and, below it, holds a liquid-like
// film of the statistical thickness on its walls.
//
// Filling pressures: mesopores by the Kelvin equation with a cylindrical meniscus inside
// the film (L. H. Cohan, J. Am. Chem. Soc. 60 (1938) 433), the film by the Harkins-Jura
// thickness curve (W. D. Harkins, G. Jura, J. Am. Chem. Soc. 66 (1944) 1366); micropores
// by the mean potential of the Horvath-Kawazoe slit (G. Horvath, K. Kawazoe, J. Chem. Eng.
// Japan 16 (1983) 470; graphite and N2 parameters of that paper) and the Saito-Foley
// cylinder (A. Saito, H. C. Foley, AIChE J. 37 (1991) 429; aluminosilicate parameters).
// Between 15 and 30 Å the logarithm of the filling pressure goes over linearly in the
// logarithm of the width from the potential's value to Kelvin's.

#include <filesystem>
#include <string>
#include <vector>

#include "calc/dft/DFTModelSpecBase.h"

namespace dftkernels {

struct SKernel {
    EDFTGeometry geometry = DFTGeometrySlit;
    std::string fileName;
    std::string identifier;
    std::vector<double> pressures;  // relative pressures, increasing
    std::vector<double> widths;     // effective pore widths, Å, increasing
    // Quantity adsorbed per pore wall area, cm³ STP/m²: rows of pressures, columns of widths.
    std::vector<std::vector<double>> amounts;
    double threshold = 0.0;  // filled density, mol/cm³, above which a pore counts as filled
};

// Liquid nitrogen at 77.35 K: molar volume (cm³/mol) and γ Vm / RT (Å).
inline constexpr double kTemperature = 77.35;
inline constexpr double kLiquidMolarVolume = 34.67;
inline constexpr double kKelvinLength = 4.771;

// Harkins-Jura statistical thickness, Å.
double FilmThickness(double relativePressure);
// The relative pressure at which a pore of the effective width (Å) fills.
double FillingPressure(EDFTGeometry geometry, double width);
// The pore's filled fraction at the relative pressure for a pore filling at fillingPressure:
// 1 once filled, else the film's share of its volume.
double FilledFraction(EDFTGeometry geometry, double width, double fillingPressure, double relativePressure);

SKernel MakeKernel(EDFTGeometry geometry);
// Writes the kernel file (version 2) into the folder; an empty text on success, else what failed.
std::string WriteKernel(const SKernel& kernel, const std::filesystem::path& folder);

}  // namespace dftkernels
