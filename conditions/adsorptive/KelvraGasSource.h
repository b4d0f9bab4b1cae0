#pragma once
// The adsorptive side of a high-pressure import reads the gas through
// CHighPressureGasSource; this adapter answers it from a loaded CKelvraSample.

#include "conditions/adsorptive/HighPressureGasSource.h"

class CKelvraSample;

class CKelvraGasSource : public CHighPressureGasSource {
public:
    // The importer must outlive the adapter.
    explicit CKelvraGasSource(const CKelvraSample& importer) : m_importer(importer) {}

    CStr GetAdsorptiveName() const override;
    double GetMolecularWeight() const override;
    // The parameter record's switch byte.
    int GetRealGasFlag() const override;

private:
    const CKelvraSample& m_importer;
};
