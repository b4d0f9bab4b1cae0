#pragma once
// CVXListBoxField: a list box, single or multiple selection. Its enabling is not the
// window's: a disabled list box stays usable for scrolling and reading, but raises no
// events and its selection calls do nothing. The user's selection raises kind 3 and leaves
// the view unmodified (a selection is no data); a double click raises kind 5; both carry the
// caret index.

#include <cstdint>
#include <vector>

#include "ui/fields/lists/VXListBoxBase.h"

class QRect;

namespace platform {
class ListBoxAdapter;
}

class CVXListBoxField : public CVXListBoxBase {
public:
    // Child, visible, vertical scroll bar, border, tab stop, notify, sort.
    static constexpr std::uint32_t kDefaultStyle = 0x50A10003u;

    explicit CVXListBoxField(int controlId);
    // Makes the list box at once in the view's window (style 0: the default style).
    CVXListBoxField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId);
    ~CVXListBoxField() override;

    // Only switches the list's events and selection calls on or off.
    void Enable(bool enable = true) override;

    int SelectString(const CStr& text, bool select = true) override;
    // Selects (nothing for a negative index) and raises kind 3 with the new selection;
    // does nothing (-1) while the list's events are off.
    int SetCurSel(int index, bool select = true) override;
    int GetSelectedIndex() const override;
    bool IsItemSelected(int index) const override;
    const std::vector<int>& GetSelectedItems() override;
    // -1 while the list's events are off; a multiple-selection list sets the item's state.
    int SelectItem(int index, bool select) override;
    int AddString(const CStr& text) override;
    int InsertString(int index, const CStr& text) override;
    // Removes the item; the count left, or -1 for a bad index or without the control.
    int DeleteString(int index);

    // The width the list scrolls over: the widest text added, plus its margin.
    int GetHorizontalExtent() const { return m_horizontalExtent; }
    // Tab stops in dialog units: the parts of an item's text between tabs line up at them.
    void SetTabStops(const std::vector<int>& dialogUnits);

protected:
    platform::ListBoxAdapter* List() const;
    bool IsMultipleSelection() const;

    void BeforePendingItems() override;
    void OnAttached() override;
    int ControlCount() const override;
    CStr ControlText(int index) const override;
    int ControlFindExact(const CStr& text) const override;
    std::uintptr_t ControlData(int index) const override;
    void SetControlData(int index, std::uintptr_t data) override;
    void ClearControl() override;

    void OnControlSelectionChanged() override;
    void OnControlDoubleClicked() override;

private:
    void WidenExtent(const CStr& text);
    void TakeSelection();

    int m_horizontalExtent = 0;
};
