#pragma once
// The DFT fit: the non-negative distribution of pore-wall area over pore size whose
// kernel isotherms add up to a measured isotherm (or to two, each with its own kernel),
// optionally smoothed, with the incremental and cumulative area and volume, the fitted
// isotherm and the goodness of fit. It runs in the constructor and reports failure only
// as a status.

#include <cstdint>

#include "calc/dft/DFTModelSpecBase.h"
#include "isotherm/numeric/NumVector.h"

struct SDFTCalcInput {
    CNumVector<double> pressures1;   // relative pressures, increasing
    CNumVector<double> quantities1;  // amounts adsorbed at them
    CDFTModelSpecBase model1;        // header of the chosen kernel, with its path
    CStr adsorptive1;
    double temperature1 = 0.0;       // K
    CNumVector<double> pressures2;   // the second isotherm of a dual fit
    CNumVector<double> quantities2;
    CDFTModelSpecBase model2;        // a valid header asks for a dual fit
    CStr adsorptive2;
    double temperature2 = 0.0;
    double lambda = 0.0;             // smoothing; 0 is none
    bool weighted = true;            // smoothing and roughness follow the logarithmic spacing
};

// The logarithmic step of entry i of v (1 for an empty vector or i past its end).
double DFTLogStep(const CNumVector<double>& v, unsigned i);

class CDFTCalc {
public:
    enum EStatus : std::int32_t {
        Fitted = 0,
        ModelMissing = 1,
        NotMapped = 4,  // an isotherm cannot be mapped, or the second kernel cannot be prepared
        WrongGas1 = 5,
        WrongTemperature1 = 6,
        WrongGas2 = 7,
        WrongTemperature2 = 8,
    };

    explicit CDFTCalc(const SDFTCalcInput& input);

    void GetPoreSizes(CNumVector<double>& out) const { out = m_poreSizes; }
    void GetIncrementalArea(CNumVector<double>& out) const { out = m_areaIncrements; }
    void GetIncrementalVolume(CNumVector<double>& out) const { out = m_volumeIncrements; }
    void GetCumulativeArea(CNumVector<double>& out) const { out = m_cumulativeArea; }
    void GetCumulativeVolume(CNumVector<double>& out) const { out = m_cumulativeVolume; }
    // Increments per width step, and per logarithmic step; empty below two sizes.
    void GetAreaDistribution(CNumVector<double>& out) const;
    void GetVolumeDistribution(CNumVector<double>& out) const;
    void GetLogAreaDistribution(CNumVector<double>& out) const;
    void GetLogVolumeDistribution(CNumVector<double>& out) const;
    double GetTotalVolume() const;
    double GetTotalArea() const;
    double GetFitDeviation() const;
    double GetResidual(unsigned i) const;
    // Limited to -9.9999 .. 9.9999; 0 where the measured value is 0.
    double GetRelativeResidual(unsigned i) const;

    double GetLambda() const { return m_lambda; }
    std::int32_t GetCategory() const { return m_category; }
    bool IsDual() const { return m_dual; }
    std::int32_t GetStatus() const { return m_status; }
    std::int32_t GetPointCount1() const { return m_points1; }
    std::int32_t GetFittedPointCount1() const { return m_fittedPoints1; }
    const CNumVector<double>& GetMeasuredPressures() const { return m_measuredPressures; }
    const CNumVector<double>& GetMeasuredQuantities() const { return m_measuredQuantities; }
    const CNumVector<double>& GetFitPressures() const { return m_fitPressures; }
    const CNumVector<double>& GetFitMeasured() const { return m_fitMeasured; }
    const CNumVector<double>& GetFitValues() const { return m_fitValues; }
    bool HasAreaAbove() const { return m_aboveRange; }
    double GetAreaAbove() const { return m_areaAbove; }
    bool HasVolumeBelow() const { return m_belowRange; }
    double GetVolumeBelow() const { return m_volumeBelow; }
    double GetRoughness() const { return m_roughness; }

private:
    void Calculate(const SDFTCalcInput& input);
    void Distribute(const class CDFTModel& kernel, const CNumVector<double>& x);
    void ComputeRoughness(const CNumVector<double>& x, bool weighted);
    void PerStep(const CNumVector<double>& values, bool logarithmic, CNumVector<double>& out) const;

    double m_lambda = 0.0;
    std::int32_t m_category = DFTCategoryPorosity;
    bool m_dual = false;
    std::int32_t m_status = Fitted;
    std::int32_t m_points1 = 0;
    std::int32_t m_fittedPoints1 = 0;
    CNumVector<double> m_measuredPressures;
    CNumVector<double> m_measuredQuantities;
    CNumVector<double> m_fitPressures;
    CNumVector<double> m_fitMeasured;
    CNumVector<double> m_fitValues;
    CNumVector<double> m_poreSizes;
    CNumVector<double> m_areaIncrements;
    CNumVector<double> m_volumeIncrements;
    CNumVector<double> m_cumulativeArea;
    CNumVector<double> m_cumulativeVolume;
    bool m_aboveRange = false;
    double m_areaAbove = 0.0;
    bool m_belowRange = false;
    double m_volumeBelow = 0.0;
    double m_roughness = 0.0;
};
