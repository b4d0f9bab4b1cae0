#pragma once
// CPoFromT: a run whose bath temperature was entered; Po is the analysis gas's
// saturation pressure at that temperature.

#include "isotherm/models/PoAndT.h"

class CGasCompressibilityBase;
class CPsatVsT;

class CPoFromT : public CPoAndT {
public:
    // The saturation pressure, or below the triple point the sublimation pressure;
    // 0 when the gas refuses both.
    CPoFromT(double analysisTemperature, const CGasCompressibilityBase& gas, double ambientTemperature);
    CPoFromT(double analysisTemperature, const CPsatVsT& fit, double ambientTemperature);

    double GetPoAtTime(std::uint32_t) const override { return m_po; }
    double GetPo() const override { return m_po; }

private:
    double m_po;
};
