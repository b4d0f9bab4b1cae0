/*
 * Evaluates a fitted model between two bounds and a straight line beyond either of them. The lines
 * are derived from the model, the modes and the bounds, so the setters and Read end by recomputing
 * them, and Evaluate only picks the piece that applies.
 */
#include "calc/numeric/NumLeastSquares.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

CNumLeastSquares::CNumLeastSquares(const CNumLinearModel& model)
    : CNumLinearModel(model)
{
}

double CNumLeastSquares::Evaluate(double x) const
{
    // The bounds belong to the end lines, and the lower end is tested first, so it wins if the two
    // ranges overlap.
    if (m_lowerMode != None && x <= m_lowerBound)
        return m_lowerLine.slope * x + m_lowerLine.intercept;
    if (m_upperMode != None && x >= m_upperBound)
        return m_upperLine.slope * x + m_upperLine.intercept;
    return CNumLinearModel::Evaluate(x);
}

void CNumLeastSquares::SetLowerEnd(std::uint16_t mode, double bound)
{
    m_lowerMode = mode;
    m_lowerBound = bound;
    UpdateEndLines();
}

void CNumLeastSquares::SetUpperEnd(std::uint16_t mode, double bound)
{
    m_upperMode = mode;
    m_upperBound = bound;
    UpdateEndLines();
}

// The line passes through the model's point at the bound. For 1 + x^2 at bound 2, Tangent gives
// slope 4 and intercept 5 - 2 * 4 = -3; Constant gives slope 0 and intercept 5.
CNumLeastSquares::SLine CNumLeastSquares::EndLine(std::uint16_t mode, double bound) const
{
    SLine line;
    line.slope = mode == Tangent ? Derivative(bound) : 0.0;
    // The qualified call reads the model itself; the virtual Evaluate would answer at the bound
    // with the end line being computed.
    line.intercept = CNumLinearModel::Evaluate(bound) - bound * line.slope;
    return line;
}

void CNumLeastSquares::UpdateEndLines()
{
    if (m_lowerMode != None)
        m_lowerLine = EndLine(m_lowerMode, m_lowerBound);
    if (m_upperMode != None)
        m_upperLine = EndLine(m_upperMode, m_upperBound);
}

bool CNumLeastSquares::Read(std::istream& in)
{
    bool ok = false;
    std::uint8_t version = 0;
    if (ReadLE(in, version)) {
        if (version == CNumLinearModel::StoredVersion) {
            // A plain model: no continuation at either end.
            CNumLeastSquares plain;
            // The version byte is already consumed, so only the body is left to read.
            if (plain.ReadBody(in)) {
                *this = plain;
                ok = true;
            }
        } else if (version == StoredVersion) {
            CNumLinearModel model;
            std::uint16_t lowerMode = 0;
            std::uint16_t upperMode = 0;
            double lowerBound = 0;
            double upperBound = 0;
            // Everything goes into locals first, so a stream that ends midway changes no member.
            if (model.Read(in) && ReadLE(in, lowerMode) && ReadLE(in, lowerBound)
                && ReadLE(in, upperMode) && ReadLE(in, upperBound)) {
                *this = CNumLeastSquares(model);
                m_lowerMode = lowerMode;
                m_lowerBound = lowerBound;
                m_upperMode = upperMode;
                m_upperBound = upperBound;
                ok = true;
            }
        } else {
            in.setstate(std::ios::failbit);
        }
    }
    UpdateEndLines();
    return ok;
}

void CNumLeastSquares::Write(std::ostream& out) const
{
    WriteLE(out, StoredVersion);
    CNumLinearModel::Write(out);
    WriteLE(out, m_lowerMode);
    WriteLE(out, m_lowerBound);
    WriteLE(out, m_upperMode);
    WriteLE(out, m_upperBound);
}
