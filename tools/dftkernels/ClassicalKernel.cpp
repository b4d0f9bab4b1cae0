#include "tools/dftkernels/ClassicalKernel.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <system_error>

#include "calc/poresize/HKCalc.h"
#include "core/io/BinaryIO.h"
#include "core/text/Str.h"
#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

namespace dftkernels {
namespace {

constexpr double kMolarVolumeStp = 22414.0;  // cm³ STP per mol
// Below this width the pore potential decides, above the upper one the Kelvin equation.
constexpr double kPotentialUpTo = 15.0;
constexpr double kKelvinFrom = 30.0;
constexpr double kSmallestWidth = 3.6;
// The widest pore still holds only its film at the highest pressure (it fills at 0.9901),
// so that a measured isotherm's range always closes below it.
constexpr double kLargestWidth = 1000.0;
constexpr int kWidthCount = 100;
// A pore counts as filled above nine tenths of the liquid's density.
constexpr double kFilledShare = 0.9;
constexpr std::uint8_t kFileVersion = 2;

// Diameter, diameter at zero energy (Å), surface density (per cm²), polarizability and
// magnetic susceptibility (cm³), as the program's Horvath-Kawazoe parameter tables give them.
const CPhysParameterBase kNitrogen(3.0, 2.574, 6.71e14, 1.76e-24, 3.6e-29);
const CPhysParameterBase kGraphite(3.4, 2.918, 3.845e15, 1.02e-24, 1.35e-28);
const CPhysParameterBase kAluminosilicate(2.76, 2.369, 1.31e15, 2.5e-24, 1.3e-29);

// ln(P/Po) of the pore potential at the effective width.
double PotentialLogPressure(EDFTGeometry geometry, double width)
{
    CHKCalcInput input;
    // The engine derives its constants only for an isotherm of two points or more.
    input.relativePressures = CNumVector<double>(2);
    input.relativePressures[0] = 1e-5;
    input.relativePressures[1] = 1e-4;
    input.quantities = CNumVector<double>(2);
    input.quantities[0] = 1;
    input.quantities[1] = 2;
    input.adsorptive = kNitrogen;
    input.adsorbent = geometry == DFTGeometryCylinder ? kAluminosilicate : kGraphite;
    input.temperature = kTemperature;
    input.poreModel = geometry == DFTGeometryCylinder ? CHKCalc::Cylinder : CHKCalc::Slit;
    const CHKCalc model(input);
    return model.LogRelativePressure(width + input.adsorbent.diameter);
}

// ln(P/Po) at which the core left inside the film (half the width less the film) holds a
// cylindrical meniscus: h - t(P) = a / ln(Po/P), found by bisection (the left side falls
// and the right side rises with P).
double KelvinLogPressure(double width)
{
    const double half = width / 2;
    double low = -60.0;
    double high = -1e-12;
    for (int step = 0; step < 200; ++step) {
        const double middle = (low + high) / 2;
        const double excess = half - FilmThickness(std::exp(middle)) - kKelvinLength / -middle;
        (excess > 0 ? low : high) = middle;
    }
    return (low + high) / 2;
}

std::vector<double> PressureGrid()
{
    std::vector<double> pressures;
    for (int i = -60; i < -10; ++i)  // 1e-6 up to 0.1 in tenths of a decade
        pressures.push_back(std::pow(10.0, i / 10.0));
    for (int i = 10; i <= 99; ++i)  // 0.10 up to 0.99 in steps of 0.01
        pressures.push_back(i / 100.0);
    return pressures;
}

std::vector<double> WidthGrid()
{
    std::vector<double> widths;
    const double step = std::log(kLargestWidth / kSmallestWidth) / (kWidthCount - 1);
    for (int j = 0; j < kWidthCount; ++j)
        widths.push_back(kSmallestWidth * std::exp(step * j));
    return widths;
}

}  // namespace

double FilmThickness(double relativePressure)
{
    return std::sqrt(13.99 / (0.034 - std::log10(relativePressure)));
}

double FillingPressure(EDFTGeometry geometry, double width)
{
    const auto potential = [&] {
        const double value = PotentialLogPressure(geometry, width);
        return std::isfinite(value) ? std::min(value, 0.0) : -60.0;
    };
    double logPressure;
    if (width <= kPotentialUpTo) {
        logPressure = potential();
    } else if (width >= kKelvinFrom) {
        logPressure = KelvinLogPressure(width);
    } else {
        const double share = std::log(width / kPotentialUpTo) / std::log(kKelvinFrom / kPotentialUpTo);
        logPressure = (1 - share) * potential() + share * KelvinLogPressure(width);
    }
    return std::exp(logPressure);
}

double FilledFraction(EDFTGeometry geometry, double width, double fillingPressure, double relativePressure)
{
    if (relativePressure >= fillingPressure)
        return 1.0;
    const double share = std::min(1.0, 2 * FilmThickness(relativePressure) / width);
    return geometry == DFTGeometryCylinder ? 1 - (1 - share) * (1 - share) : share;
}

SKernel MakeKernel(EDFTGeometry geometry)
{
    SKernel kernel;
    kernel.geometry = geometry;
    const bool cylinder = geometry == DFTGeometryCylinder;
    kernel.fileName = cylinder ? "N2-77-CLASSICAL-CYLINDER.DF2" : "N2-77-CLASSICAL-SLIT.DF2";
    // The slit kernel's micropores are those of graphite: the method wizard offers it for carbons.
    kernel.identifier = cylinder ? "N2 Oxide Cylinder, classical" : "N2 Carbon Slit, classical";
    kernel.pressures = PressureGrid();
    kernel.widths = WidthGrid();
    const double liquidDensity = 1.0 / kLiquidMolarVolume;  // mol/cm³
    kernel.threshold = kFilledShare * liquidDensity;
    // Where the two models meet a wider pore could fill first: each pore fills no earlier
    // than every narrower one.
    std::vector<double> filling;
    for (double width : kernel.widths)
        filling.push_back(std::max(FillingPressure(geometry, width), filling.empty() ? 0.0 : filling.back()));
    // Per m² of wall a pore of width W holds W 1e-4 / g cm³ (g = 2 for a slit's two walls,
    // 4 for a cylinder's diameter over its area).
    const double g = cylinder ? 4.0 : 2.0;
    for (double p : kernel.pressures) {
        std::vector<double> row;
        for (std::size_t j = 0; j < kernel.widths.size(); ++j) {
            const double w = kernel.widths[j];
            const double moles = liquidDensity * FilledFraction(geometry, w, filling[j], p) * w * 1e-4 / g;
            row.push_back(moles * kMolarVolumeStp);
        }
        kernel.amounts.push_back(row);
    }
    return kernel;
}

std::string WriteKernel(const SKernel& kernel, const std::filesystem::path& folder)
{
    CDFTModelSpecBase header;
    header.Set(DFTCategoryPorosity, DFTTypeClassical, kernel.geometry, kTemperature, CStr(u"N2"),
               CStr::FromUtf8(kernel.identifier));
    header.SetTypeText(CStr(u"Classical"));
    header.SetDescription(CStr(u"Kelvin equation with the Harkins-Jura film for mesopores, "
                               u"the Horvath-Kawazoe / Saito-Foley potential for micropores"));
    CNumVector<double> p(static_cast<unsigned>(kernel.pressures.size()));
    std::copy(kernel.pressures.begin(), kernel.pressures.end(), p.begin());
    CNumVector<double> w(static_cast<unsigned>(kernel.widths.size()));
    std::copy(kernel.widths.begin(), kernel.widths.end(), w.begin());
    CNumMatrix<double> k(p.GetCount(), w.GetCount());
    for (unsigned i = 0; i < p.GetCount(); ++i)
        std::copy(kernel.amounts[i].begin(), kernel.amounts[i].end(), k[i].begin());

    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path target = folder / kernel.fileName;
    const std::filesystem::path partial = folder / (kernel.fileName + ".part");
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        WriteLE(out, kFileVersion);
        header.WriteHeader(out);
        WriteLE(out, kernel.threshold);
        p.Write(out);
        w.Write(out);
        k.Write(out);
        out.flush();
        if (!out) {
            std::filesystem::remove(partial, ec);
            return "cannot write " + partial.string();
        }
    }
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return "cannot replace " + target.string();
    }
    return std::string();
}

}  // namespace dftkernels
