/*
 * Drives a combo box through its adapter and keeps m_selectedIndex in step with what the control
 * shows. Calls by the program end in the adapter's SetCurSel and fire no event; a choice by the
 * user arrives in OnControlSelectionChanged, which remembers, commits and then fires. The Control
 * methods are the hooks through which CVXListBoxBase reaches the items once a window exists.
 * Without a combo adapter the methods fall back to -1, 0 or an empty text.
 */
#include "ui/fields/lists/VXComboBoxField.h"

#include <QRect>
#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ComboBoxAdapter.h"
#include "platform/gui/DialogFonts.h"
#include "ui/events/Event.h"
#include "ui/fields/edit/ControlCreation.h"

CVXComboBoxField::CVXComboBoxField(int controlId) : CVXListBoxBase(controlId) { m_commitOnSelect = true; }

CVXComboBoxField::CVXComboBoxField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId)
    : CVXComboBoxField(controlId) {
    // When no control could be made, the owner stays unset here and nothing is subclassed.
    if (QWidget* widget = CreateFieldControl(owner, "ComboBox", rect, style ? style : kDefaultStyle, controlId, CStr())) {
        m_owner = owner;
        SubclassWindow(widget);
    }
}

CVXComboBoxField::~CVXComboBoxField() = default;

platform::ComboBoxAdapter* CVXComboBoxField::Combo() const {
    // The cast gives null both for no control and for a control of another kind, which is why the
    // callers test the result.
    return dynamic_cast<platform::ComboBoxAdapter*>(GetControl());
}

void CVXComboBoxField::OnAttached() { GetWindow()->setFont(platform::DialogFont()); }

int CVXComboBoxField::SelectString(const CStr& text, bool select) {
    if (!Combo()) return -1;
    const int index = FindStringExact(text);
    if (index < 0) return -1;
    if (select) Combo()->SetCurSel(index);
    // The comparison needs the old m_selectedIndex, so the new one is stored afterwards;
    // OnSelChange therefore still sees the former index.
    if (index != m_selectedIndex) OnSelChange();
    m_selectedIndex = index;
    return index;
}

int CVXComboBoxField::SetCurSel(int index, bool select) {
    platform::ComboBoxAdapter* combo = Combo();
    if (!combo) return -1;
    SelectItem(index, select);
    if (select) m_selectedIndex = index;
    const int current = combo->GetCurSel();
    // For an index the list has, both numbers agree and OnSelChange is not called. With 3 items
    // and index 7, m_selectedIndex is 7 while the control shows -1, so OnSelChange runs and -1 is
    // remembered.
    if (current != m_selectedIndex) {
        OnSelChange();
        // An index the list does not have is not remembered: the field reports what it shows.
        m_selectedIndex = current;
    }
    return current;
}

int CVXComboBoxField::GetSelectedIndex() const { return Combo() ? Combo()->GetCurSel() : -1; }

// The test for index >= 0 keeps -1 from matching the -1 that stands for no selection.
bool CVXComboBoxField::IsItemSelected(int index) const { return index >= 0 && index == GetSelectedIndex(); }

const std::vector<int>& CVXComboBoxField::GetSelectedItems() {
    // The returned reference is to this one member, so the next call overwrites the list a caller
    // still holds.
    m_selectedItems.clear();
    if (const int index = GetSelectedIndex(); index >= 0) m_selectedItems.push_back(index);
    return m_selectedItems;
}

int CVXComboBoxField::SelectItem(int index, bool select) {
    platform::ComboBoxAdapter* combo = Combo();
    if (!combo) return -1;
    if (select) {
        combo->SetCurSel(index);
        m_selectedIndex = index;
    }
    return combo->GetCurSel();
}

int CVXComboBoxField::AddString(const CStr& text) { return Combo() ? Combo()->AddString(ToQString(text)) : -1; }

int CVXComboBoxField::InsertString(int index, const CStr& text) {
    return Combo() ? Combo()->InsertString(index, ToQString(text)) : -1;
}

int CVXComboBoxField::ControlCount() const { return Combo() ? Combo()->GetCount() : 0; }

CStr CVXComboBoxField::ControlText(int index) const {
    return Combo() ? FromQString(Combo()->GetLBText(index)) : CStr();
}

int CVXComboBoxField::ControlFindExact(const CStr& text) const {
    return Combo() ? Combo()->FindStringExact(-1, ToQString(text)) : -1;
}

std::uintptr_t CVXComboBoxField::ControlData(int index) const { return Combo() ? Combo()->GetItemData(index) : 0; }

void CVXComboBoxField::SetControlData(int index, std::uintptr_t data) {
    if (Combo()) Combo()->SetItemData(index, data);
}

void CVXComboBoxField::ClearControl() {
    if (Combo()) Combo()->ResetContent();
}

void CVXComboBoxField::OnControlSelectionChanged() {
    if (!Combo()) return;
    m_selectedIndex = Combo()->GetCurSel();
    // OnSelChange can refuse the commit by returning false, but the event below is fired either
    // way.
    if (OnSelChange() && m_commitOnSelect) Commit();
    FireListEvent(kEventSelChange, m_selectedIndex);
}

void CVXComboBoxField::OnControlDropDown() {
    if (m_eventsEnabled) FireListEvent(kEventClick, m_selectedIndex);
}

void CVXComboBoxField::OnControlEditChanged() {
    // Only an editable combo has text of its own to commit; the selection has its own path above.
    if (Combo() && Combo()->IsEditable() && m_commitOnSelect) Commit();
}
