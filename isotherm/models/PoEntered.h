#pragma once
// CEnteredPo: a run whose Po was entered; the analysis temperature is entered too,
// or found where the analysis gas saturates at that Po.

#include "isotherm/models/PoAndT.h"

class CGasCompressibilityBase;
class CPsatVsT;

class CEnteredPo : public CPoAndT {
public:
    CEnteredPo(double po, double analysisTemperature, double ambientTemperature);
    // Saturation or sublimation temperature of the gas at Po; 0 when it refuses.
    CEnteredPo(double po, const CGasCompressibilityBase& gas, double ambientTemperature);
    CEnteredPo(double po, const CPsatVsT& fit, double ambientTemperature);

    double GetPoAtTime(std::uint32_t) const override { return m_po; }
    double GetPo() const override { return m_po; }

private:
    double m_po;
};
