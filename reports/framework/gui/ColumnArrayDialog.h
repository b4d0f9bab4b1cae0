#pragma once
// CColumnArrayDialog: the column chooser of a report table, one drop-down list per table
// column (controls 2610 to 2615 of the caller's template), each offering the choices the
// column array names for that column. A user's pick is written into the array at once;
// filling the lists writes nothing. The lists are refilled when the user's units change,
// because the choice names carry unit labels.

#include <array>
#include <cstdint>

#include "core/units/BaseUnitsNotify.h"
#include "ui/dialogs/VXFormDialog.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

class CColumnArray;
class CUnitsType;

class CColumnArrayDialog : public CVXFormDialog, public CBaseUnitsNotify {
public:
    static constexpr int kColumnCount = 6;
    // The control id of the first column's list; list i has this id plus i.
    static constexpr int FirstComboControlId() { return 2610; }

    CColumnArrayDialog(CColumnArray& columns, QWidget* parent, unsigned int templateId, const CStr& title);
    ~CColumnArrayDialog() override;

    // The base initialisation, then the lists filled.
    bool InitFields() override;
    // Each list gets the array's names for its column and shows the column's choice,
    // without an event; a choice the list does not have shows no selection.
    virtual void FillCombos();

    void OnUnitChanged(const CUnitsType& type, std::uint16_t choice) override;
    void OnUnitsChanged() override;

    CVXComboBoxTypedField<int>* GetCombo(int column) const;

private:
    // A pick in a list stores its index as that column's choice.
    int OnColumnSelected(zEvent* event);

    CColumnArray* m_columns;
    std::array<CVXComboBoxTypedField<int>*, kColumnCount> m_combos{};
    std::array<int, kColumnCount> m_comboValues{};
};
