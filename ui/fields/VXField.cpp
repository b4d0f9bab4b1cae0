/*
 * Ties a dialog control, reached through a ControlAdapter, to an IFieldOwner, and keeps text, show
 * and enable state so that they can be set before the control exists and are applied when it is
 * attached. Gaining the focus makes the field current; losing it validates and commits a modified
 * value. The owner hears when an error starts or stops counting, and the message is shown only
 * while the field is current.
 */
#include "ui/fields/VXField.h"

#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ControlAdapter.h"
#include "ui/fields/FieldOwner.h"

CVXField::CVXField(int controlId) : m_controlId(controlId) {}

CVXField::~CVXField() {
    // Stop the notifications first: the widget may outlive the field.
    m_control.reset();
}

// ---- Attaching ---------------------------------------------------------------

bool CVXField::Attach(IFieldOwner* owner) {
    if (owner) {
        if (!owner->GetWnd()) return false;
        m_owner = owner;
        return true;
    }
    return m_owner && m_owner->GetWnd();
}

// A field that already has a window is left as it is. Otherwise the owner must have a window
// holding the control; a null owner falls back on the one set earlier.
bool CVXField::AttachDlgControl(IFieldOwner* owner) {
    if (GetWindow()) return true;
    if (!CVXField::Attach(owner)) return false;
    QWidget* control = m_controlId != 0 ? m_owner->GetDlgItem(m_controlId) : nullptr;
    if (!control) return false;
    SubclassWindow(control);
    ApplyState();
    // An empty cached text leaves the control's own text standing.
    if (!m_text.IsEmpty()) m_control->SetText(ToQString(m_text));
    return true;
}

void CVXField::SubclassWindow(QWidget* widget) {
    SubclassWindow(platform::ControlAdapter::Create(widget, this));
}

void CVXField::SubclassWindow(std::unique_ptr<platform::ControlAdapter> adapter) {
    m_control = std::move(adapter);
    if (m_control) m_control->SetListener(this);
}

void CVXField::UnsubclassWindow() { m_control.reset(); }

// State 0 was never asked for, so the control keeps what it came with; 1 and 2 are shown and
// hidden, 3 and 4 enabled and disabled.
void CVXField::ApplyState() {
    if (m_showState != 0) Show(m_showState == 1);
    if (m_enableState == 3)
        Enable(true);
    else if (m_enableState != 0)
        Disable();
}

// ---- Window ------------------------------------------------------------------

QWidget* CVXField::GetWindow() const { return m_control ? m_control->Widget() : nullptr; }

platform::ControlAdapter* CVXField::GetControl() const { return m_control.get(); }

std::vector<QWidget*> CVXField::GetControls() const { return {GetWindow()}; }

void CVXField::SetText(const CStr& text) {
    // The field's own control, not the virtual window: a field that overrides
    // GetWindow (a radio group) may have no control of its own.
    QWidget* window = m_control ? m_control->Widget() : nullptr;
    // Passing m_text itself pushes the cached text without comparing; other text equal to the
    // current one leaves the control untouched.
    const bool cachedItself = &text == &m_text;
    if (!cachedItself) {
        const CStr current = window ? FromQString(m_control->GetText()) : m_text;
        if (text == current) return;
        m_text = text;
    }
    if (!window) return;
    m_control->SetText(ToQString(m_text));
    if (m_owner) m_owner->CheckControlSize(window);
}

CStr CVXField::GetText() {
    if (m_control && m_control->Widget()) m_text = FromQString(m_control->GetText());
    return m_text;
}

bool CVXField::IsActive() const { return GetWindow() && IsVisible() && IsEnabled(); }

void CVXField::Enable(bool enable) {
    const bool wasEnabled = IsEnabled();
    m_enableState = enable ? 3 : 4;
    if (!m_control || !m_control->Widget()) return;
    m_control->Enable(enable);
    // A disabled field never blocks its form: its error counts again once it is enabled.
    if (m_owner && HasError() && wasEnabled != IsEnabled()) {
        if (IsEnabled())
            m_owner->OnFieldError(this);
        else
            m_owner->OnFieldErrorCleared(this);
    }
}

void CVXField::Disable() { Enable(false); }

void CVXField::SetNotifyOwner(bool notify) { m_notifyOwner = notify; }

void CVXField::Show(bool show) {
    m_showState = show ? 1 : 2;
    if (m_control && m_control->Widget()) m_control->Show(show);
}

void CVXField::Hide() { Show(false); }

