#pragma once
// The contents of a gas property table: its constants, the pressure and
// temperature axes, the per-temperature properties and the grid of Z. Kept as
// one value so that a file or a stored section is read into a fresh copy and
// taken over only when it was read whole.

#include "isotherm/numeric/NumMatrix.h"
#include "isotherm/numeric/NumVector.h"

struct SGasPropertyData {
    int numberOfAtoms = 1;
    double molecularWeight = 0;
    double mfcFactor = 1.0;            // mass-flow-controller factor
    int kalrez = 0;                    // 0 or 1
    double hardSphereDiameter = 0;
    double thermalConductivity = 0;
    double specificHeatCapacity = 1.0;
    double criticalTemperature = 0;
    double criticalPressure = 0;
    double triplePointTemperature = 0;
    double triplePointPressure = 0;

    CNumVector<double> pressures;      // mmHg, strictly increasing, pressures[0] = 0
    CNumVector<double> temperatures;   // K, strictly increasing
    CNumVector<double> psat;           // one per temperature
    CNumVector<double> psub;           // one per temperature
    CNumVector<double> gamma;          // one per temperature
    CNumVector<double> vliquid;        // cm3/mol, one per temperature
    CNumMatrix<double> z;              // row per pressure, column per temperature; <= 0: no value

    // The constants back to their defaults; axes, vectors and grid untouched.
    void ResetConstants();
};
