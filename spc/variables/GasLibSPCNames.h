#pragma once
// Where the names and formatters of the gas-adsorption SPC variables come from.

#include "core/quantities/Formatter.h"
#include "spc/variables/SPCVariable.h"

// The program option that switches the free-space variables (ids 134, 135) to their
// other names.
inline constexpr int kSPCFreeSpaceNamesOption = 7180;

// The string id of a name form of a gas-adsorption id, with the free-space option
// applied as given; 0 for ids without a string (outside 100 to 156, and the user
// value ids 143 to 145).
unsigned int GasLibSPCNameStringId(int id, ESPCNameForm form, bool freeSpaceOption);

// The display formatter of a gas-adsorption id; the empty variable's formatter for
// any other id.
TFormatter<double>& GasLibSPCFormatter(int id);

// Pore-width ids: their names take the pore dimension and then the units.
bool IsGasLibSPCPoreWidthId(int id);
// User value ids (143 to 145): their names are the user value rows' names; row 1 to 3.
int GasLibSPCUserValueRow(int id);
// The active label of the pore dimension (width, diameter or radius) in lower case, as
// the pore-width names show it.
CStr GasLibSPCPoreDimension();
