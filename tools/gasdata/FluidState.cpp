#include "tools/gasdata/FluidState.h"

#include <cmath>
#include <vector>

#include "tools/gasdata/EquationOfState.h"

namespace gasdata {
namespace {

// The reduced pressure p / (rhoc R T) = delta (1 + delta alphar_delta) with its
// derivatives in delta, and the part of the chemical potential that depends on delta,
// mu / (R T) - alpha0(tau) = ln delta + alphar + delta alphar_delta (+ 1).
struct SIsothermPoint {
    double pressure;
    double slope;
    double potential;
};

SIsothermPoint Evaluate(const SEquationOfState& eos, double delta, double tau)
{
    const Dual a = ResidualHelmholtz(eos, Dual::Variable(delta), tau);
    return {delta * (1 + delta * a.d), 1 + 2 * delta * a.d + delta * delta * a.dd,
            std::log(delta) + a.v + delta * a.d};
}

// The reduced density in [low, high] at which the reduced pressure is target, where
// the pressure rises from below to above it: Newton steps kept inside a shrinking
// bracket.
double SolveRising(const SEquationOfState& eos, double tau, double target, double low, double high, double start)
{
    double delta = start > low && start < high ? start : 0.5 * (low + high);
    for (int i = 0; i < 200; ++i) {
        const SIsothermPoint point = Evaluate(eos, delta, tau);
        const double error = point.pressure - target;
        if (error > 0)
            high = delta;
        else
            low = delta;
        double next = point.slope > 0 ? delta - error / point.slope : 0.5 * (low + high);
        if (!(next > low && next < high))
            next = 0.5 * (low + high);
        if (std::abs(next - delta) <= 1e-15 * delta || high - low <= 1e-15 * high)
            return next;
        delta = next;
    }
    return delta;
}

constexpr double LowestDelta = 1e-12;
constexpr double HighestDelta = 4.5;

// The isotherm's reduced pressure on a logarithmic grid of reduced density. Inside the
// two-phase region a multiparameter equation may loop wildly; the gas branch is where
// the pressure first reaches a value coming up from zero density, the liquid branch
// where it first falls to it coming down from the highest density.
class CIsothermGrid {
public:
    CIsothermGrid(const SEquationOfState& eos, double tau) : m_eos(eos), m_tau(tau)
    {
        for (int i = 0; i <= Steps; ++i) {
            m_deltas[i] = LowestDelta * std::pow(HighestDelta / LowestDelta, double(i) / Steps);
            m_pressures[i] = Evaluate(eos, m_deltas[i], tau).pressure;
        }
        m_gasEnd = 1;
        while (m_gasEnd < Steps && m_pressures[m_gasEnd + 1] > m_pressures[m_gasEnd])
            ++m_gasEnd;
        m_liquidEnd = Steps - 1;
        while (m_liquidEnd > 0 && m_pressures[m_liquidEnd - 1] < m_pressures[m_liquidEnd])
            --m_liquidEnd;
    }

    double LowestPressure() const { return m_pressures[1]; }

    std::optional<double> GasRoot(double target, double start) const
    {
        for (int i = 1; i <= m_gasEnd; ++i)
            if (m_pressures[i] >= target)
                return SolveRising(m_eos, m_tau, target, m_deltas[i - 1], m_deltas[i], start);
        return std::nullopt;
    }

