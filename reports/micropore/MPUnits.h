#pragma once
// The display units of the MP results: thicknesses and hydraulic radii in the active
// length unit, distributions per that unit.

class CUnitsTypeList;

namespace NMPUnits {

const CUnitsTypeList& LengthUnits();
// Å into the active length unit.
double LengthToDisplay(double value);
// Per Å into per the active length unit.
double PerLengthToDisplay(double value);
// The distributions into the active units of their compound units.
double VolumeDistributionToDisplay(double value);
double AreaDistributionToDisplay(double value);

}  // namespace NMPUnits
