#pragma once
// CScrAnlSelStep: the choice of the kind of a new step (template 1123). It offers the
// kinds of the instrument's catalogue that may be inserted at the position, sorted by
// their names in the user's collation; a double click confirms.

#include <cstdint>
#include <vector>

#include "scripts/steps/AnlStep.h"
#include "ui/dialogs/VXFormDialog.h"

class CVXListBoxField;

class CScrAnlSelStep : public CVXFormDialog {
public:
    static constexpr unsigned int kTemplateId = 1123;
    static constexpr int kListId = 1510;

    CScrAnlSelStep(QWidget* parent, std::int32_t kind, CScrAnlStep::Steps steps, std::size_t position);
    ~CScrAnlSelStep() override;

    // The confirmed kind's type code; 0 until confirmed or when no row was selected.
    std::uint16_t GetTypeCode() const { return m_chosen; }
    // The offered type codes in their list order.
    const std::vector<std::uint16_t>& GetOfferedCodes() const { return m_codes; }
    CVXListBoxField* GetList() const { return m_list; }

protected:
    bool CanCloseOnOK() override;

private:
    int OnDoubleClick(zEvent* event);

    CVXListBoxField* m_list;
    std::vector<std::uint16_t> m_codes;
    std::uint16_t m_chosen = 0;
};
