#pragma once
// CUnitSelState: what the unit selection dialog does, without the window. For
// each row of CBaseUnits it keeps three button indices: the selected one (bound
// to the row's radio buttons), the one applied last and the one at opening.
// A click applies at once; cancelling puts back the choices of the opening.

#include <cstdint>
#include <vector>

#include "core/units/BaseUnits.h"

class CUnitSelState {
public:
    struct Row {
        SUnitsDialogRow row;
        std::uint16_t selected = 0;
        std::uint16_t applied = 0;
        std::uint16_t atOpening = 0;
        // The type's exact choice at opening, which Cancel restores: a unit with no
        // button in the row (loaded from the settings file) must survive a Cancel.
        std::uint16_t choiceAtOpening = 0;
    };

    // Each row starts at the button of its type's active choice (0 when that
    // choice is not among the row's).
    explicit CUnitSelState(CBaseUnits& units);

    std::size_t GetRowCount() const { return m_rows.size(); }
    const Row& GetRow(std::size_t index) const { return m_rows[index]; }
    // The index a row's radio field is bound to.
    std::uint16_t& Selected(std::size_t index) { return m_rows[index].selected; }
    // Selects a button of a row by its control id; false when no row has it.
    bool SelectControl(int controlId);

    // After every click: each row whose selection differs from the applied one
    // sets its choice; observers are told once (OnUnitsChanged) when any did.
    // True when a choice was set.
    bool OnClick();
    // The dialog is cancelled: every row's exact opening choice is set again, then
    // observers are told once. The dialog may close.
    void OnCancel();

private:
    CBaseUnits& m_units;
    std::vector<Row> m_rows;
};
