#pragma once
// Whether an isotherm point lies inside a range of pressures, at the precision the points
// are stored in. The analyser reads pressures and p° in single precision, so a point it
// took at a bound comes out a unit or so of the last single-precision place to either
// side of it (the 0.30 of a p° near 750 mmHg reads 0.300000013 or 0.299999988). A value
// within one single-precision unit of a bound, relative to the bound, is on that bound;
// both bounds are inside (a lower bound above the upper one holds nothing). Every
// selection of points by a relative or absolute pressure range goes through here, so a
// point at a bound counts the same in every report, export and SPC value.

bool IsWithinAtStoredPrecision(double value, double lower, double upper);
