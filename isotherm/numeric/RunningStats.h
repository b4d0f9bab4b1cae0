#pragma once
// Running statistics of a stream of readings (calibration, service tests and
// diagnostics) without keeping the readings.

class CRunningStats {
public:
    CRunningStats() { Reset(); }

    // No values: count and sums 0, minimum the largest double, maximum its negative.
    void Reset();
    void Add(double x);

    double GetCount() const { return m_count; }
    // sum / count; 0 without values.
    double Mean() const;
    // Population standard deviation; 0 without values.
    double StdDev() const;
    // StdDev / mean when there are values and the mean is positive, else 0.
    double RelativeStdDev() const;
    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }

private:
    double m_count = 0;
    double m_sum = 0;
    double m_sumOfSquares = 0;
    double m_min = 0;
    double m_max = 0;
};
