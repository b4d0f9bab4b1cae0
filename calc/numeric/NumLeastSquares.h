#pragma once
// A fit line as graph curves carry it: a CNumLinearModel that may be continued
// beyond a lower and an upper bound of x by a straight line, either the
// model's value there (constant) or its tangent there.
//
// Stored form (little-endian): u8 version 2, the model's own stored form
// (beginning with its version 1), u16 lower mode, f64 lower bound, u16 upper
// mode, f64 upper bound. A plain stored model (version 1) reads as a fit line
// without continuation.

#include <cstdint>
#include <iosfwd>

#include "calc/numeric/NumLinearModel.h"

class CNumLeastSquares : public CNumLinearModel {
public:
    static constexpr std::uint8_t StoredVersion = 2;

    // How the curve goes on beyond a bound. Any stored value other than None
    // continues the curve; only Tangent follows the slope.
    enum EEndMode : std::uint16_t { None = 0, Constant = 1, Tangent = 2 };

    CNumLeastSquares() = default;
    explicit CNumLeastSquares(const CNumLinearModel& model);

    double Evaluate(double x) const override;

    // Set an end's continuation; the end lines follow at once.
    void SetLowerEnd(std::uint16_t mode, double bound);
    void SetUpperEnd(std::uint16_t mode, double bound);
    std::uint16_t GetLowerMode() const { return m_lowerMode; }
    std::uint16_t GetUpperMode() const { return m_upperMode; }
    double GetLowerBound() const { return m_lowerBound; }
    double GetUpperBound() const { return m_upperBound; }

    // Recomputes the continuation lines of the ends whose mode is not None.
    void UpdateEndLines();

    // Versions 1 and 2; anything else, or a short stream, fails the stream and
    // leaves the fit line unchanged. The end lines are recomputed either way.
    bool Read(std::istream& in) override;
    void Write(std::ostream& out) const override;

private:
    struct SLine {
        double slope = 0;
        double intercept = 0;
    };
    SLine EndLine(std::uint16_t mode, double bound) const;

    std::uint16_t m_lowerMode = None;
    double m_lowerBound = 0;
    std::uint16_t m_upperMode = None;
    double m_upperBound = 0;
    SLine m_lowerLine;  // derived, not stored
    SLine m_upperLine;  // derived, not stored
};
