#pragma once
// CUnitSelDlg: the unit selection dialog. One radio group per row of CBaseUnits' dialog
// rows, bound to the row's selected button; a click applies the new choice at once, so
// every window shows the new unit while the dialog is still open. Cancel puts back the
// units that were active when the dialog opened; OK keeps what was chosen. One object
// serves one opening: it takes the active units when it is made.

#include <cstdint>
#include <vector>

#include "core/units/UnitSelState.h"
#include "ui/dialogs/MessageFormDlg.h"

class CBaseUnits;
class CVXRadioField;
struct zEvent;

class CUnitSelDlg : public CMessageFormDlg {
public:
    // The dialog over the template of the units' dialog id (the standard units dialog
    // when none was given), one radio group per row.
    explicit CUnitSelDlg(QWidget* parent, CBaseUnits& units);

    const CUnitSelState& GetState() const { return m_state; }
    std::size_t GetRowCount() const { return m_rowFields.size(); }
    // The radio group of a row (in the order of the units' rows); null when the dialog
    // refused it.
    CVXRadioField* GetRowField(std::size_t row) const { return m_rowFields.at(row); }

protected:
    // Applies a selection not yet applied, so that what the dialog shows is what stays.
    bool CanCloseOnOK() override;
    // Restores the units active at opening and tells the observers.
    bool CanCancel() override;

private:
    int OnUnitClicked(zEvent* event);

    CBaseUnits& m_units;
    CUnitSelState m_state;
    // The exact choice each row's type had at opening: it may be one the row offers no
    // button for (a unit chosen elsewhere or read from the settings file).
    std::vector<std::uint16_t> m_openingChoices;
    std::vector<CVXRadioField*> m_rowFields;  // owned by the view
};
