#pragma once
// A number that carries its first and second derivative with respect to one variable
// (forward-mode differentiation). The equations of state are written once over it, so
// pressure, its slope and the chemical potential all come from the same expression.

#include <cmath>

namespace gasdata {

struct Dual {
    double v = 0;   // value
    double d = 0;   // first derivative
    double dd = 0;  // second derivative

    static Dual Variable(double x) { return {x, 1, 0}; }
    static Dual Constant(double x) { return {x, 0, 0}; }
};

inline Dual operator+(Dual a, Dual b) { return {a.v + b.v, a.d + b.d, a.dd + b.dd}; }
inline Dual operator-(Dual a, Dual b) { return {a.v - b.v, a.d - b.d, a.dd - b.dd}; }
inline Dual operator-(Dual a) { return {-a.v, -a.d, -a.dd}; }
inline Dual operator+(Dual a, double b) { return {a.v + b, a.d, a.dd}; }
inline Dual operator+(double a, Dual b) { return b + a; }
inline Dual operator-(Dual a, double b) { return {a.v - b, a.d, a.dd}; }
inline Dual operator-(double a, Dual b) { return {a - b.v, -b.d, -b.dd}; }
inline Dual operator*(Dual a, double b) { return {a.v * b, a.d * b, a.dd * b}; }
inline Dual operator*(double a, Dual b) { return b * a; }
inline Dual operator*(Dual a, Dual b)
{
    return {a.v * b.v, a.d * b.v + a.v * b.d, a.dd * b.v + 2 * a.d * b.d + a.v * b.dd};
}

// f(a) from f, f' and f'' at a.v (chain rule to second order).
inline Dual Chain(Dual a, double f, double f1, double f2) { return {f, f1 * a.d, f2 * a.d * a.d + f1 * a.dd}; }

inline Dual exp(Dual a)
{
    const double e = std::exp(a.v);
    return Chain(a, e, e, e);
}

inline Dual log(Dual a) { return Chain(a, std::log(a.v), 1 / a.v, -1 / (a.v * a.v)); }

// a^k. At a = 0 with k > 2 the value and both derivatives are 0; the equations only
// raise a zero base there (the non-analytic terms at the critical density).
inline Dual pow(Dual a, double k)
{
    if (a.v == 0)
        return k == 0 ? Dual::Constant(1) : Dual{};
    const double f = std::pow(a.v, k);
    return Chain(a, f, k * f / a.v, k * (k - 1) * f / (a.v * a.v));
}

}  // namespace gasdata
