/*
 * Translates between list indexes, which the combo boxes edit, and variables, which the reports
 * own.
 */
#include "spc/gui/SPCVariablePicker.h"

#include "spc/variables/SPCVarList.h"
#include "spc/variables/SPCVariable.h"

SPCVariableCombo* MakeSPCVariableCombo(int controlId, std::int32_t* index, const CBaseSPCVarList& list)
{
    auto* combo = new SPCVariableCombo(controlId, index);
    for (const CStr& name : list.GetListNames())
        combo->AddItem(name);
    combo->SetCommitOnSelect(true);
    return combo;
}

std::int32_t LastMatchingIndex(const CBaseSPCVarList& list, const CBaseSPCVariable& variable)
{
    // Index 0 is also the result when nothing matches, so a caller cannot tell that from a match
    // at entry 0 alone.
    std::int32_t found = 0;
    for (std::uint16_t i = 0; i < list.GetCount(); ++i) {
        const CBaseSPCVariable* entry = list.GetAt(i);
        if (entry && entry->Matches(variable))
            found = i;
    }
    return found;
}

std::unique_ptr<CBaseSPCVariable> VariableAt(const CBaseSPCVarList& list, std::int32_t index)
{
    // The range is tested before the cast, since 65536 would otherwise wrap to entry 0.
    const CBaseSPCVariable* entry =
        index >= 0 && index <= 0xFFFF ? list.GetAt(static_cast<std::uint16_t>(index)) : nullptr;
    return entry ? entry->Clone() : list.NewVariable();
}
