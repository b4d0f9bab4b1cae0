/*
 * Computes a gas's property table and adsorptive values from its source record, both through a
 * fluid state built on the gas's equation of state. The equation works in pascal and mol/m3;
 * results are converted to mmHg and cm3/mol first and rounded last. Both results take the liquid's
 * pressure from one corrected function, so the table and the Psat pairs follow the same curve. A
 * state the equation cannot solve ends in an exception that names the gas and the temperature.
 */
#include "tools/gasdata/GasTables.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "isotherm/gas/GasPropertyData.h"
#include "tools/gasdata/FluidState.h"
#include "tools/gasdata/GasSources.h"

namespace gasdata {
namespace {

// Digits kept: Z and the ratios to 10, pressures and volumes to 9.
constexpr int ZDigits = 10;
constexpr int PropertyDigits = 9;

// Only builds the exception; the caller has to write the throw. The temperature appears with six
// decimals, as in "N2: no vapour-liquid equilibrium at 77.350000 K".
std::runtime_error Failure(const SGasSource& gas, const std::string& what, double temperature)
{
    return std::runtime_error(std::string(gas.fileName) + ": " + what + " at " + std::to_string(temperature) + " K");
}

double SublimationPressure(const SSublimationEquation& equation, double temperature)
{
    // Positive only below the triple point. Above it theta is negative, and std::pow of a negative
    // base with a fractional exponent gives NaN, so callers must check the temperature first.
    const double theta = 1 - temperature / equation.triplePointTemperature;
    double sum = 0;
    // Coefficients and exponents are paired by index, so e needs at least as many entries as a.
    for (std::size_t i = 0; i < equation.a.size(); ++i)
        sum += equation.a[i] * std::pow(theta, equation.e[i]);
    return equation.triplePointPressure * std::exp(equation.triplePointTemperature / temperature * sum);
}

SSaturation RequireSaturation(const SGasSource& gas, const CFluidState& fluid, double temperature)
{
    const std::optional<SSaturation> saturation = fluid.Saturation(temperature);
    if (!saturation)
        throw Failure(gas, "no vapour-liquid equilibrium", temperature);
    return *saturation;
}

// A density of 25000 mol/m3 gives 40 cm3/mol.
double MolarVolume(double density) { return 1e6 / density; }  // mol/m3 -> cm3/mol

// The liquid's saturation pressure (Pa): the equation's, below the triple point
// corrected to meet the gas's Po convention at its bath temperature.
double LiquidSaturationPressure(const SGasSource& gas, const CFluidState& fluid, double temperature)
{
    const double pressure = RequireSaturation(gas, fluid, temperature).pressure;
    const double triplePoint = gas.equation.triplePointTemperature;
    const double bath = gas.bathTemperature;
    // The correction needs a convention and both temperatures below the triple point. The test on
    // the bath also keeps the divisor in the last line above zero.
    if (!(gas.bathPoConvention > 0) || temperature >= triplePoint || bath >= triplePoint)
        return pressure;
    const double atBath = RequireSaturation(gas, fluid, bath).pressure;
    // If the convention is 1.1 times the equation's pressure at the bath, the correction is ln 1.1
    // = 0.0953. Halfway between bath and triple point half of it applies, a factor of 1.049; below
    // the bath it grows beyond the full value.
    const double correction = std::log(gas.bathPoConvention * PascalPerMmHg / atBath);
    return pressure * std::exp(correction * (triplePoint - temperature) / (triplePoint - bath));
}

// The temperature offsets of the ten Psat pairs round the bath temperature.
constexpr double PairOffsets[10] = {-1.7, -1.3, -0.9, -0.5, -0.2, 0, 0.3, 0.7, 1.2, 1.7};

}  // namespace

double RoundSignificant(double value, int digits)
{
    // Zero, infinities and NaN have no digits to round and come back unchanged.
    if (value == 0 || !std::isfinite(value))
        return value;
    char buffer[64];
    // Scientific format puts one digit before the point, hence digits - 1 after it, and digits
    // must be at least 1. With three digits 1234.56 becomes "1.23e+03" and is read back as 1230.
    // Neither conversion depends on the locale.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    double rounded = 0;
    std::from_chars(buffer, written.ptr, rounded);
    return rounded;
}

SGasPropertyData BuildPropertyTable(const SGasSource& gas)
{
    const SEquationOfState& eos = gas.equation;
    const CFluidState fluid(eos);
    SGasPropertyData data;
    data.numberOfAtoms = gas.numberOfAtoms;
    data.molecularWeight = gas.molecularWeight;
    data.mfcFactor = 1.0;
    data.kalrez = 0;
    data.hardSphereDiameter = RoundSignificant(gas.hardSphereDiameter / 10, PropertyDigits);  // nm
    data.thermalConductivity = gas.thermalConductivity;
    // Ideal-gas cp at 298.15 K in J/(g K).
    data.specificHeatCapacity =
        RoundSignificant(IdealGasHeatCapacity(eos, 298.15) * eos.gasConstant / gas.molecularWeight, 6);
    data.criticalTemperature = eos.criticalTemperature;
    // A source without a critical pressure gets the one the equation yields at its critical
    // temperature and density.
    const double criticalPressure = eos.criticalPressure > 0
                                        ? eos.criticalPressure
                                        : fluid.Pressure(eos.criticalTemperature, eos.criticalDensity);
    data.criticalPressure = RoundSignificant(criticalPressure / PascalPerMmHg, PropertyDigits);
    data.triplePointTemperature = eos.triplePointTemperature;
    data.triplePointPressure = RoundSignificant(
        RequireSaturation(gas, fluid, eos.triplePointTemperature).pressure / PascalPerMmHg, PropertyDigits);

    const std::vector<double> pressures = GetPressureAxis();
    const unsigned nt = static_cast<unsigned>(gas.temperatures.size());
    // One row more than the axis has pressures, because row 0 is zero pressure, which
    // GetPressureAxis leaves out.
    const unsigned np = static_cast<unsigned>(pressures.size()) + 1;
    data.pressures.SetSize(np);
    data.pressures[0] = 0;
    for (unsigned r = 1; r < np; ++r)
        data.pressures[r] = pressures[r - 1];
    data.temperatures.SetSize(nt);
    data.psat.SetSize(nt);
    data.psub.SetSize(nt);
    data.gamma.SetSize(nt);
    data.vliquid.SetSize(nt);
    data.z.Resize(np, nt, false);

    for (unsigned c = 0; c < nt; ++c) {
        const double t = gas.temperatures[c];
        data.temperatures[c] = t;
        double psat = 0, vliquid = 0, psub = 0;
        // At and above the critical temperature there is no liquid: psat and vliquid stay 0, and
        // that 0 later lifts the pressure limit.
        if (t < eos.criticalTemperature) {
            const SSaturation saturation = RequireSaturation(gas, fluid, t);
            // Only the pressure carries the Po correction; the liquid volume on the next line
            // comes from the equation's own saturation state.
            psat = RoundSignificant(LiquidSaturationPressure(gas, fluid, t) / PascalPerMmHg, PropertyDigits);
            vliquid = RoundSignificant(MolarVolume(saturation.liquidDensity), PropertyDigits);
        }
        if (gas.sublimation && t < gas.sublimation->triplePointTemperature)
            psub = RoundSignificant(SublimationPressure(*gas.sublimation, t) / PascalPerMmHg, PropertyDigits);
        data.psat[c] = psat;
        data.psub[c] = psub;
        data.vliquid[c] = vliquid;
        const double cp = IdealGasHeatCapacity(eos, t);
        // The heat capacity is in units of the gas constant, so cv is cp - 1: a cp of 3.5 gives
        // 3.5 / 2.5 = 1.4.
        data.gamma[c] = RoundSignificant(cp / (cp - 1), ZDigits);

        // The gas exists up to the sublimation pressure where the solid is known, else
        // up to the (possibly supercooled) liquid's saturation pressure; above the
        // critical temperature at every pressure.
        const double limit = psub > 0 ? psub : psat > 0 ? psat : std::numeric_limits<double>::infinity();
        // Every gas is ideal at zero pressure, so Z is exactly 1 and the equation is not asked.
        data.z.At(0, c) = 1.0;
        for (unsigned r = 1; r < np; ++r) {
            const double p = data.pressures[r];
            // Stays -1 where the pressure is above the limit and no gas exists. With a limit of
            // 700 mmHg, the cell at 600 gets a Z and the one at 760 keeps -1.
            double z = -1;
            if (p <= limit) {
                const std::optional<double> value = fluid.GasCompressibility(t, p * PascalPerMmHg);
                if (!value)
                    throw Failure(gas, "no gas density at " + std::to_string(p) + " mmHg", t);
                z = RoundSignificant(*value, ZDigits);
            }
            data.z.At(r, c) = z;
        }
    }
    return data;
}

SAdsorptiveValues ComputeAdsorptiveValues(const SGasSource& gas)
{
    const SEquationOfState& eos = gas.equation;
    const CFluidState fluid(eos);
    SAdsorptiveValues values;
    const double t = gas.bathTemperature;
    // B in cm3/mol; R in cm3 mmHg/(mol K).
    const double virial = fluid.SecondVirialCoefficient(t) * 1e6;
    // A negative virial coefficient gives a positive factor: B = -160 cm3/mol at 77 K gives 160 /
    // (62363.6 * 77) = 3.332e-5 per mmHg.
    values.nonidealityFactor = RoundSignificant(-virial / (GasConstantCm3MmHg * t), 4);

    // The liquid at the bath temperature; a gas that does not condense there takes its
    // liquid at the normal boiling point.
    double liquidTemperature = t;
    if (gas.nonCondensing) {
        // Looks for the temperature at which saturation reaches one atmosphere, between the triple
        // point and just under the critical point.
        const std::optional<double> boiling =
            fluid.SaturationTemperature(101325, eos.triplePointTemperature, eos.criticalTemperature * 0.999);
        if (!boiling)
            throw Failure(gas, "no normal boiling point", t);
        liquidTemperature = *boiling;
    }
    const SSaturation saturation = RequireSaturation(gas, fluid, liquidTemperature);
    // A liquid of 34.7 cm3/mol gives 34.7 / 22414 = 0.0015481.
    values.densityConversionFactor = RoundSignificant(MolarVolume(saturation.liquidDensity) / MolarVolumeStp, 5);

    if (!gas.nonCondensing) {
        for (double offset : PairOffsets) {
            // Rounded to a millikelvin before the pressure is computed, so that each pressure
            // belongs to exactly the temperature stored beside it.
            const double pairT = std::round((t + offset) * 1000) / 1000;
            const double psat = LiquidSaturationPressure(gas, fluid, pairT) / PascalPerMmHg;
            values.psatVsT.emplace_back(RoundSignificant(psat, 6), pairT);
        }
    }
    return values;
}

}  // namespace gasdata
