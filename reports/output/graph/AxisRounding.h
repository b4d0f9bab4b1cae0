#pragma once
// The rounding that axis scales are built from: multiples of a step below and above a value
// (with a small tolerance so that a value a hair off a multiple keeps it), the same within a
// decade of a logarithmic axis, and the 1-2-5 sequence of tick steps.

#include <cstdint>

// 10 raised to x; whole exponents give the exact power where a double holds it (10^2 = 100).
double Pow10(double x);

// The largest multiple of b not above a (tolerance 1e-8 relative).
double FloorTo(double a, double b);
// The smallest multiple of b not below a.
double CeilTo(double a, double b);
// a > 0 rounded down to a multiple of b within its decade (at least the decade's start).
double LogFloor(double a, double b);
// a > 0 rounded up to a multiple of b within its decade; a power of ten stays.
double LogCeil(double a, double b);

// A tick step table[index] x 10^exponent, table = {1, 2, 5}.
struct STickStep {
    int index = 0;
    int exponent = 0;

    double Value() const;
    bool operator==(const STickStep&) const = default;
};

// The next smaller step: on a logarithmic axis a whole decade step of more than ten becomes
// one decade less; otherwise 5 -> 2 -> 1 -> 0.5 of the same power of ten.
STickStep StepDown(STickStep step, bool logarithmic);

// Whether labels from a to b with step s need the mantissa-times-power-of-ten form: the
// decimal exponent of a or b (of s for a value of 0) lies outside -5..8.
bool NeedsScientific(double a, double b, double s);
