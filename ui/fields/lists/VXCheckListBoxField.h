#pragma once
// CVXCheckListBoxField: a list box with a check mark per item. Selecting an item the
// program's way (SelectItem, SelectString) sets its check mark; the user's selection
// raises kind 3, a double click kind 5, and toggling a mark commits and raises kind 7,
// each with the caret index.

#include "ui/fields/lists/VXListBoxField.h"

class CVXCheckListBoxField : public CVXListBoxField {
public:
    explicit CVXCheckListBoxField(int controlId);
    ~CVXCheckListBoxField() override;

    // The window's own enabling, as for other controls.
    void Enable(bool enable = true) override;

    // Finds the item and sets its check mark.
    int SelectString(const CStr& text, bool select = true) override;
    // Selects the item (a multiple-selection list: its selected state), commits, raises kind 3.
    int SetCurSel(int index, bool select = true) override;
    // Sets the item's check mark; the index, or -1 for an item the list does not have.
    int SelectItem(int index, bool select) override;
    int AddString(const CStr& text) override;
    int InsertString(int index, const CStr& text) override;

    // The item's check state is exactly checked (1).
    bool IsItemChecked(int index) const;

protected:
    void BeforePendingItems() override;
    void OnAttached() override;

    void OnControlSelectionChanged() override;
    void OnControlDoubleClicked() override;
    void OnControlCheckChanged(int item) override;
};
