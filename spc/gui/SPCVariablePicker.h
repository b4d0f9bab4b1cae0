#pragma once
// The variable pickers of the SPC report editors: a combo box over the report's
// variable list, the entry a stored variable stands for, and the variable an entry gives.

#include <cstdint>
#include <memory>

#include "ui/fields/lists/VXComboBoxTypedField.h"

class CBaseSPCVarList;
class CBaseSPCVariable;

using SPCVariableCombo = CVXComboBoxTypedField<std::int32_t>;

// A combo box bound to the index, one entry per list variable in list order; a new
// selection is committed at once.
SPCVariableCombo* MakeSPCVariableCombo(int controlId, std::int32_t* index, const CBaseSPCVarList& list);
// The last list index whose variable matches the variable; 0 when none does.
std::int32_t LastMatchingIndex(const CBaseSPCVarList& list, const CBaseSPCVariable& variable);
// A clone of the entry at the index; the empty variable past the end of the list.
std::unique_ptr<CBaseSPCVariable> VariableAt(const CBaseSPCVarList& list, std::int32_t index);
