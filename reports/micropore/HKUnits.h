#pragma once
// The pore-width units of the Horvath-Kawazoe pages: widths are shown in the user's
// small-length unit, dV/dw per that unit. Both are plain factors, taken once per page.

#include "core/text/Str.h"

namespace NHKUnits {

// The label of the user's small-length unit.
CStr WidthLabel();
// A width of 1 Å, and a value per Å of 1, in the user's units.
double WidthScale();
double PerWidthScale();
// The format filled with the width label.
CStr WithWidthLabel(unsigned int formatId);

}  // namespace NHKUnits