    std::optional<double> LiquidRoot(double target, double start) const
    {
        for (int j = Steps - 1; j >= m_liquidEnd; --j)
            if (m_pressures[j] <= target)
                return SolveRising(m_eos, m_tau, target, m_deltas[j], m_deltas[j + 1], start);
        return std::nullopt;
    }

private:
    static constexpr int Steps = 2000;
    const SEquationOfState& m_eos;
    double m_tau;
    double m_deltas[Steps + 1];
    double m_pressures[Steps + 1];
    int m_gasEnd = 0;     // last index of the rising gas branch
    int m_liquidEnd = 0;  // first index of the rising liquid branch
};

}  // namespace

double CFluidState::Pressure(double temperature, double density) const
{
    return density * m_eos.gasConstant * temperature * Compressibility(temperature, density);
}

double CFluidState::Compressibility(double temperature, double density) const
{
    const double delta = density / m_eos.criticalDensity;
    const Dual a = ResidualHelmholtz(m_eos, Dual::Variable(delta), m_eos.criticalTemperature / temperature);
    return 1 + delta * a.d;
}

std::optional<double> CFluidState::GasDensity(double temperature, double pressure) const
{
    const double tau = m_eos.criticalTemperature / temperature;
    const double target = pressure / (m_eos.criticalDensity * m_eos.gasConstant * temperature);
    // Walk up from below the ideal-gas density until the pressure passes the target.
    double low = 0.5 * target;
    double high = low;
    for (;;) {
        high = low * 1.02;
        const SIsothermPoint point = Evaluate(m_eos, high, tau);
        if (point.pressure >= target)
            break;
        if (point.slope <= 0 || high > HighestDelta)
            return std::nullopt;
        low = high;
    }
    return SolveRising(m_eos, tau, target, low, high, target) * m_eos.criticalDensity;
}

std::optional<double> CFluidState::GasCompressibility(double temperature, double pressure) const
{
    const std::optional<double> density = GasDensity(temperature, pressure);
    if (!density)
        return std::nullopt;
    return Compressibility(temperature, *density);
}

double CFluidState::SecondVirialCoefficient(double temperature) const
{
    // B = lim alphar_delta / rhoc as the density goes to 0.
    const Dual a = ResidualHelmholtz(m_eos, Dual::Variable(1e-10), m_eos.criticalTemperature / temperature);
    return a.d / m_eos.criticalDensity;
}

std::optional<SSaturation> CFluidState::Saturation(double temperature) const
{
    if (!(temperature > 0 && temperature < m_eos.criticalTemperature))
        return std::nullopt;
    const double tau = m_eos.criticalTemperature / temperature;
    const CIsothermGrid grid(m_eos, tau);

    // The difference of chemical potential (gas minus liquid) at a reduced pressure:
    // negative below saturation (and where no liquid exists yet), positive above it
    // (and where the gas branch has ended), 0 at saturation.
    double gasDelta = 0, liquidDelta = 0;
    auto difference = [&](double pressure) {
        const std::optional<double> liquid = grid.LiquidRoot(pressure, liquidDelta);
        if (!liquid)
            return -1.0;
        const std::optional<double> gas = grid.GasRoot(pressure, pressure);
        if (!gas)
            return 1.0;
        gasDelta = *gas;
        liquidDelta = *liquid;
        return Evaluate(m_eos, gasDelta, tau).potential - Evaluate(m_eos, liquidDelta, tau).potential;
    };

    // Up from the lowest pressure in steps of ln 1.5 to the first change of sign.
    double lowLog = std::log(grid.LowestPressure());
    double highLog = lowLog;
    for (;;) {
        highLog = lowLog + std::log(1.5);
        if (difference(std::exp(highLog)) >= 0)
            break;
        lowLog = highLog;
        if (lowLog > std::log(HighestDelta * 1e3))
            return std::nullopt;
    }

    // Newton in ln p inside the bracket: d(difference)/d(ln p) = p (1/deltaGas - 1/deltaLiquid).
    double pressureLog = 0.5 * (lowLog + highLog);
    for (int i = 0; i < 300; ++i) {
        const double pressure = std::exp(pressureLog);
        const double value = difference(pressure);
        (value > 0 ? highLog : lowLog) = pressureLog;
        const bool bothBranches = std::abs(value) != 1.0 && gasDelta > 0 && liquidDelta > gasDelta;
        const double slope = bothBranches ? pressure * (1 / gasDelta - 1 / liquidDelta) : 0;
        double next = slope > 0 ? pressureLog - value / slope : 0.5 * (lowLog + highLog);
        if (!(next > lowLog && next < highLog))
            next = 0.5 * (lowLog + highLog);
        const bool done = std::abs(next - pressureLog) < 1e-15 || highLog - lowLog < 1e-15;
        pressureLog = next;
        if (done)
            break;
    }
    const double pressure = std::exp(pressureLog);
    const double value = difference(pressure);
    if (std::abs(value) == 1.0 || !(liquidDelta > gasDelta))
        return std::nullopt;
    const double scale = m_eos.criticalDensity * m_eos.gasConstant * temperature;
    return SSaturation{pressure * scale, liquidDelta * m_eos.criticalDensity, gasDelta * m_eos.criticalDensity};
}

std::optional<double> CFluidState::SaturationTemperature(double pressure, double low, double high) const
{
    // ln p rises with T: bisection, then the last interval's secant.
    for (int i = 0; i < 200 && high - low > 1e-12 * high; ++i) {
        const double middle = 0.5 * (low + high);
        const std::optional<SSaturation> saturation = Saturation(middle);
        if (!saturation)
            return std::nullopt;
        (saturation->pressure < pressure ? low : high) = middle;
    }
    return 0.5 * (low + high);
}

}  // namespace gasdata
