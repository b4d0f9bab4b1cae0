#include "reports/output/graph/AxisRounding.h"

#include <array>
#include <cmath>

namespace {

constexpr double kTolerance = 1.00000001;
constexpr double kTighten = 0.99999999;
constexpr std::array<double, 3> kStepTable = {1.0, 2.0, 5.0};
constexpr double kLowestPlainExponent = -5.0;
constexpr double kHighestPlainExponent = 8.0;

}  // namespace

double Pow10(double x)
{
    // pow is correctly rounded for whole exponents, so 10^2 comes out as exactly 100.
    return std::pow(10.0, x);
}

double FloorTo(double a, double b)
{
    const double f = a > 0 ? kTolerance : kTighten;
    return b * std::floor(a / b * f);
}

double CeilTo(double a, double b)
{
    const double f = a > 0 ? kTighten : kTolerance;
    return b * std::ceil(a / b * f);
}

double LogFloor(double a, double b)
{
    const double k = std::floor(std::log10(a));
    const double m = Pow10(std::log10(a) - k);
    const double v = std::floor(m / b * kTolerance) * b;
    return v >= 1 ? v * Pow10(k) : Pow10(k);
}

double LogCeil(double a, double b)
{
    const double k = std::floor(std::log10(a));
    const double m = Pow10(std::log10(a) - k);
    if (m == 1.0)
        return Pow10(k);
    return std::ceil(m / b * kTighten) * b * Pow10(k);
}

double STickStep::Value() const
{
    return kStepTable[static_cast<std::size_t>(index)] * Pow10(exponent);
}

STickStep StepDown(STickStep step, bool logarithmic)
{
    if (logarithmic && step.exponent > 1)
        return {0, step.exponent - 1};
    if (step.index > 0)
        return {step.index - 1, step.exponent};
    return {2, step.exponent - 1};
}

bool NeedsScientific(double a, double b, double s)
{
    const double x = std::floor(std::log10(s));
    const auto outside = [x](double value) {
        const double exponent = value == 0 ? x : std::floor(std::log10(std::fabs(value)));
        return exponent < kLowestPlainExponent || exponent > kHighestPlainExponent;
    };
    return outside(b) || outside(a);
}
