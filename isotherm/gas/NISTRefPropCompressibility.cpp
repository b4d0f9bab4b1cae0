/*
 * Answers an adsorptive's property questions by passing them to a REFPROP binding under a fluid
 * name resolved once at construction. The critical constants fetched then also act as limits, so a
 * saturation request beyond them is refused before the binding is called.
 */
#include "isotherm/gas/NISTRefPropCompressibility.h"

#include "isotherm/gas/NISTRefProp.h"

CNISTRefPropCompressibility::CNISTRefPropCompressibility(const CStr& adsorptiveName)
    : CNISTRefPropCompressibility(adsorptiveName, CNISTRefProp::Instance())
{
}

CNISTRefPropCompressibility::CNISTRefPropCompressibility(const CStr& adsorptiveName, CNISTRefProp& refProp)
    : m_refProp(refProp), m_fluidName(refProp.FindFluidFile(adsorptiveName))
{
    // The name is empty when no fluid matched; the constants then come from whatever the binding
    // reports for that name.
    m_refProp.GetFluidInfo(m_fluidName, m_molecularWeight, m_triplePointTemperature, m_criticalTemperature,
                           m_criticalPressure);
}

double CNISTRefPropCompressibility::Compressibility(double p, double t) const
{
    return m_refProp.Compressibility(m_fluidName, p, t);
}

bool CNISTRefPropCompressibility::SaturationPressure(double& pressure, double t, bool sublimation) const
{
    // Written as !(t > 0) so that NaN is refused too. A critical temperature of 0 refuses every t.
    if (t > m_criticalTemperature || !(t > 0))
        return false;
    double droppedVolume = 0.0;
    return m_refProp.SaturationAtTemperature(m_fluidName, t, pressure, droppedVolume, sublimation);
}

bool CNISTRefPropCompressibility::SaturationTemperature(double& temperature, double p, bool sublimation) const
{
    if (p > m_criticalPressure || !(p > 0))
        return false;
    return m_refProp.SaturationAtPressure(m_fluidName, temperature, p, sublimation);
}

double CNISTRefPropCompressibility::LiquidMolarVolume(double t) const
{
    double droppedPressure = 0.0;
    double volume = 0.0;
    // The volume belongs to the saturated liquid at t, hence the vapour-pressure line and not
    // sublimation.
    if (!m_refProp.SaturationAtTemperature(m_fluidName, t, droppedPressure, volume, false))
        return 0.0;
    return volume;
}
