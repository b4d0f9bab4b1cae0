/*
 * Restores a gas's constants by copying them one by one from a newly built value.
 */
#include "isotherm/gas/GasPropertyData.h"

void SGasPropertyData::ResetConstants()
{
    // The member initialisers in the struct are the single source of the defaults; a constant
    // added there also needs a line below.
    const SGasPropertyData defaults;
    numberOfAtoms = defaults.numberOfAtoms;
    molecularWeight = defaults.molecularWeight;
    mfcFactor = defaults.mfcFactor;
    kalrez = defaults.kalrez;
    hardSphereDiameter = defaults.hardSphereDiameter;
    thermalConductivity = defaults.thermalConductivity;
    specificHeatCapacity = defaults.specificHeatCapacity;
    criticalTemperature = defaults.criticalTemperature;
    criticalPressure = defaults.criticalPressure;
    triplePointTemperature = defaults.triplePointTemperature;
    triplePointPressure = defaults.triplePointPressure;
}
