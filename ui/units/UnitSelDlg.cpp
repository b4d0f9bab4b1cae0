#include "ui/units/UnitSelDlg.h"

#include <memory>

#include "core/units/BaseUnits.h"
#include "core/units/BaseUnitsNotify.h"
#include "core/units/UnitsDialogRows.h"
#include "ui/fields/choice/VXRadioField.h"

namespace {

unsigned int DialogIdOf(const CBaseUnits& units) {
    return static_cast<unsigned int>(units.GetDialogId() != 0 ? units.GetDialogId() : kUnitsDialogId);
}

}  // namespace

CUnitSelDlg::CUnitSelDlg(QWidget* parent, CBaseUnits& units)
    : CMessageFormDlg(parent, DialogIdOf(units)), m_units(units), m_state(units) {
    for (std::size_t i = 0; i < m_state.GetRowCount(); ++i) {
        const SUnitsDialogRow& row = m_state.GetRow(i).row;
        m_openingChoices.push_back(units.GetActiveChoice(*row.type));
        const int first = row.firstControlId;
        auto field = std::make_unique<CVXRadioField>(first, first + row.count - 1, &m_state.Selected(i));
        field->AddClickHandler(this, &CUnitSelDlg::OnUnitClicked, first, first);
        // Null when another field of the dialog holds the id; the row then has no group.
        m_rowFields.push_back(AddField(std::move(field)));
    }
}

int CUnitSelDlg::OnUnitClicked(zEvent*) {
    m_state.OnClick();
    return 1;
}

bool CUnitSelDlg::CanCloseOnOK() {
    if (!CMessageFormDlg::CanCloseOnOK()) return false;
    m_state.OnClick();
    return true;
}

bool CUnitSelDlg::CanCancel() {
    // Each type goes back to its exact opening choice, not to the button standing for it:
    // a unit the dialog offers no button for survives opening and cancelling the dialog.
    for (std::size_t i = 0; i < m_state.GetRowCount(); ++i) {
        const CUnitSelState::Row& row = m_state.GetRow(i);
        const std::uint16_t opening = m_openingChoices[i];
        m_units.SetActiveChoice(*row.row.type,
                                opening != kNoUnitsChoice ? opening : row.row.choices[row.atOpening]);
    }
    CBaseUnitsNotify::NotifyUnitsChanged();
    return true;
}
