/*
 * Passes one call on to a whole group of fields. The modified and error questions stop at the
 * first field that says yes, so an empty group answers false. HasError counts disabled fields too,
 * unlike CVXBaseView::HasActiveError.
 */
#include "ui/views/SubEditor.h"

#include "ui/fields/VXField.h"
#include "ui/views/VXBaseView.h"

CSubEditor::CSubEditor(CVXBaseView* owner) : m_owner(owner) {
    if (m_owner) m_owner->AddSubEditor(this);
}

CSubEditor::~CSubEditor() {
    // A view being destroyed is already looping over its sub-editors, so its list must stay as it
    // is.
    if (m_owner && !m_owner->IsDestroying()) m_owner->RemoveSubEditor(this);
}

void CSubEditor::Reload() {}

void CSubEditor::EnableAll() {
    for (CVXField* field : m_fields) field->Enable(true);
}

void CSubEditor::DisableAll() {
    for (CVXField* field : m_fields) field->Disable();
}

void CSubEditor::HideAll() {
    for (CVXField* field : m_fields) field->Hide();
}

bool CSubEditor::IsModified() const {
    for (const CVXField* field : m_fields)
        if (field->IsModified()) return true;
    return false;
}

bool CSubEditor::HasError() const {
    for (const CVXField* field : m_fields)
        if (field->HasError()) return true;
    return false;
}

bool CSubEditor::AddField(CVXField* field) {
    if (!field) return false;
    // Without an owner the field is listed although the result is false.
    if (!m_owner) {
        m_fields.push_back(field);
        return false;
    }
    const bool added = m_owner->AddField(field);
    // A field the owner refused is not the view's: listing it would leave a pointer that
    // nobody keeps alive.
    if (added) m_fields.push_back(field);
    return added;
}

CVXField* CSubEditor::FindField(int controlId) const {
    for (CVXField* field : m_fields)
        if (field->GetControlId() == controlId) return field;
    return nullptr;
}
