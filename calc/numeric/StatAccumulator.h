#pragma once
// Running sums of x, x^2, y, y^2 and x*y with the straight-line regression of
// y on x (with an intercept or through the origin), its variances and the
// correlation coefficient. Every result whose formula would divide by zero is 0.
//
// The engines' line fit: construct with model 0, ScaleToResidualVariance,
// then Slope, sqrt(SlopeVariance), Intercept, sqrt(InterceptVariance),
// Correlation.

#include <cstdint>

class CStatAccumulator {
public:
    enum EModel : std::int32_t { LineWithIntercept = 0, LineThroughOrigin = 1 };

    explicit CStatAccumulator(int model = LineWithIntercept) { Reset(model); }
    // Clears, then adds the n pairs x[i], y[i].
    CStatAccumulator(unsigned n, const double* x, const double* y, int model = LineWithIntercept);

    // Clears count, weight and sums; a model other than 1 is taken as 0.
    void Reset(int model = LineWithIntercept);
    void Add(double x, double y);
    void Add(unsigned n, const double* x, const double* y);

    double Slope() const;
    double Intercept() const;
    // Intercept of the regression of x on y.
    double InverseIntercept() const;
    double SlopeVariance() const;
    double InterceptVariance() const;
    // Root mean squared residual of the fitted line.
    double ResidualDeviation() const;
    double Covariance() const;
    // Pearson's r; the same whatever the model.
    double Correlation() const;
    // Divides the weight and the sums by the residual variance per degree of
    // freedom, so that the two variances become the squared standard errors.
    // Only with more than two points. When those points lie exactly on the
    // line the sums stay as they are and both variances are 0 from then on
    // (until the next Add or Reset): an exact fit has no error.
    void ScaleToResidualVariance();

    int GetModel() const { return m_model; }
    std::int32_t GetCount() const { return m_count; }
    double GetWeight() const { return m_n; }
    double GetSumX() const { return m_sumX; }
    double GetSumXX() const { return m_sumXX; }
    double GetSumY() const { return m_sumY; }
    double GetSumYY() const { return m_sumYY; }
    double GetSumXY() const { return m_sumXY; }

private:
    // N * sum x^2 - (sum x)^2, the common denominator of the intercept model.
    double Denominator() const;
    // Exactly two unscaled points: a line through them has no error estimate.
    bool IsTwoPointFit() const;

    std::int32_t m_count = 0;
    double m_n = 0;
    double m_sumX = 0;
    double m_sumXX = 0;
    double m_sumY = 0;
    double m_sumYY = 0;
    double m_sumXY = 0;
    std::int32_t m_model = LineWithIntercept;
    bool m_exactFit = false;  // scaled with a residual of 0
};
