/*
 * Binds a range of consecutive control ids to one stored index, the id minus m_firstId, through a
 * button object for each id found in the dialog. A click passes from the button to the group,
 * which works out the choice, stores it if the base commit allows, reloads the buttons from the
 * data and raises its event. States set before attach wait in m_pendingStates. Load also runs
 * UpdateDependents, which merges the conditions' codes into one decision per field.
 */
#include "ui/fields/choice/VXRadioField.h"

#include <QWidget>
#include <algorithm>

#include "platform/gui/ButtonAdapter.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "ui/fields/FieldOwner.h"

using NVXActionField::SEnableIf;

// ---- Buttons -------------------------------------------------------------------

void CVXRadioButton::OnClicked() {
    if (!m_owner || !GetWindow()) return;
    // The button's own click is heard only with the group's: when it chose another button.
    const int before = m_group->GetSelectedIndex();
    // The group stores and reloads before the indexes are compared. Going from 0 to 2 raises this
    // button's own click after the group's; if the commit is refused, the index stays 0 and the
    // button stays silent.
    m_group->OnButtonClicked(GetControlId());
    if (m_group->GetSelectedIndex() != before) CVXButtonField::OnClicked();
}

void CVXRadioField::OnButtonClicked(int clickedId) {
    if (m_buttons.empty() || !m_buttons.front()->GetWindow()) return;
    // The button clicked is the choice. Another button of the field can still be checked:
    // a template may put a label with a group start between two of its buttons, and the
    // dialog then unchecks neither for the other (the first checked would win, and a click
    // on a later button would never choose it).
    const CVXRadioButton* clicked = ButtonWithId(clickedId);
    const auto* adapter = clicked ? dynamic_cast<platform::ButtonAdapter*>(clicked->GetControl()) : nullptr;
    // With m_firstId 1200, a click on 1202 gives 2 when that button is checked and enabled.
    // Otherwise the first checked and enabled button decides, and -1 means there is none.
    const int chosen = adapter && adapter->GetCheck() == 1 && clicked->IsEnabled() ? clickedId - m_firstId
                                                                                   : CheckedIndex();
    // The option already selected, clicked or pressed again, is no choice: nothing is
    // committed and no handler hears of it, so nothing is marked changed.
    const bool changed = chosen >= 0 && chosen != m_data->Get();
    // The base commit is called directly because the group's own Commit would store the first
    // checked button, which may not be the one clicked.
    if (changed && CVXField::Commit()) m_data->Set(chosen);
    // Runs even when nothing changed, so the buttons return to the stored index, also after a
    // refused commit. The dependents are updated here too, before the event goes out.
    Load();
    // The id is m_firstId whichever button was chosen, so a listener has to ask the group for the
    // index.
    if (changed) Fire(static_cast<CVXField*>(m_buttons.front()), kEventClick, m_firstId);
}

// ---- Conditions ----------------------------------------------------------------

int CVXRadioField::SEnableWhenChecked::Evaluate() {
    // Only whenSelected conditions give the plain codes. UpdateDependents ranks kEnable above both
    // disabling codes and kEnableInverted below them, so the two forms are not interchangeable.
    if (data->Get() == index) return whenSelected ? kEnable : kDisableInverted;
    return whenSelected ? kDisable : kEnableInverted;
}

// ---- Construction and attach ---------------------------------------------------

void CVXRadioField::Init() {
    // One entry per id, whether or not the dialog has that control, so that enabling and showing
    // have somewhere to be recorded before attach.
    for (int id = m_firstId; id <= m_lastId; ++id) m_pendingStates.push_back({true, true, id});
    ResetIndexOutOfRange();
}

CVXRadioField::~CVXRadioField() {
    // The group owns the buttons it creates in Attach; the dependents' fields are not deleted
    // here.
    for (CVXRadioButton* button : m_buttons) delete button;
}

void CVXRadioField::ResetIndexOutOfRange() {
    const int index = m_data->Get();
    // Ids 1200 to 1203 allow the indexes 0 to 3, so a stored -1 or 7 becomes 0. Attach repeats
    // this because the bound data may have changed since construction.
    if (index < 0 || index > m_lastId - m_firstId) m_data->Set(0);
}

