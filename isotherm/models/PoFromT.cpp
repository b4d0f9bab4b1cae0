/*
 * Looks Po up once, at construction, from the entered bath temperature. A refused lookup leaves Po
 * at 0, and the one value answers for every time.
 */
#include "isotherm/models/PoFromT.h"

#include "isotherm/models/PoLookups.h"

CPoFromT::CPoFromT(double analysisTemperature, const CGasCompressibilityBase& gas, double ambientTemperature)
    : CPoAndT(ambientTemperature, analysisTemperature), m_po(NPoLookup::PsatAtTemperature(gas, analysisTemperature))
{
}

CPoFromT::CPoFromT(double analysisTemperature, const CPsatVsT& fit, double ambientTemperature)
    : CPoAndT(ambientTemperature, analysisTemperature), m_po(NPoLookup::PsatAtTemperature(fit, analysisTemperature))
{
}