// Without a control an unset state 0 reads as not enabled, yet ReportError still reports such a
// field.
bool CVXField::IsEnabled() const { return m_control && m_control->Widget() ? m_control->IsEnabled() : m_enableState == 3; }

bool CVXField::IsVisible() const { return m_control && m_control->Widget() ? m_control->IsVisible() : m_showState == 1; }

bool CVXField::HasFocus() const { return m_control && m_control->Widget() && m_control->HasFocus(); }

void CVXField::SetFocus() {
    if (m_control && m_control->Widget() && !HasFocus()) m_control->SetFocus();
}

// ---- Data ----------------------------------------------------------------------

bool CVXField::IsModified() const { return m_modified; }

void CVXField::SetModified(bool modified) { m_modified = modified; }

// The base writes no data. When it returns false, m_modified stays set and the next focus loss
// tries again.
bool CVXField::Commit() {
    if (!m_notifyOwner || !m_owner) return false;
    if (AreEventsEnabled() && m_marksModified) m_owner->SetModified(true);
    m_modified = false;
    return true;
}

int CVXField::Validate() { return kNoError; }

void CVXField::Load() {}

void CVXField::NotifyOwnerModified() {
    if (m_owner && m_marksModified) m_owner->SetModified(true);
}

// ---- Errors --------------------------------------------------------------------

bool CVXField::HasError() const { return m_errorCode != kNoError; }

// The ids follow no single offset: code 2 gives 1702 but 3 gives 1704. Code 6 and any other
// unlisted code give 1700.
unsigned int CVXField::ErrorMessageId(int code) {
    switch (code) {
    case 0: return 0;
    case 1: return 1701;
    case 2: return 1702;
    case 3: return 1704;
    case 4: return 1705;
    case 5: return 1706;
    case 7: return 1708;
    case 8: return 1709;
    default: return 1700;
    }
}

void CVXField::SetErrorText(int code) {
    const unsigned int id = ErrorMessageId(code);
    m_message = id != 0 ? CStr(id) : CStr();
}

void CVXField::ShowErrorText() {
    if (m_owner && IsActive() && m_owner->GetCurrentField() == this) m_owner->ShowMessage(m_message);
}

// Sets or clears an error without calling Validate. While code 2 stands, a call with code 5 is
// dropped until a valid call clears it.
void CVXField::SetErrorState(bool valid, int code, bool show) {
    if (valid) {
        if (!HasError()) return;
        m_errorCode = kNoError;
        if (m_owner) m_owner->OnFieldErrorCleared(this);
        if (show) {
            SetErrorText(kNoError);
            ShowErrorText();
        }
        return;
    }
    if (HasError()) return;  // the first error stays
    m_errorCode = code;
    if (show) {
        SetErrorText(code);
        ShowErrorText();
    }
    ReportError();
}

void CVXField::ReportError() {
    // Without a window only an explicit Disable counts.
    const bool disabled = GetWindow() ? !IsEnabled() : m_enableState == 4;
    if (m_owner && !disabled) m_owner->OnFieldError(this);
}

// ---- Focus ---------------------------------------------------------------------

void CVXField::OnSetFocus(QWidget*) {
    if (!m_owner) return;
    // The field must be current before ShowErrorText, which shows nothing for any other field.
    m_owner->SetCurrentField(this);
    ShowErrorText();
}

// The old error is noted before Validate overwrites the code, so the owner hears only of a change:
// going from code 2 to 5 replaces the text but reports nothing. A failed validation leaves
// m_modified set, so the value is checked again at the next focus loss.
void CVXField::ValidateAndCommit() {
    const bool hadError = HasError();
    m_errorCode = Validate();
    SetErrorText(m_errorCode);
    if (m_errorCode == kNoError) {
        Commit();
        if (hadError && m_owner) m_owner->OnFieldErrorCleared(this);
    } else if (!hadError) {
        ReportError();
    }
}

void CVXField::OnKillFocus(QWidget*) {
    if (!m_owner) return;
    if (m_modified) ValidateAndCommit();
    // Committing calls into the owner, so the owner is tested again; if another field has become
    // current meanwhile, it is not cleared.
    if (m_owner && m_owner->GetCurrentField() == this) m_owner->SetCurrentField(nullptr);
}

// Commits as a focus loss does, but the field stays current.
void CVXField::OnCommitPending() {
    if (m_owner && m_modified) ValidateAndCommit();
}

void CVXField::OnControlSetFocus(QWidget* losing) { OnSetFocus(losing); }

void CVXField::OnControlKillFocus(QWidget* gaining) { OnKillFocus(gaining); }

void CVXField::OnControlCommitPending() { OnCommitPending(); }
