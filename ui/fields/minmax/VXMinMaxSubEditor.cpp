#include "ui/fields/minmax/VXMinMaxSubEditor.h"

#include "core/text/Str.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/VXNumericEditField.h"

namespace {

// The value the field holds for the user now: the typed number while the text makes a
// valid one, else the stored value.
template <class T>
T CurrentValue(CVXNumericEditField<T>& field) {
    T typed = field.GetValue();
    return field.ValidateValue(typed) == CVXField::kNoError ? typed : field.GetValue();
}

// Whether lower lies above upper as the fields show them: two values that show the same
// text agree, whatever digits lie beyond the shown precision.
template <class T>
bool ShownAbove(T lower, const TFormatter<T>& lowerFormat, T upper, const TFormatter<T>& upperFormat) {
    if (!(lower > upper)) return false;
    CStr lowerText = lowerFormat.Format(lower);
    CStr upperText = upperFormat.Format(upper);
    return lowerText.Trim() != upperText.Trim();
}

template <class T>
void Warn(CVXNumericEditField<T>& field) {
    // An error of the field's own (an unreadable text) says more and stays.
    if (!field.HasError()) field.SetErrorState(false, CVXField::kErrorWarning, true);
}

template <class T>
void ClearWarning(CVXNumericEditField<T>& field) {
    if (field.GetErrorCode() == CVXField::kErrorWarning) field.SetErrorState(true, CVXField::kNoError, true);
}

}  // namespace

template <class T>
CVXMinMaxSubEditor<T>::CVXMinMaxSubEditor(CVXBaseView* owner, CVXNumericEditField<T>* minimum,
                                          CVXNumericEditField<T>* maximum, T gap)
    : CSubEditor(owner), m_minimum(minimum), m_maximum(maximum), m_gap(gap) {
    if (!m_minimum || !m_maximum) return;
    Connect(true);
    AddField(m_minimum);
    AddField(m_maximum);
    CheckMinimumSide();
}

template <class T>
CVXMinMaxSubEditor<T>::~CVXMinMaxSubEditor() {
    Connect(false);
}

template <class T>
void CVXMinMaxSubEditor<T>::Connect(bool connect) {
    if (!m_minimum || !m_maximum) return;
    for (CVXNumericEditField<T>* field : {m_minimum, m_maximum}) {
        field->RemoveHandlers(this, kEventCommit);
        field->RemoveHandlers(this, kEventTextChanged);
    }
    if (!connect) return;
    const auto minimumId = static_cast<std::uint32_t>(m_minimum->GetControlId());
    const auto maximumId = static_cast<std::uint32_t>(m_maximum->GetControlId());
    m_minimum->AddCommitHandler(this, &CVXMinMaxSubEditor::OnMinimumEdited, minimumId);
    m_minimum->AddTextChangedHandler(this, &CVXMinMaxSubEditor::OnMinimumEdited, minimumId);
    m_maximum->AddCommitHandler(this, &CVXMinMaxSubEditor::OnMaximumEdited, maximumId);
    m_maximum->AddTextChangedHandler(this, &CVXMinMaxSubEditor::OnMaximumEdited, maximumId);
}

template <class T>
void CVXMinMaxSubEditor<T>::Reload() {
    CheckMinimumSide();
}

// Both answer 0: the editor's own handlers of the same events still run.
template <class T>
int CVXMinMaxSubEditor<T>::OnMinimumEdited(zEvent*) {
    CheckMinimumSide();
    return 0;
}

template <class T>
int CVXMinMaxSubEditor<T>::OnMaximumEdited(zEvent*) {
    CheckMaximumSide();
    return 0;
}

template <class T>
void CVXMinMaxSubEditor<T>::CheckMinimumSide() {
    if (m_checkingMinimum || !m_minimum || !m_maximum) return;
    m_checkingMinimum = true;
    const T lower = CurrentValue(*m_minimum) + m_gap;
    if (ShownAbove(lower, m_minimum->GetFormatter(), m_maximum->GetValue(), m_maximum->GetFormatter())) {
        Warn(*m_minimum);
    } else {
        ClearWarning(*m_maximum);
        ClearWarning(*m_minimum);
    }
    m_checkingMinimum = false;
}

template <class T>
void CVXMinMaxSubEditor<T>::CheckMaximumSide() {
    if (m_checkingMaximum || !m_minimum || !m_maximum) return;
    m_checkingMaximum = true;
    const T upper = CurrentValue(*m_maximum) - m_gap;
    if (ShownAbove(m_minimum->GetValue(), m_minimum->GetFormatter(), upper, m_maximum->GetFormatter())) {
        Warn(*m_maximum);
    } else {
        ClearWarning(*m_maximum);
        ClearWarning(*m_minimum);
    }
    m_checkingMaximum = false;
}

template class CVXMinMaxSubEditor<double>;
