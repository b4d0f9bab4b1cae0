#pragma once
// SLinearFit: a least-squares straight line y = slope x + intercept with its statistics,
// as graph overlay lines keep and store it. Fitting itself is the report types' business.

#include <cstdint>
#include <iosfwd>

struct SLinearFit {
    double slope = 0.0;
    double slopeError = 0.0;
    double intercept = 0.0;
    double interceptError = 0.0;
    double correlation = 0.0;
    std::uint16_t valid = 0;  // the fit succeeded

    static constexpr std::size_t kStoredSize = 5 * 8 + 2;
};

// The stored form: the five doubles in member order, then the valid word.
void WriteLinearFit(std::ostream& out, const SLinearFit& fit);
// Reads the stored form; false (stream failed) on a short read.
bool ReadLinearFit(std::istream& in, SLinearFit& fit);
