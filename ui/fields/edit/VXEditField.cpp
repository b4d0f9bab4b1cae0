#include "ui/fields/edit/VXEditField.h"

#include <QPalette>
#include <QRect>
#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/EditAdapter.h"
#include "platform/gui/EditBehaviour.h"
#include "platform/gui/VirtualKeys.h"
#include "resources/StyleFlags.h"
#include "ui/fields/FieldOwner.h"
#include "ui/fields/edit/ControlCreation.h"
#include "ui/fields/edit/VXStaticField.h"

using namespace res::style;

CVXEditField::CVXEditField(int controlId, int promptLabelId, int unitsLabelId)
    : CVXField(controlId), m_promptLabelId(promptLabelId), m_unitsLabelId(unitsLabelId) {
    MakeLabels();
}

CVXEditField::CVXEditField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId,
                           int promptLabelId, int unitsLabelId)
    : CVXField(controlId), m_promptLabelId(promptLabelId), m_unitsLabelId(unitsLabelId) {
    MakeLabels();
    if (QWidget* widget = CreateFieldControl(owner, "Edit", rect, style ? style : kDefaultStyle, controlId, m_text)) {
        m_owner = owner;
        SubclassWindow(widget);
    }
}

CVXEditField::~CVXEditField() = default;

void CVXEditField::MakeLabels() {
    if (m_promptLabelId != 0) m_promptLabel = std::make_unique<CVXStaticField>(m_promptLabelId);
    if (m_unitsLabelId != 0) m_unitsLabel = std::make_unique<CVXStaticField>(m_unitsLabelId);
}

platform::EditAdapter* CVXEditField::GetEdit() const { return dynamic_cast<platform::EditAdapter*>(GetControl()); }

// ---- Attaching -----------------------------------------------------------------

bool CVXEditField::Attach(IFieldOwner* owner) {
    // The typing rules of the edit's style come before the field's filter, so
    // that a converted letter still passes the filter: install them first.
    if (!GetWindow() && owner && owner->GetWnd() && m_controlId != 0)
        platform::EditBehaviour::Install(owner->GetDlgItem(m_controlId));
    if (!AttachDlgControl(owner)) return false;
    ApplyEditStyles();
    IFieldOwner* view = owner ? owner : m_owner;
    if (m_promptLabel) m_promptLabel->Attach(view);
    if (m_unitsLabel) m_unitsLabel->Attach(view);
    SetTextQuietly(m_text);
    return true;
}

void CVXEditField::ApplyEditStyles() {
    QWidget* edit = GetWindow();
    if (!edit) return;
    std::uint32_t style = platform::StyleOf(edit);
    const std::uint32_t before = style;
    if (GetEdit() && GetEdit()->IsMultiLine()) style |= ES_WANTRETURN;
    if ((m_filter & char_filter::LowerCase) && !(style & ES_LOWERCASE)) style |= ES_LOWERCASE;
    if ((m_filter & char_filter::UpperCase) && !(style & ES_UPPERCASE)) style |= ES_UPPERCASE;
    if (style != before) platform::SetStyleBits(edit, style);
}

// ---- Text, labels, state ---------------------------------------------------------

void CVXEditField::SetTextQuietly(const CStr& text) {
    const bool track = m_trackChanges;
    m_trackChanges = false;
    CVXField::SetText(text);
    m_trackChanges = track;
}

void CVXEditField::SetText(const CStr& text) { SetTextQuietly(text); }

void CVXEditField::SetLabelText(const CStr& text) {
    if (m_promptLabel) m_promptLabel->SetText(text);
}

void CVXEditField::SetUnitsText(const CStr& text) {
    if (m_unitsLabel) m_unitsLabel->SetText(text);
}

void CVXEditField::Enable(bool enable) {
    CVXField::Enable(enable);
    if (m_promptLabel) m_promptLabel->Enable(enable);
    if (m_unitsLabel) m_unitsLabel->Enable(enable);
    Repaint();
}

void CVXEditField::Show(bool show) {
    CVXField::Show(show);
    if (m_promptLabel) m_promptLabel->Show(show);
    if (m_unitsLabel) m_unitsLabel->Show(show);
}

