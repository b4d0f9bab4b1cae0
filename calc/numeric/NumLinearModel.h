#pragma once
// A model linear in its coefficients: y = sum of c[i] * x^p[i] with chosen
// non-negative integer powers. A straight line a + b*x has the powers 0 and 1.
// Graph curves keep their fit lines in this form inside report files; the
// stored form is SLinearModelRecord's, which the report model reads and writes
// without the calculation core.

#include <cstdint>
#include <iosfwd>

#include "core/numeric/LinearModelRecord.h"
#include "isotherm/numeric/NumVector.h"

class CNumLinearModel {
public:
    static constexpr std::uint8_t StoredVersion = SLinearModelRecord::kVersion;

    CNumLinearModel() = default;
    // The line a + b*x.
    CNumLinearModel(double a, double b);
    // The polynomial c[0] + c[1]*x + ... + c[n-1]*x^(n-1).
    explicit CNumLinearModel(const CNumVector<double>& coefficients);
    // Terms with the given powers; the counts may differ only in a model read
    // from a damaged file, where the extra entries are carried but not used.
    CNumLinearModel(const CNumVector<std::uint16_t>& powers, const CNumVector<double>& coefficients);
    // The model of a stored record (a report graph's fit line, for instance).
    explicit CNumLinearModel(const SLinearModelRecord& record);
    virtual ~CNumLinearModel() = default;

    CNumLinearModel(const CNumLinearModel&) = default;
    CNumLinearModel& operator=(const CNumLinearModel&) = default;

    virtual double Evaluate(double x) const;
    // dy/dx of the model itself.
    double Derivative(double x) const;
    // The coefficient of the first term with that power; 0 when there is none.
    double GetCoefficient(unsigned power) const;
    // The largest power; 0 for an empty model.
    unsigned GetDegree() const;

    // Terms that take part in evaluation.
    unsigned GetTermCount() const;
    const CNumVector<std::uint16_t>& GetPowers() const { return m_powers; }
    const CNumVector<double>& GetCoefficients() const { return m_coefficients; }
    SLinearModelRecord ToRecord() const;

    // Reads the stored form; a version other than 1, a count above the vector
    // limit or a short stream fail the stream and leave the model unchanged.
    virtual bool Read(std::istream& in);
    virtual void Write(std::ostream& out) const;

protected:
    // The body after the version byte (both counted vectors), all or nothing.
    bool ReadBody(std::istream& in);

private:
    CNumVector<std::uint16_t> m_powers;
    CNumVector<double> m_coefficients;
};
