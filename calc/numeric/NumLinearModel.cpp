/*
 * Evaluates, differentiates and stores a sum of power terms kept in two parallel vectors, entry i
 * of each forming term i. The sums and lookups walk the terms in stored order, so the powers need
 * not be sorted. Reading and writing pass through an SLinearModelRecord, and the model is replaced
 * only after the record reports success.
 */
#include "calc/numeric/NumLinearModel.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>
#include <utility>

#include "isotherm/numeric/NumVectorOfValues.h"

CNumLinearModel::CNumLinearModel(double a, double b)
    : m_powers(2), m_coefficients(2)
{
    m_powers[0] = 0;
    m_powers[1] = 1;
    m_coefficients[0] = a;
    m_coefficients[1] = b;
}

CNumLinearModel::CNumLinearModel(const CNumVector<double>& coefficients)
    : m_powers(coefficients.GetCount()), m_coefficients(coefficients)
{
    for (unsigned i = 0; i < m_powers.GetCount(); ++i)
        m_powers[i] = static_cast<std::uint16_t>(i);
}

CNumLinearModel::CNumLinearModel(const CNumVector<std::uint16_t>& powers,
                                 const CNumVector<double>& coefficients)
    : m_powers(powers), m_coefficients(coefficients)
{
}

CNumLinearModel::CNumLinearModel(const SLinearModelRecord& record)
    : m_powers(ToNumVector(record.powers)), m_coefficients(ToNumVector(record.coefficients))
{
}

SLinearModelRecord CNumLinearModel::ToRecord() const
{
    // Both vectors are copied at their full lengths, so unequal counts survive a round trip.
    return SLinearModelRecord{{m_powers.begin(), m_powers.end()}, {m_coefficients.begin(), m_coefficients.end()}};
}

unsigned CNumLinearModel::GetTermCount() const
{
    // A damaged file may pair unequal counts; never index past either vector.
    return std::min(m_powers.GetCount(), m_coefficients.GetCount());
}

// For 2 + 3x + 4x^2 at x = 5 the terms are 2, 15 and 100, and the sum is 117.
double CNumLinearModel::Evaluate(double x) const
{
    double sum = 0;
    for (unsigned i = 0, n = GetTermCount(); i < n; ++i) {
        const unsigned p = m_powers[i];
        // A constant term must not depend on x (0^0, inf^0).
        sum += p == 0 ? m_coefficients[i] : m_coefficients[i] * std::pow(x, p);
    }
    return sum;
}

double CNumLinearModel::Derivative(double x) const
{
    double sum = 0;
    for (unsigned i = 0, n = GetTermCount(); i < n; ++i) {
        const unsigned p = m_powers[i];
        // A constant term matches neither branch and adds nothing, which also keeps the unsigned p
        // - 1 from wrapping. For 2 + 3x + 4x^2 at x = 5 the result is 3 + 2 * 4 * 5 = 43.
        if (p == 1)
            sum += m_coefficients[i];
        else if (p > 1)
            sum += p * m_coefficients[i] * std::pow(x, p - 1);
    }
    return sum;
}

double CNumLinearModel::GetCoefficient(unsigned power) const
{
    // If a power occurs twice, this gives the first coefficient alone, while Evaluate adds both
    // terms.
    for (unsigned i = 0, n = GetTermCount(); i < n; ++i)
        if (m_powers[i] == power)
            return m_coefficients[i];
    return 0;
}

unsigned CNumLinearModel::GetDegree() const
{
    unsigned degree = 0;
    for (unsigned i = 0, n = GetTermCount(); i < n; ++i)
        degree = std::max<unsigned>(degree, m_powers[i]);
    return degree;
}

bool CNumLinearModel::Read(std::istream& in)
{
    SLinearModelRecord record;
    if (!record.Read(in))
        return false;
    *this = CNumLinearModel(record);
    return true;
}

// For a caller that has already taken the version byte off the stream, as CNumLeastSquares::Read
// does to choose between its two forms.
bool CNumLinearModel::ReadBody(std::istream& in)
{
    SLinearModelRecord record;
    if (!record.ReadBody(in))
        return false;
    *this = CNumLinearModel(record);
    return true;
}

void CNumLinearModel::Write(std::ostream& out) const
{
    ToRecord().Write(out);
}