bool CVXRadioField::Attach(IFieldOwner* owner) {
    if (!m_buttons.empty()) return true;
    ResetIndexOutOfRange();
    const bool attached = CVXField::Attach(owner);
    if (!attached || !m_owner) return attached;
    for (int id = m_firstId; id <= m_lastId; ++id) {
        // A gap in the ids makes no button but still counts in the index: without 1201, button
        // 1202 keeps index 2.
        if (!m_owner->GetDlgItem(id)) continue;
        auto* button = new CVXRadioButton(id, this);
        m_buttons.push_back(button);
        button->Attach(m_owner);
    }
    for (const PendingState& state : m_pendingStates) {
        CVXRadioButton* button = ButtonWithId(state.id);
        if (!button) continue;
        // Both apply: a button hidden while the group was disabled comes back disabled.
        if (!state.visible) button->Hide();
        if (!state.enabled) button->Disable();
    }
    // From here on the buttons hold the state themselves, and the loops over m_pendingStates in
    // Enable, Show and their single-button forms find nothing.
    m_pendingStates.clear();
    ApplyCaptions();
    Load();
    return attached;
}

CVXRadioButton* CVXRadioField::ButtonWithId(int controlId) const {
    for (CVXRadioButton* button : m_buttons)
        if (button->GetControlId() == controlId) return button;
    return nullptr;
}

// ---- Data ----------------------------------------------------------------------

void CVXRadioField::Load() {
    if (!m_owner) return;
    UpdateDependents();
    // With m_firstId 1200 and index 2, button 1202 is checked and the others are unchecked. If the
    // dialog has no such id, no button ends up checked.
    const int checkedId = m_firstId + m_data->Get();
    for (CVXRadioButton* button : m_buttons)
        if (auto* adapter = dynamic_cast<platform::ButtonAdapter*>(button->GetControl()))
            adapter->SetCheck(button->GetControlId() == checkedId ? 1 : 0);
}

int CVXRadioField::CheckedIndex() const {
    for (CVXRadioButton* button : m_buttons) {
        auto* adapter = dynamic_cast<platform::ButtonAdapter*>(button->GetControl());
        // A checked but disabled button is not a choice, so Commit then leaves the stored index
        // alone.
        if (adapter && adapter->GetCheck() == 1 && button->IsEnabled()) return button->GetControlId() - m_firstId;
    }
    return -1;
}

bool CVXRadioField::Commit() {
    if (!CVXField::Commit()) return false;
    // With no usable choice the old index stays, yet the commit still counts as done.
    if (const int chosen = CheckedIndex(); chosen >= 0) m_data->Set(chosen);
    return true;
}

// ---- State ---------------------------------------------------------------------

void CVXRadioField::Enable(bool enable) {
    for (PendingState& state : m_pendingStates) state.enabled = enable;
    for (CVXRadioButton* button : m_buttons) button->Enable(enable);
    // The dependents are not updated while the whole group is disabled, so this reload lets them
    // catch up once it is enabled again.
    Load();
}

void CVXRadioField::Show(bool show) {
    for (PendingState& state : m_pendingStates) state.visible = show;
    for (CVXRadioButton* button : m_buttons) button->Show(show);
    Load();
}

void CVXRadioField::EnableButton(int controlId, bool enable) {
    for (PendingState& state : m_pendingStates)
        if (state.id == controlId) state.enabled = enable;
    // Before attach there is no button and only the record above takes effect; after attach it is
    // the other way round.
    if (CVXRadioButton* button = ButtonWithId(controlId)) button->Enable(enable);
    Load();
}

void CVXRadioField::ShowButton(int controlId, bool show) {
    for (PendingState& state : m_pendingStates)
        if (state.id == controlId) state.visible = show;
    if (CVXRadioButton* button = ButtonWithId(controlId)) button->Show(show);
    Load();
}

void CVXRadioField::SetButtonCaption(int controlId, int captionId) {
    // The pair is kept, so a caption set before attach is applied when Attach calls ApplyCaptions.
    m_captions.emplace_back(controlId, captionId);
    ApplyCaptions();
}

void CVXRadioField::ApplyCaptions() {
    QWidget* window = m_owner ? m_owner->GetWnd() : nullptr;
    auto* instance = window ? platform::DialogTemplateInstance::FromHost(window) : nullptr;
    if (!instance) return;
    for (const auto& [controlId, captionId] : m_captions) {
        CVXRadioButton* button = ButtonWithId(controlId);
        if (QWidget* caption = m_owner->GetDlgItem(captionId); button && caption)
            instance->SetCaptionLabel(caption, button->GetWindow());
    }
}

bool CVXRadioField::IsEnabled() const {
    // One enabled button is enough for the group to count as enabled. Without an owner it never
    // does, which also keeps UpdateDependents idle before attach.
    if (!m_owner) return false;
    return std::any_of(m_buttons.begin(), m_buttons.end(), [](CVXRadioButton* b) { return b->IsEnabled(); });
}

