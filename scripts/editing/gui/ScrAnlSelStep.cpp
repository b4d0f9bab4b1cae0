/*
 * Fills a list with the step kinds whose prototypes accept insertion at the given position, and on
 * OK turns the selected row back into a type code. The row number is the index into m_codes, so
 * list and vector must keep the same order.
 */
#include "scripts/editing/gui/ScrAnlSelStep.h"

#include <algorithm>

#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "ui/fields/lists/VXListBoxField.h"

namespace {

const CScrAnlStep* Prototype(std::int32_t kind, std::uint16_t code)
{
    return dynamic_cast<const CScrAnlStep*>(GetInstrumentFileNames(kind).GetObject(code));
}

}  // namespace

CScrAnlSelStep::CScrAnlSelStep(QWidget* parent, std::int32_t kind, CScrAnlStep::Steps steps, std::size_t position)
    : CVXFormDialog(parent, kTemplateId)
{
    m_list = AddField(std::make_unique<CVXListBoxField>(kListId));
    const SInstrumentFileNames& library = GetInstrumentFileNames(kind);
    for (std::uint16_t code = 0; code < library.GetObjectCount(); ++code) {
        const CScrAnlStep* prototype = Prototype(kind, code);
        if (prototype != nullptr && prototype->MayInsert(steps, position))
            m_codes.push_back(code);
    }
    // The comparison dereferences Prototype unchecked: only codes that passed the null test above
    // are in m_codes.
    std::stable_sort(m_codes.begin(), m_codes.end(), [kind](std::uint16_t a, std::uint16_t b) {
        return Prototype(kind, a)->GetName().Compare(Prototype(kind, b)->GetName()) < 0;
    });
    for (std::size_t row = 0; row < m_codes.size(); ++row)
        m_list->AddItemData(Prototype(kind, m_codes[row])->GetName(), m_codes[row], row == 0);
    m_list->AddDoubleClickHandler(this, &CScrAnlSelStep::OnDoubleClick, kListId, kListId);
}

CScrAnlSelStep::~CScrAnlSelStep() = default;

bool CScrAnlSelStep::CanCloseOnOK()
{
    const int row = m_list->GetSelectedIndex();
    // An index outside m_codes gives 0 and the dialog still closes, so the caller has to handle 0.
    m_chosen = row >= 0 && row < static_cast<int>(m_codes.size()) ? m_codes[static_cast<std::size_t>(row)] : 0;
    return true;
}

int CScrAnlSelStep::OnDoubleClick(zEvent*)
{
    OnOK();
    return 1;
}
