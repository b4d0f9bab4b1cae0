#pragma once
// The formatters of SPC values that no quantity type covers: constants, correlation
// coefficients, micropore areas and volumes, user values, and the formatter of the
// empty variable (and of any id nobody knows). Each is a function-local static;
// BuildSPCFormatters makes them all at start-up.

#include "core/quantities/Formatter.h"

TFormatter<double>& SPCConstantFormatter();
TFormatter<double>& SPCCorrelationFormatter();
TFormatter<double>& SPCMicroporeAreaFormatter();
TFormatter<double>& SPCMicroporeVolumeFormatter();
TFormatter<double>& SPCUserValueFormatter();
TFormatter<double>& EmptySPCVariableFormatter();

void BuildSPCFormatters();
