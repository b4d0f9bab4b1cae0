#pragma once
// CVXComboBoxField: a combo box. The user's selection is remembered, committed (while
// commitOnSelect is set and OnSelChange allows) and raises kind 3 with the new index;
// the drop-down raises kind 1 while the list's events are on; typing in an editable
// combo commits. A selection the program makes raises no event. The typed combo fields
// derive from it.

#include <cstdint>

#include "ui/fields/lists/VXListBoxBase.h"

class QRect;

namespace platform {
class ComboBoxAdapter;
}

class CVXComboBoxField : public CVXListBoxBase {
public:
    // Child, visible, vertical scroll bar, tab stop, drop-down list.
    static constexpr std::uint32_t kDefaultStyle = 0x50210003u;

    explicit CVXComboBoxField(int controlId);
    // Makes the combo box at once in the view's window (style 0: the default style).
    CVXComboBoxField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId);
    ~CVXComboBoxField() override;

    // Selects the item with exactly this text; -1 (selection unchanged) when there is none.
    int SelectString(const CStr& text, bool select = true) override;
    // Selects without commit or event; an index the list does not have leaves no selection.
    int SetCurSel(int index, bool select = true) override;
    int GetSelectedIndex() const override;
    bool IsItemSelected(int index) const override;
    const std::vector<int>& GetSelectedItems() override;
    // When select: selects the item and remembers it. Returns the control's selection.
    int SelectItem(int index, bool select) override;
    int AddString(const CStr& text) override;
    int InsertString(int index, const CStr& text) override;

protected:
    platform::ComboBoxAdapter* Combo() const;

    void OnAttached() override;
    int ControlCount() const override;
    CStr ControlText(int index) const override;
    int ControlFindExact(const CStr& text) const override;
    std::uintptr_t ControlData(int index) const override;
    void SetControlData(int index, std::uintptr_t data) override;
    void ClearControl() override;

    void OnControlSelectionChanged() override;
    void OnControlDropDown() override;
    void OnControlEditChanged() override;
};
