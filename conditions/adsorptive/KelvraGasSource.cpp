/*
 * Passes each question about the gas on to the loaded importer when asked, keeping no copy of the
 * answers.
 */
#include "conditions/adsorptive/KelvraGasSource.h"

#include "sample/highpressure/KelvraSample.h"

CStr CKelvraGasSource::GetAdsorptiveName() const
{
    return m_importer.GetParameters().adsorptiveName;
}

double CKelvraGasSource::GetMolecularWeight() const
{
    return m_importer.GetMolecularWeight();
}

int CKelvraGasSource::GetRealGasFlag() const
{
    // Any set switch is reported as 1.
    return m_importer.GetParameters().flag ? 1 : 0;
}
