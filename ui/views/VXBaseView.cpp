/*
 * Runs a form's fields against the window that carries them: it ties them to controls by id, loads
 * them, chooses which one gets the keyboard and names the one whose error stops the user.
 * InitFields needs the window and may be called again, because each entry's loaded mark keeps it
 * from being loaded twice; ForgetFieldWindows clears the marks. The order of m_fields matters,
 * since the two tab stop fields are looked for at its ends and the focus search falls back on list
 * order. Controls are found through the dialog template's instance when there is one, otherwise
 * through Qt's widget tree.
 */
#include "ui/views/VXBaseView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QTableView>
#include <QWidget>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/Mnemonics.h"
#include "platform/gui/WindowText.h"
#include "ui/fields/VXField.h"
#include "ui/views/FieldSizeLog.h"
#include "ui/views/SubEditor.h"

CVXBaseView::CVXBaseView(int templateId) : m_templateId(templateId) {}

CVXBaseView::~CVXBaseView() {
    m_currentField = nullptr;
    // Set before the deletes: a sub-editor's destructor would otherwise erase it from m_subEditors
    // while the loop below is running over that list.
    m_destroying = true;
    // Sub-editors first: they hold plain pointers to the fields.
    for (CSubEditor* subEditor : m_subEditors) delete subEditor;
    m_subEditors.clear();
    m_firstField = m_lastField = nullptr;
    m_fields.clear();
}

// ---- Fields ------------------------------------------------------------------------

CVXField* CVXBaseView::FindField(int controlId) const {
    for (const FieldEntry& entry : m_fields)
        if (entry.field && entry.field->GetControlId() == controlId) return entry.field.get();
    return nullptr;
}

CVXField* CVXBaseView::GetField(int index) const {
    if (index < 0 || index >= GetFieldCount()) return nullptr;
    return m_fields[static_cast<std::size_t>(index)].field.get();
}

bool CVXBaseView::AddField(CVXField* field) {
    // Ids must be unique because FindField returns the first match. On false the view has not
    // taken the field, and the caller still owns it.
    if (!field || FindField(field->GetControlId())) return false;
    FieldEntry entry;
    entry.field.reset(field);
    if (!m_fields.empty()) {
        const FieldEntry& last = m_fields.back();
        // The last tab stop, or an entry without a field, stays at the end: adding B to first
        // stop, A, last stop gives first stop, A, B, last stop.
        if (!last.field || last.field->GetControlId() == kLastTabStopId) {
            m_fields.insert(m_fields.end() - 1, std::move(entry));
            return true;
        }
    }
    m_fields.push_back(std::move(entry));
    return true;
}

bool CVXBaseView::InsertField(CVXField* field, int position) {
    if (!field || FindField(field->GetControlId())) return false;
    // With 4 entries, positions 0 to 3 insert exactly there, while -1 or 4 goes through AddField
    // and so lands before a last tab stop.
    if (position < 0 || position >= GetFieldCount()) return AddField(field);
    FieldEntry entry;
    entry.field.reset(field);
    m_fields.insert(m_fields.begin() + position, std::move(entry));
    return true;
}

void CVXBaseView::AddSubEditor(CSubEditor* subEditor) {
    // A sub-editor listed twice would be deleted twice by the destructor.
    if (!subEditor || std::find(m_subEditors.begin(), m_subEditors.end(), subEditor) != m_subEditors.end()) return;
    m_subEditors.push_back(subEditor);
}

void CVXBaseView::RemoveSubEditor(CSubEditor* subEditor) {
    if (m_destroying) return;
    // Only unlists the sub-editor and does not delete it, since its own destructor makes this
    // call.
    m_subEditors.erase(std::remove(m_subEditors.begin(), m_subEditors.end(), subEditor), m_subEditors.end());
}

void CVXBaseView::EnableField(int controlId, bool enable) {
    if (CVXField* field = FindField(controlId)) {
        field->Enable(enable);
        return;
    }
    if (QWidget* control = GetDlgItem(controlId)) control->setEnabled(enable);
}

// Unlike EnableField, this does not fall back to a plain control: an id without a field changes
// nothing and gives false.
bool CVXBaseView::EnableFieldById(int controlId, bool enable) {
    CVXField* field = FindField(controlId);
    if (!field) return false;
    if (enable)
        field->Enable(true);
    else
        field->Disable();
    return true;
}

void CVXBaseView::ShowField(int controlId, bool show) {
    if (CVXField* field = FindField(controlId)) {
        field->Show(show);
        return;
    }
    if (QWidget* control = GetDlgItem(controlId)) control->setVisible(show);
}

