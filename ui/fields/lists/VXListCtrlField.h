#pragma once
// CVXListCtrlField: a report-style list view (whole rows selected). While its events are on
// it raises kind 1 for a click or right click, kind 5 for a double click and kind 3 for each
// item the user selects, all with parameter 0, and a column click sorts the items with the
// owner's comparison (three items at least): ascending on a new column, reversed on the same
// one, shown by the header's sort mark. Like the list box, its enabling only switches these
// events; the control stays usable for scrolling and reading.

#include "platform/Messages.h"
#include "ui/fields/VXField.h"

namespace platform {
class ListViewAdapter;
}

class CVXListCtrlField : public CVXField {
public:
    // The comparison of two items' data words: negative when the first sorts first. The sort
    // parameter is column + 1 for ascending and -(column + 1) for descending order.
    using CompareFunc = int (*)(LPARAM item1, LPARAM item2, LPARAM sortParam);

    // multiSelect 0: one selected item at most, shown also without the focus.
    CVXListCtrlField(int controlId, int multiSelect, CompareFunc compare);
    ~CVXListCtrlField() override;

    bool Attach(IFieldOwner* owner) override;
    // Only switches the events and the sorting on or off.
    void Enable(bool enable = true) override;

    // Inserts a column as wide as `widthChars` letters "H" of the list's font; its index.
    int InsertColumn(int index, const CStr& title, int widthChars);
    // Deselects the item, or every selected item for -1.
    void ClearSelection(int index);

    // The control's calls (items, texts, data, selection); null before attach.
    platform::ListViewAdapter* ListView() const;
    bool AreListEventsEnabled() const { return m_eventsEnabled; }
    int GetSortColumn() const { return m_sortColumn; }
    bool IsSortAscending() const { return m_sortAscending; }

protected:
    // A key went up in the list, after the list handled it. Nothing here.
    virtual void OnKeyReleased(int virtualKey);

    void OnControlClicked() override;
    void OnControlRightClicked() override;
    void OnControlDoubleClicked() override;
    void OnControlSelectionChanged() override;
    void OnControlColumnClicked(int column) override;
    void OnControlKeyUp(int virtualKey) override;

private:
    int m_sortColumn = -1;
    bool m_sortAscending = false;
    CompareFunc m_compare;
    int m_multiSelect;
    bool m_eventsEnabled = false;
};
