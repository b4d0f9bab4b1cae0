/*
 * Greys or frees a field and its prompt together, with the reason as tooltip on both; an empty
 * reason means free. The overload with a text id resolves it and passes on to the one taking text,
 * and CGreyedFieldReason uses id 0 to take a reason off again.
 */
#include "ui/fields/EnableWithReason.h"

#include <QString>
#include <QWidget>

#include "core/text/Str.h"
#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"

void EnableWithReason(CVXBaseView* owner, CVXField* field, int promptId, unsigned int whyText)
{
    EnableWithReason(owner, field, promptId, whyText == 0 ? CStr() : CStr(whyText));
}

void EnableWithReason(CVXBaseView* owner, CVXField* field, int promptId, const CStr& whyText)
{
    const bool open = whyText.IsEmpty();
    const QString why = open ? QString() : QString::fromStdU16String(whyText.Text());
    if (field) {
        field->Enable(open);
        for (QWidget* control : field->GetControls())
            if (control)
                control->setToolTip(why);
    }
    if (QWidget* prompt = owner && promptId ? owner->GetDlgItem(promptId) : nullptr) {
        prompt->setEnabled(open);
        prompt->setToolTip(why);
    }
}

void CGreyedFieldReason::Explain(CVXBaseView* owner, CVXField* field, bool cause)
{
    if (field == nullptr)
        return;
    if (cause && !field->IsEnabled()) {
        EnableWithReason(owner, field, m_promptId, m_whyText);
        m_explained = true;
    } else if (m_explained) {
        m_explained = false;
        // Taking the reason off runs the enabling path, which would free a field the rule still
        // greys, so its state is read first and put back.
        const bool enabled = field->IsEnabled();
        EnableWithReason(owner, field, m_promptId, 0u);
        if (!enabled)
            field->Disable();
    }
}