void CVXBaseView::DisableAllFields() {
    for (FieldEntry& entry : m_fields)
        if (entry.field) entry.field->Disable();
}

void CVXBaseView::SetFieldsNotify(bool notify) {
    for (FieldEntry& entry : m_fields)
        if (entry.field) entry.field->SetNotifyOwner(notify);
}

void CVXBaseView::UnsubclassFields() {
    for (FieldEntry& entry : m_fields)
        if (entry.field && entry.field->GetWindow()) entry.field->UnsubclassWindow();
}

void CVXBaseView::ForgetFieldWindows() {
    for (FieldEntry& entry : m_fields) {
        if (!entry.field) continue;
        // With the mark cleared, the next InitFields attaches and loads the field again. Its
        // modified and error states are dropped as well, so they do not carry over to a new
        // window.
        entry.loaded = false;
        entry.field->SetModified(false);
        entry.field->SetErrorState(true, CVXField::kNoError, false);
    }
}

// ---- Window and title -----------------------------------------------------------------

void CVXBaseView::SetTitle(const CStr& title) {
    m_title = title;
    if (QWidget* window = GetWnd()) platform::SetWindowText(window, ToQString(m_title));
}

CStr CVXBaseView::GetWindowText() const {
    QWidget* window = GetWnd();
    return window ? FromQString(platform::GetWindowText(window)) : CStr();
}

bool CVXBaseView::IsEnabled() const {
    QWidget* window = GetWnd();
    return window && window->isEnabled();
}

QWidget* CVXBaseView::GetDlgItem(int controlId) const {
    QWidget* window = GetWnd();
    if (!window || controlId == 0) return nullptr;
    if (const auto* instance = platform::DialogTemplateInstance::FromHost(window))
        if (QWidget* control = instance->GetDlgItem(controlId)) return control;
    // Searches descendants at any depth, whereas ChildControls stops at direct children.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (platform::ControlIdOf(child) == controlId) return child;
    return nullptr;
}

std::vector<QWidget*> CVXBaseView::ChildControls() const {
    QWidget* window = GetWnd();
    if (!window) return {};
    if (const auto* instance = platform::DialogTemplateInstance::FromHost(window)) return instance->Controls();
    std::vector<QWidget*> children;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) children.push_back(child);
    return children;
}

bool CVXBaseView::InitFields() {
    if (!GetWnd()) return false;
    bool attached = true;
    // Fields are attached before any is loaded, and the first failure ends the attaching. The
    // second loop still loads the fields not yet loaded, even those without a control, so a
    // failure shows only in the result.
    for (FieldEntry& entry : m_fields) {
        if (!attached) break;
        if (entry.loaded || !entry.field || !GetDlgItem(entry.field->GetControlId())) continue;
        if (!entry.field->Attach(this)) attached = false;
    }
    if (HasActiveError()) OnFieldError(nullptr);
    for (FieldEntry& entry : m_fields) {
        if (entry.loaded || !entry.field) continue;
        CVXField* field = entry.field.get();
        // The field's events are off while it loads, so that filling it does not pass for user
        // input. The earlier setting is put back, and a field that had them off keeps them off.
        const bool events = field->AreEventsEnabled();
        field->EnableEvents(false);
        field->Load();
        field->EnableEvents(events);
        entry.loaded = true;
    }
    CheckAllControlSizes();
    return attached;
}

bool CVXBaseView::HasFields() const { return !m_fields.empty(); }

// Loads the fields again whatever their loaded marks say, and the sub-editors after them, so that
// a Reload finds the fields already up to date.
void CVXBaseView::LoadFields() {
    for (FieldEntry& entry : m_fields)
        if (entry.field) entry.field->Load();
    for (CSubEditor* subEditor : m_subEditors) subEditor->Reload();
}

void CVXBaseView::SetModified(bool modified) { m_modified = modified; }

bool CVXBaseView::IsModified() const { return m_modified; }

void CVXBaseView::ShowMessage(const CStr&) {}

bool CVXBaseView::HasActiveError() const {
    // An error in a disabled field does not count, because the user could not correct it there.
    for (const FieldEntry& entry : m_fields)
        if (entry.field && entry.field->HasError() && entry.field->IsEnabled()) return true;
    return false;
}

CVXField* CVXBaseView::FindRefusingField() {
    // Only the current field is validated afresh, as its latest input may not have been checked
    // yet. The others are judged by the error they already carry, in list order.
    if (CVXField* current = m_currentField; current && current->IsEnabled()) {
        if (const int code = current->Validate(); code != CVXField::kNoError) {
            current->SetErrorState(false, code, false);
            current->SetErrorText(current->GetErrorCode());
            return current;
        }
    }
    for (const FieldEntry& entry : m_fields) {
        CVXField* field = entry.field.get();
        if (field && field->HasError() && field->IsEnabled()) {
            field->SetErrorText(field->GetErrorCode());
            return field;
        }
    }
    return nullptr;
}