bool CVXRadioField::IsVisible() const {
    return std::any_of(m_buttons.begin(), m_buttons.end(), [](CVXRadioButton* b) { return b->IsVisible(); });
}

bool CVXRadioField::HasFocus() const {
    return std::any_of(m_buttons.begin(), m_buttons.end(), [](CVXRadioButton* b) { return b->HasFocus(); });
}

void CVXRadioField::SetFocus() {
    CVXRadioButton* button = ButtonWithId(m_firstId + m_data->Get());
    if (!button || !button->IsEnabled() || !button->IsVisible()) {
        const auto usable = std::find_if(m_buttons.begin(), m_buttons.end(),
                                         [](CVXRadioButton* b) { return b->IsEnabled() && b->IsVisible(); });
        // The selected button is preferred, then the first one both enabled and visible. If none
        // is usable, the selected button is still asked, provided it exists.
        button = usable != m_buttons.end() ? *usable : button;
    }
    if (button) button->SetFocus();
}

// A group shows no text of its own.
void CVXRadioField::SetText(const CStr&) {}

CStr CVXRadioField::GetText() { return CStr(); }

std::vector<QWidget*> CVXRadioField::GetControls() const {
    std::vector<QWidget*> controls;
    for (CVXRadioButton* button : m_buttons) controls.push_back(button->GetWindow());
    return controls;
}

// The first button stands for the group here and in GetControl; both give null until Attach has
// made a button.
QWidget* CVXRadioField::GetWindow() const { return m_buttons.empty() ? nullptr : m_buttons.front()->GetWindow(); }

platform::ControlAdapter* CVXRadioField::GetControl() const {
    return m_buttons.empty() ? nullptr : m_buttons.front()->GetControl();
}

void CVXRadioField::OnKillFocus(QWidget* gaining) {
    // Moving between buttons of the group is not leaving it, so nothing is validated or committed.
    // A null gaining widget counts as leaving.
    for (CVXRadioButton* button : m_buttons)
        if (gaining && button->GetWindow() == gaining) return;
    CVXField::OnKillFocus(gaining);
}

// ---- Dependents ----------------------------------------------------------------

void CVXRadioField::AddWhenSelected(CVXField* field, int controlId, bool whenSelected) {
    // The condition shares the group's data and stores an index, so id 1202 with m_firstId 1200 is
    // compared as 2.
    auto condition = std::make_shared<SEnableWhenChecked>(m_data, controlId - m_firstId, whenSelected);
    m_conditions.push_back(condition);
    m_dependents.push_back({field, condition});
}

void CVXRadioField::EnableWhenSelected(CVXField* field, int controlId) { AddWhenSelected(field, controlId, true); }

void CVXRadioField::DisableWhenSelected(CVXField* field, int controlId) { AddWhenSelected(field, controlId, false); }

void CVXRadioField::AddEnableIf(CVXField* field, const std::shared_ptr<SEnableIf>& condition) {
    // No owning reference is kept: the caller must hold the condition, or the dependent is skipped
    // once it expires.
    m_dependents.push_back({field, condition});
}

void CVXRadioField::UpdateDependents() {
    if (!IsEnabled()) return;
    // Which codes each field received, in the order the fields first appear.
    struct Codes {
        CVXField* field;
        bool enable = false, disable = false, enableInverted = false;
    };
    std::vector<Codes> fields;
    for (const Dependent& dependent : m_dependents) {
        const std::shared_ptr<SEnableIf> condition = dependent.condition.lock();
        if (!condition) continue;
        const int code = condition->Evaluate();
        auto it = std::find_if(fields.begin(), fields.end(), [&](const Codes& c) { return c.field == dependent.field; });
        // Codes are collected per field first, so a field with several conditions gets one final
        // state instead of being switched back and forth.
        if (it == fields.end()) it = fields.insert(fields.end(), Codes{dependent.field});
        if (code == SEnableIf::kEnable) it->enable = true;
        if (SEnableIf::Disables(code)) it->disable = true;
        if (code == SEnableIf::kEnableInverted) it->enableInverted = true;
    }
    for (const Codes& codes : fields) {
        // A field enabled for options 0 and 2 receives kDisable and kEnable at index 2, and
        // kEnable wins. A field disabled for options 1 and 2 receives kDisableInverted and
        // kEnableInverted at index 1, and is disabled.
        if (codes.enable) {
            codes.field->Enable(true);
        } else if (codes.disable) {
            // A disabled field shows its stored value again.
            codes.field->Load();
            // Disabling comes after the load because a check box or radio group updates its own
            // dependents in Load only while it is enabled.
            codes.field->Disable();
        } else if (codes.enableInverted) {
            codes.field->Enable(true);
        }
    }
}
