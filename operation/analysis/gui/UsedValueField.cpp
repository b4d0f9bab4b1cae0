/*
 * Lays an optional replacement text over a number field: Load puts it over what the base loaded,
 * and Commit then reports success without running the base's commit.
 */
#include "operation/analysis/gui/UsedValueField.h"

void CUsedValueField::ShowInstead(std::optional<CStr> text)
{
    m_instead = std::move(text);
    Load();
}

void CUsedValueField::Load()
{
    CVXNumericEditField<double>::Load();
    if (m_instead)
        SetText(*m_instead);
}

bool CUsedValueField::Commit()
{
    return m_instead ? true : CVXNumericEditField<double>::Commit();
}
