#pragma once
// SLinearModelRecord: the stored form of a model linear in its coefficients,
// y = sum of c[i] * x^p[i] (a straight line a + b*x has the powers 0 and 1).
// The calculation core computes with such models; report graphs store their fit
// lines in this form. Both use this record, so the form is written in one place.
//
// Stored form (little-endian): u8 version 1, u32 power count, u16 powers,
// u32 coefficient count, f64 coefficients.

#include <cstdint>
#include <iosfwd>
#include <vector>

struct SLinearModelRecord {
    static constexpr std::uint8_t kVersion = 1;
    // The largest count a stored vector may announce; anything above is corrupt.
    static constexpr std::uint32_t kMaxStoredCount = 10'000'000;

    std::vector<std::uint16_t> powers;
    std::vector<double> coefficients;  // one per power, in the same order

    // The line intercept + slope * x.
    static SLinearModelRecord StraightLine(double intercept, double slope);

    void Write(std::ostream& out) const;
    // Reads the version byte and the body. A version other than 1, a count above
    // kMaxStoredCount or a short stream fail the stream and change nothing.
    bool Read(std::istream& in);
    // The body after the version byte, all or nothing as Read.
    bool ReadBody(std::istream& in);
};