// True tells the caller not to go on; the refusing field then has been given the focus and its
// message has gone to ShowMessage. The box comes on top of that, and only for a message that is
// not empty.
bool CVXBaseView::RefuseForFieldError(bool box) {
    CVXField* refusing = FindRefusingField();
    if (!refusing) return false;
    const CStr message = refusing->GetMessage();
    refusing->SetFocus();
    ShowMessage(message);
    if (box && !message.IsEmpty()) CLogMessage().Warning(message);
    return true;
}

void CVXBaseView::OnFieldError(CVXField*) {}

void CVXBaseView::OnFieldErrorCleared(CVXField*) {}

// ---- Focus ---------------------------------------------------------------------------

// A field greyed since it became current cannot take the keyboard: the view's first field
// takes it instead of leaving it wherever it was.
bool CVXBaseView::IsGreyed(const CVXField* field) {
    return field && field->GetWindow() && !field->IsEnabled();
}

bool CVXBaseView::IsTabStopField(const CVXField* field) const {
    return field && (field->GetControlId() == kFirstTabStopId || field->GetControlId() == kLastTabStopId);
}

QWidget* CVXBaseView::NextTabItem(QWidget* from, bool previous) const {
    QWidget* window = GetWnd();
    if (!window) return nullptr;
    if (const auto* instance = platform::DialogTemplateInstance::FromHost(window))
        return instance->GetNextTabItem(from, previous);
    // A window not built from a template: Qt's focus chain stands for the tab order.
    QWidget* widget = from ? from : window;
    // The counter ends the walk even if the chain never comes back. Meeting the starting widget or
    // the window means that nothing further on takes the focus, and from is returned, which is
    // null if the caller gave none.
    for (int guard = 0; guard < 10000; ++guard) {
        widget = previous ? widget->previousInFocusChain() : widget->nextInFocusChain();
        if (!widget || widget == from || widget == window) return from;
        if (window->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() &&
            widget->isVisibleTo(window))
            return widget;
    }
    return from;
}

CVXField* CVXBaseView::FieldOfWindow(const QWidget* window, bool fromEnd) const {
    if (!window || m_fields.empty()) return nullptr;
    // A field of several controls (a group of radio buttons) is reached through any of them:
    // the dialog's tab order stops at the group's checked button, not at its first.
    const auto owns = [window](const CVXField* field) {
        if (!field) return false;
        if (field->GetWindow() == window) return true;
        const std::vector<QWidget*> controls = field->GetControls();
        return std::find(controls.begin(), controls.end(), window) != controls.end();
    };
    if (!fromEnd) {
        // Entry 0 is left out: FirstFocusField searches in this direction only when that entry is
        // the first tab stop, which is not a result it wants.
        for (std::size_t i = 1; i < m_fields.size(); ++i)
            if (owns(m_fields[i].field.get())) return m_fields[i].field.get();
    } else {
        // The index is tested before it is decremented, so with 3 fields the unsigned i runs 2, 1,
        // 0 and the loop ends before a wrapped value is used.
        for (std::size_t i = m_fields.size(); i-- > 0;)
            if (owns(m_fields[i].field.get())) return m_fields[i].field.get();
    }
    return nullptr;
}

CVXField* CVXBaseView::FirstFocusField() const {
    // With both tab stops present, two entries leave no field between them to focus.
    if (m_fields.size() <= 2) return nullptr;
    CVXField* first = m_fields.front().field.get();
    // With a first tab stop in place, the window's tab order decides, not the list order. If the
    // step from it lands on a tab stop again, one more step is taken; if that gives no ordinary
    // field either, the first active one in the list is used.
    if (first && first->GetControlId() == kFirstTabStopId && m_fields.back().field) {
        QWidget* next = NextTabItem(first->GetWindow(), false);
        if (const CVXField* stop = FieldOfWindow(next, false); next && IsTabStopField(stop))
            next = NextTabItem(next, false);
        if (CVXField* field = FieldOfWindow(next, false); field && !IsTabStopField(field)) return field;
    }
    for (const FieldEntry& entry : m_fields)
        if (entry.field && !IsTabStopField(entry.field.get()) && entry.field->IsActive()) return entry.field.get();
    return nullptr;
}

