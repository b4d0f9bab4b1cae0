#include "ui/fields/RefusableChangeMark.h"

#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"

void CRefusableChangeMark::Take(CVXField* field)
{
    if (field == nullptr)
        return;
    field->DisableModifiedNotify();
    field->AddTextChangedHandler(this, &CRefusableChangeMark::OnTextChanged, 0);
}

int CRefusableChangeMark::OnTextChanged(zEvent*)
{
    if (m_form == nullptr)
        return 0;
    if (!m_pending) {
        m_pending = true;
        m_markBefore = m_form->IsModified();
    }
    // Marked at once, as any field's typing marks its form: Save offers the typed value
    // and closing asks about it.
    m_form->SetModified(true);
    return 0;
}

void CRefusableChangeMark::Stood()
{
    m_pending = false;
    if (m_form)
        m_form->SetModified(true);
}

void CRefusableChangeMark::Kept()
{
    if (m_pending && m_form)
        m_form->SetModified(m_markBefore);
    m_pending = false;
}
