/*
 * Keeps a stored 0 or 1 and a check box in step, and derives the enabled state of other fields
 * from it. Load and SetCheck push the value to the control, a click commits the control's state
 * back, and each then runs UpdateDependents. The conditions the box makes read the stored value,
 * not the control, so the data must be written before the dependents are updated.
 */
#include "ui/fields/choice/VXCheckField.h"

#include "platform/gui/ButtonAdapter.h"

using NVXActionField::SEnableIf;

int CVXCheckField::SEnableWhenChecked::Evaluate() {
    const bool checked = data->Get() != 0;
    if (checked) return whenChecked ? kEnable : kDisableInverted;
    return whenChecked ? kDisable : kEnableInverted;
}

namespace {
platform::ButtonAdapter* ButtonOf(const CVXField& field) {
    return dynamic_cast<platform::ButtonAdapter*>(field.GetControl());
}
}  // namespace

bool CVXCheckField::Attach(IFieldOwner* owner) {
    // A repeated attach stops here without loading, so a state not yet committed stays in the
    // control.
    if (GetWindow()) return true;
    if (!CVXButtonField::Attach(owner)) return false;
    Load();
    return true;
}

void CVXCheckField::NormaliseData() { m_data->Set(m_data->Get() != 0 ? 1 : 0); }

void CVXCheckField::Load() {
    if (!m_owner) return;
    NormaliseData();
    if (platform::ButtonAdapter* button = ButtonOf(*this)) button->SetCheck(m_data->Get());
    UpdateDependents();
}

bool CVXCheckField::Commit() {
    if (!CVXButtonField::Commit()) return false;
    // Any control state other than 1 is stored as 0; without a button adapter only the stored
    // value is brought to 0 or 1.
    if (platform::ButtonAdapter* button = ButtonOf(*this))
        m_data->Set(button->GetCheck() == 1 ? 1 : 0);
    else
        NormaliseData();
    return true;
}

void CVXCheckField::Enable(bool enable) {
    CVXButtonField::Enable(enable);
    UpdateDependents();
}

void CVXCheckField::Disable() {
    // UpdateDependents does nothing for a disabled box, so the dependents flagged disableWithBox
    // need the loop below.
    Enable(false);
    for (const Dependent& dependent : m_dependents)
        if (dependent.disableWithBox) dependent.field->Disable();
}

bool CVXCheckField::IsChecked() const {
    if (platform::ButtonAdapter* button = ButtonOf(*this)) return button->GetCheck() == 1;
    return m_data->Get() != 0;
}

void CVXCheckField::SetCheck(bool checked) {
    m_data->Set(checked ? 1 : 0);
    if (platform::ButtonAdapter* button = ButtonOf(*this)) button->SetCheck(checked ? 1 : 0);
    UpdateDependents();
}

void CVXCheckField::OnClicked() {
    // The order matters: the conditions see the new value only after the commit, and listeners of
    // the click find the dependents already updated.
    Commit();
    UpdateDependents();
    CVXButtonField::OnClicked();
}

void CVXCheckField::AddWhenChecked(CVXField* field, bool whenChecked, bool disableWithBox) {
    auto condition = std::make_shared<SEnableWhenChecked>(m_data, whenChecked);
    // This is the owning reference. A Dependent holds a weak one, and UpdateDependents would skip
    // the field once it expired.
    m_conditions.push_back(condition);
    m_dependents.push_back({field, condition, disableWithBox});
}

void CVXCheckField::EnableWhenChecked(CVXField* field, bool disableWithBox) {
    AddWhenChecked(field, true, disableWithBox);
}

void CVXCheckField::EnableWhenUnchecked(CVXField* field, bool disableWithBox) {
    AddWhenChecked(field, false, disableWithBox);
}

void CVXCheckField::AddEnableIf(CVXField* field, const std::shared_ptr<SEnableIf>& condition, bool disableWithBox) {
    m_dependents.push_back({field, condition, disableWithBox});
}

void CVXCheckField::UpdateDependents() {
    // A disabled box leaves its dependents as they are.
    if (!IsEnabled()) return;
    // A dependent's enabling may reach back here (a chain of boxes): walk a copy.
    const std::vector<Dependent> dependents = m_dependents;
    for (const Dependent& dependent : dependents) {
        const std::shared_ptr<SEnableIf> condition = dependent.condition.lock();
        if (!condition) continue;
        const int code = condition->Evaluate();
        if (SEnableIf::Disables(code))
            dependent.field->Disable();
        else if (SEnableIf::Enables(code))
            dependent.field->Enable(true);
    }
}
