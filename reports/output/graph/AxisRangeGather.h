#pragma once
// The data range an axis scales to, gathered from what is drawn on it: it starts at 0 to 1
// on a linear axis and 1 to 1 on a logarithmic one; the first contribution replaces that,
// later ones widen it. A contribution that is not a finite range (from > to, or an end that
// is not a finite number, as from a column without numbers) is left out.

class CAxisRangeGather {
public:
    explicit CAxisRangeGather(bool linear) : m_from(linear ? 0.0 : 1.0), m_to(1.0) {}

    // Returns whether the contribution was taken.
    bool Add(double from, double to);

    bool HasContribution() const { return m_contributed; }
    double From() const { return m_from; }
    double To() const { return m_to; }

private:
    double m_from;
    double m_to;
    bool m_contributed = false;
};
