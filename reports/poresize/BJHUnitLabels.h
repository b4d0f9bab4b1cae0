#pragma once
// The unit labels and conversions the BJH and Dollimore-Heal listings and pages share:
// pore sizes are shown in the small-length unit as a diameter, radius or width.

#include "core/text/Str.h"

class CUnitsTypeList;

namespace NBJHUnits {

// The pore-dimension label (form 0 its name, form 1 its short form).
CStr PoreLabel(bool secondForm);
// The small-length unit's label.
CStr LengthLabel(bool secondForm);
// The label of a single unit type.
CStr UnitLabel(const CUnitsTypeList& units, bool secondForm);
// A pore size (Å) in the user's length unit and pore dimension.
double PoreToDisplay(double value);
// A small length (Å) in the user's length unit.
double LengthToDisplay(double value);
// A per-pore-size value (per Å) in the user's units.
double PerPoreToDisplay(double value);
// The format filled with one or two texts.
CStr Filled(unsigned int formatId, const CStr& first);
CStr Filled(unsigned int formatId, const CStr& first, const CStr& second);

}  // namespace NBJHUnits
