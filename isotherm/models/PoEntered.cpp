/*
 * Builds a run with one fixed Po that answers for every time. The gas or fit is used only during
 * construction to find the temperature, and no reference to it is kept.
 */
#include "isotherm/models/PoEntered.h"

#include "isotherm/models/PoLookups.h"

CEnteredPo::CEnteredPo(double po, double analysisTemperature, double ambientTemperature)
    : CPoAndT(ambientTemperature, analysisTemperature), m_po(po)
{
}

CEnteredPo::CEnteredPo(double po, const CGasCompressibilityBase& gas, double ambientTemperature)
    : CPoAndT(ambientTemperature, NPoLookup::TemperatureAtPsat(gas, po)), m_po(po)
{
}

CEnteredPo::CEnteredPo(double po, const CPsatVsT& fit, double ambientTemperature)
    : CPoAndT(ambientTemperature, NPoLookup::TemperatureAtPsat(fit, po)), m_po(po)
{
}
