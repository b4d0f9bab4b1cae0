/*
 * Copies the dialog rows at construction and turns control ids into selections, and selections
 * into SetActiveChoice calls. SelectControl only records a button; OnClick applies it. The
 * CBaseUnits passed in must outlive this object.
 */
#include "core/units/UnitSelState.h"

#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"

namespace {

std::uint16_t ButtonOf(const SUnitsDialogRow& row, std::uint16_t choice)
{
    for (std::uint16_t i = 0; i < row.count && i < 8; ++i) {
        if (row.choices[i] == choice)
            return i;
    }
    // Button 0 also stands for a choice without a button.
    return 0;
}

}  // namespace

CUnitSelState::CUnitSelState(CBaseUnits& units) : m_units(units)
{
    for (const SUnitsDialogRow& row : units.GetDialogRows()) {
        const std::uint16_t choice = units.GetActiveChoice(*row.type);
        const std::uint16_t current = ButtonOf(row, choice);
        m_rows.push_back({row, current, current, current, choice});
    }
}

bool CUnitSelState::SelectControl(int controlId)
{
    for (Row& r : m_rows) {
        const int offset = controlId - r.row.firstControlId;
        if (offset >= 0 && offset < r.row.count) {
            r.selected = static_cast<std::uint16_t>(offset);
            return true;
        }
    }
    return false;
}

bool CUnitSelState::OnClick()
{
    bool changed = false;
    for (Row& r : m_rows) {
        // Such a choice therefore survives until another button is picked, since selected and
        // applied both start at 0.
        if (r.selected == r.applied || r.selected >= r.row.count)
            continue;
        m_units.SetActiveChoice(*r.row.type, r.row.choices[r.selected]);
        r.applied = r.selected;
        changed = true;
    }
    if (changed)
        CBaseUnitsNotify::NotifyUnitsChanged();
    return changed;
}

void CUnitSelState::OnCancel()
{
    for (Row& r : m_rows) {
        // Set for each row, changed or not, so followers are overwritten with their leader's
        // choice too.
        m_units.SetActiveChoice(*r.row.type, r.choiceAtOpening);
        r.selected = r.applied = r.atOpening;
    }
    CBaseUnitsNotify::NotifyUnitsChanged();
}
