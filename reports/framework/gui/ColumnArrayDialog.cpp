/*
 * Shows a column array's choices in six drop-down lists and writes each pick straight back into
 * the array. The constructor creates the lists, InitFields fills them, and the unit callbacks fill
 * them again. The current choices live in the array, so a refill restores the selections from
 * there.
 */
#include "reports/framework/gui/ColumnArrayDialog.h"

#include <vector>

#include "core/text/Str.h"
#include "reports/framework/columns/ColumnArray.h"
#include "ui/events/Event.h"
#include "ui/fields/lists/VXComboBoxTypedField.h"

CColumnArrayDialog::CColumnArrayDialog(CColumnArray& columns, QWidget* parent, unsigned int templateId,
                                       const CStr& title)
    : CVXFormDialog(parent, templateId, title), m_columns(&columns)
{
    for (int i = 0; i < kColumnCount; ++i) {
        const auto column = static_cast<std::size_t>(i);
        m_comboValues[column] = 0;
        auto* combo = new CVXComboBoxTypedField<int>(FirstComboControlId() + i, &m_comboValues[column]);
        combo->AddSelChangeHandler(this, &CColumnArrayDialog::OnColumnSelected, 0);
        m_combos[column] = AddField(std::unique_ptr<CVXComboBoxTypedField<int>>(combo));
    }
}

CColumnArrayDialog::~CColumnArrayDialog() = default;

bool CColumnArrayDialog::InitFields()
{
    const bool result = CVXFormDialog::InitFields();
    FillCombos();
    return result;
}

void CColumnArrayDialog::FillCombos()
{
    for (int i = 0; i < kColumnCount; ++i) {
        CVXComboBoxTypedField<int>* combo = m_combos[static_cast<std::size_t>(i)];
        // AddField's result is kept unchecked, so a list may be null here and its column is
        // skipped.
        if (!combo)
            continue;
        std::vector<CStr> names;
        m_columns->GetColumnNames(i, names);
        combo->ResetContent();
        for (const CStr& name : names)
            combo->AddItem(name);
        combo->SetCurSel(m_columns->GetColumn(i));
    }
}

void CColumnArrayDialog::OnUnitChanged(const CUnitsType&, std::uint16_t)
{
    FillCombos();
}

void CColumnArrayDialog::OnUnitsChanged()
{
    FillCombos();
}

CVXComboBoxTypedField<int>* CColumnArrayDialog::GetCombo(int column) const
{
    if (column < 0 || column >= kColumnCount)
        return nullptr;
    return m_combos[static_cast<std::size_t>(column)];
}

int CColumnArrayDialog::OnColumnSelected(zEvent* event)
{
    // The control id gives the column: 2612 gives 2. An id below 2610 gives a negative number,
    // which becomes a huge unsigned one, so the single comparison below rejects ids on both sides.
    const auto column = static_cast<unsigned int>(static_cast<int>(event->id) - FirstComboControlId());
    if (column < static_cast<unsigned int>(kColumnCount)) {
        const int index = m_combos[column] ? m_combos[column]->GetSelectedIndex() : -1;
        // Without a selection the index is -1 and the column keeps its stored choice.
        if (index >= 0)
            m_columns->SetColumn(static_cast<int>(column), index);
    }
    SetModified(true);
    return 0;
}
