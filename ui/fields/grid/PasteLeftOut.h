#pragma once
// The parts of a paste a table took no text of (past its last column or row, on a cell
// that takes none), named for the user by where they stood in the pasted text.

#include <vector>

#include "core/text/Str.h"
#include "ui/fields/grid/VXGridSubEditor.h"

// "Left out of the paste: columns 2 to 3 of lines 1 to 4 (8 of its entries); ...", by the
// columns and lines the parts span; empty when there are none.
CStr PasteLeftOutText(const std::vector<const SPastedCell*>& left);
