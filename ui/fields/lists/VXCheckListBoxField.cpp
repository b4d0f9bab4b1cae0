/*
 * Keeps check marks and the highlight of a list box apart: SelectItem and SelectString end in
 * SetCheck, while SetCurSel moves the highlight and fires kEventSelChange. Items marked as
 * selected before the control existed go through SelectItem too, so they come up checked.
 * Selection and check notifications from the control store m_selectedIndex first and fire their
 * event afterwards, so handlers see the new index.
 */
#include "ui/fields/lists/VXCheckListBoxField.h"

#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ControlInfo.h"
#include "platform/gui/DialogFonts.h"
#include "platform/gui/ListBoxAdapter.h"
#include "resources/StyleFlags.h"
#include "ui/events/Event.h"
#include "ui/fields/VXField.h"

CVXCheckListBoxField::CVXCheckListBoxField(int controlId) : CVXListBoxField(controlId) {}

CVXCheckListBoxField::~CVXCheckListBoxField() = default;

// Goes straight to CVXField, passing over any enabling of CVXListBoxField.
void CVXCheckListBoxField::Enable(bool enable) { CVXField::Enable(enable); }

void CVXCheckListBoxField::BeforePendingItems() {
    // The marks must exist before the items come, so that every item gets one.
    List()->SetCheckList(true);
}

void CVXCheckListBoxField::OnAttached() {
    QWidget* widget = GetWindow();
    const std::uint32_t needed = res::style::LBS_OWNERDRAWFIXED | res::style::LBS_HASSTRINGS;
    const std::uint32_t style = platform::StyleOf(widget);
    if ((style & needed) != needed) platform::SetStyleBits(widget, style | needed);
    // The first highlight is no act of the user's, so events are off while it is set. The former
    // state is put back instead of plain true, so a field whose events were off keeps them off.
    const bool events = AreEventsEnabled();
    EnableEvents(false);
    List()->SetCurSel(0);
    EnableEvents(events);
    widget->setFont(platform::DialogFont());
}

int CVXCheckListBoxField::SelectString(const CStr& text, bool select) {
    const int index = FindStringExact(text);
    return index < 0 ? -1 : SelectItem(index, select);
}

int CVXCheckListBoxField::SetCurSel(int index, bool select) {
    platform::ListBoxAdapter* list = List();
    if (!list) return -1;
    if (IsMultipleSelection()) {
        list->SetSel(index, select);
        // SetSel's result is not used here, so the range is tested by hand: with 3 items, index 2
        // is remembered and index 3 becomes -1.
        m_selectedIndex = index >= 0 && index < list->GetCount() ? index : -1;
    } else {
        m_selectedIndex = list->SetCurSel(index);
    }
    // As the user's selection: only a check mark is data.
    SetModified(false);
    FireListEvent(kEventSelChange, m_selectedIndex);
    return m_selectedIndex;
}

int CVXCheckListBoxField::SelectItem(int index, bool select) {
    platform::ListBoxAdapter* list = List();
    // The range test also stops the -1 of a failed search from reaching SetCheck.
    if (!list || index < 0 || index >= list->GetCount()) return -1;
    list->SetCheck(index, select ? 1 : 0);
    return index;
}

int CVXCheckListBoxField::AddString(const CStr& text) { return List() ? List()->AddString(ToQString(text)) : -1; }

int CVXCheckListBoxField::InsertString(int index, const CStr& text) {
    return List() ? List()->InsertString(index, ToQString(text)) : -1;
}

bool CVXCheckListBoxField::IsItemChecked(int index) const { return List() && List()->GetCheck(index) == 1; }

void CVXCheckListBoxField::OnControlSelectionChanged() {
    if (!List()) return;
    m_selectedIndex = List()->GetCaretIndex();
    FireListEvent(kEventSelChange, m_selectedIndex);
}

void CVXCheckListBoxField::OnControlDoubleClicked() {
    if (List()) FireListEvent(kEventDoubleClick, List()->GetCaretIndex());
}

void CVXCheckListBoxField::OnControlCheckChanged(int item) {
    // The toggled item: the caret's, whether the mark was clicked or toggled with Space.
    m_selectedIndex = item;
    // Commit comes before the event, so a kEventCheckToggled handler runs after the field has had
    // its chance to store the change.
    Commit();
    OnSelChange();
    FireListEvent(kEventCheckToggled, item);
}