std::vector<QWidget*> CVXEditField::GetControls() const {
    std::vector<QWidget*> controls = CVXField::GetControls();
    if (m_promptLabel) controls.push_back(m_promptLabel->GetWindow());
    if (m_unitsLabel) controls.push_back(m_unitsLabel->GetWindow());
    return controls;
}

bool CVXEditField::IsValidChar(char16_t character) const { return IsCharAllowed(character, m_filter); }

bool CVXEditField::HasInvalidChar(const CStr& text) const {
    for (char16_t c : text.Text())
        if (!IsValidChar(c)) return true;
    return false;
}

// ---- Errors and colour ----------------------------------------------------------

QColor CVXEditField::CtlColor() const {
    if (m_errorCode == kErrorWarning) return QColor(255, 255, 0);
    if (m_errorCode != kNoError) return QColor(255, 0, 0);
    if (GetWindow() && !IsEnabled()) return GetWindow()->palette().color(QPalette::Active, QPalette::Button);
    return QColor(255, 255, 255);
}

void CVXEditField::Repaint() {
    if (platform::EditAdapter* edit = GetEdit()) edit->SetBackgroundColor(CtlColor());
}

void CVXEditField::SetErrorState(bool valid, int code, bool show) {
    CVXField::SetErrorState(valid, code, show);
    Repaint();
}

void CVXEditField::ApplyErrorCode(int code) {
    if (code == kNoError) {
        CVXField::SetErrorState(true, kNoError, true);
    } else if (!HasError()) {
        CVXField::SetErrorState(false, code, true);
    } else {
        m_errorCode = code;  // the owner knows of the error already
        SetErrorText(code);
        ShowErrorText();
    }
    Repaint();
}

// ---- Notifications of the edit ----------------------------------------------------

bool CVXEditField::OnControlChar(QChar character) {
    // Backspace and the other control characters always reach the edit.
    return !character.isPrint() || IsValidChar(character.unicode());
}

void CVXEditField::OnControlTextChanged() { OnTextChanged(); }

void CVXEditField::OnTextChanged() {
    const int code = Validate();
    if (m_trackChanges) NotifyOwnerModified();
    if (code == kNoError) {
        if (HasError()) CVXField::SetErrorState(true, kNoError, true);
        if (m_trackChanges) {
            SetModified(true);
            if (m_owner) {
                // Lets a dialog re-enable its OK button; the field's own message
                // (a numeric field's range) stays in the message line.
                m_owner->OnFieldErrorCleared(this);
                ShowErrorText();
                if (m_commitOnChange) Store();
                Fire(GetWindow(), kEventTextChanged, static_cast<std::uint32_t>(m_controlId));
            }
        }
    } else if (code != m_errorCode) {
        // A new error, or another one than before ("-" then "-500" out of
        // range): the message tells what is wrong with the text as it is now.
        ApplyErrorCode(code);
    }
    Repaint();
}

void CVXEditField::OnControlSetFocus(QWidget* losing) {
    CVXField::OnControlSetFocus(losing);
    // The whole text is selected, so typing replaces it.
    if (platform::EditAdapter* edit = GetEdit()) edit->SetSel(0, -1);
}

void CVXEditField::OnControlKeyUp(int virtualKey) {
    // Deleting may take the last refused character away (or leave one): the
    // state follows the text as it is now, as the owner is told.
    if (virtualKey == platform::VK_DELETE) ApplyErrorCode(Validate());
}

void CVXEditField::OnControlPaste(const QString& clipboardText) {
    // The paste proceeds in every case; refused characters show the error at once.
    if (HasInvalidChar(FromQString(clipboardText))) ApplyErrorCode(kErrorRefusedChar);
}

// ---- Committing -------------------------------------------------------------------

void CVXEditField::CommitAndAnnounce(bool focusLost, QWidget* gaining) {
    m_wrote = false;
    if (focusLost)
        CVXField::OnKillFocus(gaining);
    else
        CVXField::OnCommitPending();
    Repaint();
    const bool wrote = m_wrote;
    m_wrote = false;
    if (m_owner && wrote && !HasError()) Fire(GetWindow(), kEventCommit, static_cast<std::uint32_t>(m_controlId));
}

void CVXEditField::OnKillFocus(QWidget* gaining) { CommitAndAnnounce(true, gaining); }

void CVXEditField::OnCommitPending() { CommitAndAnnounce(false, nullptr); }