CVXField* CVXBaseView::LastFocusField() const {
    if (m_fields.empty()) return nullptr;
    const std::size_t count = m_fields.size();
    CVXField* last = m_fields.back().field.get();
    // The mirror of FirstFocusField, except that a second step starts from the entry before the
    // last tab stop and not from the control just reached.
    if (count >= 3 && last && last->GetControlId() == kLastTabStopId && m_fields[count - 2].field) {
        QWidget* previous = NextTabItem(last->GetWindow(), true);
        if (const CVXField* stop = FieldOfWindow(previous, true); previous && IsTabStopField(stop))
            previous = NextTabItem(m_fields[count - 2].field->GetWindow(), true);
        if (CVXField* field = FieldOfWindow(previous, true); field && !IsTabStopField(field)) return field;
    }
    for (std::size_t i = count; i-- > 0;) {
        CVXField* field = m_fields[i].field.get();
        if (field && !IsTabStopField(field) && field->IsActive()) return field;
    }
    return nullptr;
}

CVXField* CVXBaseView::GetFirstField() const {
    // A field set as the first one wins only while it is active; after that the search decides
    // again on each call.
    return m_firstField && m_firstField->IsActive() ? m_firstField : FirstFocusField();
}

CVXField* CVXBaseView::GetLastField() const {
    return m_lastField && m_lastField->IsActive() ? m_lastField : LastFocusField();
}

void CVXBaseView::FocusCurrentField() {
    if (m_fields.empty()) return;
    // A greyed current field is replaced for good, not just for this call. If no field can take
    // over, m_currentField becomes null and the window itself gets the focus below.
    if (!m_currentField || IsGreyed(m_currentField)) m_currentField = GetFirstField();
    if (m_currentField) {
        // A field that has the focus keeps it.
        if (!m_currentField->HasFocus()) m_currentField->SetFocus();
        return;
    }
    if (QWidget* window = GetWnd()) window->setFocus();
}

// Differs from FocusCurrentField in the last resort: when no field can take the keyboard, the
// focus stays where it is.
void CVXBaseView::FocusField() {
    if (m_fields.empty()) return;
    if (!m_currentField || IsGreyed(m_currentField)) m_currentField = GetFirstField();
    if (m_currentField && !m_currentField->HasFocus()) m_currentField->SetFocus();
}

bool CVXBaseView::ProcessMnemonic(QChar character) {
    QWidget* window = GetWnd();
    if (!window) return false;
    for (QWidget* child : ChildControls()) {
        if (!child->isEnabled() || !child->isVisibleTo(window)) continue;
        const QString text = platform::GetWindowText(child);
        if (text.isEmpty() || !platform::HasMnemonic(text, character)) continue;
        // For a template window the loop only establishes that some enabled, visible control has
        // the mnemonic. The instance then makes its own choice from the uppercase character, and
        // its answer is the result.
        if (auto* instance = platform::DialogTemplateInstance::FromHost(window))
            return instance->ProcessMnemonic(character.toUpper());
        // A window not built from a template: a button is clicked, anything else
        // focuses the next tab stop after it.
        if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            button->setFocus();
            button->click();
        } else if (QWidget* next = NextTabItem(child, false)) {
            next->setFocus();
        }
        // The key counts as handled once a control matches, even if no tab stop follows it to take
        // the focus.
        return true;
    }
    return false;
}

// ---- Control sizes -------------------------------------------------------------------

void CVXBaseView::CheckControlSize(QWidget* control) {
    // The setting is asked first, so with the log off no text is fetched or measured for the
    // controls InitFields passes through here.
    if (!control || !CFieldSizeLog::Instance().IsOn()) return;
    int extra = 0;
    switch (platform::ControlClassOf(control)) {
    case platform::ControlClass::Button: extra = 18; break;
    case platform::ControlClass::Static: extra = 2; break;
    default:
        if (qobject_cast<QTableView*>(control)) extra = 8;  // a grid
        break;
    }
    QString text = platform::GetWindowText(control);
    if (text.isEmpty()) return;
    // The mnemonic marks are not drawn as characters and must not add to the width.
    text.remove(QLatin1Char('&'));
    // If the text of a button measures 60 pixels, need is 60 + 18 = 78; a contents width of 70 is
    // then logged as a shortfall, while 78 is just enough.
    const int need = QFontMetrics(control->font()).horizontalAdvance(text) + extra;
    const int available = control->contentsRect().width();
    // A control without any width is passed over, since every text would be too wide for it.
    if (available > 0 && need > available)
        CFieldSizeLog::Instance().Write(m_templateId, platform::ControlIdOf(control), need, available);
}

void CVXBaseView::CheckAllControlSizes() {
    if (!GetWnd()) return;
    for (QWidget* child : ChildControls()) CheckControlSize(child);
}
