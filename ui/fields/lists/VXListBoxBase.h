#pragma once
// CVXListBoxBase: the common part of the fields that present a list (combo box,
// list box, check list). Items added before the control exists are kept and
// added at attach, in order, with their data and selection; the field remembers
// the selected index and raises the selection (kind 3), double-click (kind 5) and
// check-mark (kind 7) events. Each concrete field supplies the raw control calls
// and its own selection rules.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"
#include "ui/fields/VXField.h"

class CVXListBoxBase : public CVXField {
public:
    // The data word of an item added without data.
    static constexpr std::uint32_t kNoData = 0x80000000u;

    // How item data is stored; fixed by the first add that carries data.
    enum DataKind : int { kDataUndecided = 0, kDataValue = 1, kDataPointer = 2 };

    explicit CVXListBoxBase(int controlId);
    ~CVXListBoxBase() override;

    // Takes the dialog control and moves the pending items into it; true at once when
    // the control is taken already.
    bool Attach(IFieldOwner* owner) override;
    // Shows the remembered selection (SetCurSel with select true).
    void Load() override;

    // Add and insert: without a control the item is kept pending and its position there is
    // returned; with one it goes into the control (a selected item becomes the selection)
    // and the control's index is returned.
    virtual int AddItem(const CStr& text);
    virtual int AddItemPtr(const CStr& text, void* data, bool select = false);
    virtual int AddItemData(const CStr& text, std::uint32_t data, bool select = false);
    virtual int InsertItem(int index, const CStr& text);
    virtual int InsertItemPtr(int index, const CStr& text, void* data, bool select = false);
    virtual int InsertItemData(int index, const CStr& text, std::uint32_t data, bool select = false);

    // Selects the item with exactly this text (case ignored); -1 when there is none.
    virtual int SelectString(const CStr& text, bool select = true) = 0;
    // Selects an item as the user would: per field, with commit and event.
    virtual int SetCurSel(int index, bool select = true) = 0;
    virtual int GetSelectedIndex() const = 0;
    virtual bool IsItemSelected(int index) const = 0;
    virtual CStr GetItemText(int index) const;
    virtual std::uint32_t GetItemData(int index) const;
    virtual void* GetItemDataPtr(int index) const;
    virtual void SetItemData(int index, std::uint32_t data);
    virtual void SetItemDataPtr(int index, void* data);
    // Removes every item, pending ones included; the selection becomes -1.
    virtual void ResetContent();
    // The indexes of all selected items, in index order (kept in a buffer of the field).
    virtual const std::vector<int>& GetSelectedItems() = 0;
    // Hook after a selection change; true here. Only a combo box's selection handling
    // uses the answer (false: no commit).
    virtual bool OnSelChange();
    // The raw control calls.
    virtual int SelectItem(int index, bool select) = 0;
    virtual int AddString(const CStr& text) = 0;
    virtual int InsertString(int index, const CStr& text) = 0;
    // The index of the item with exactly this text (case ignored), -1 when none: among the
    // pending items while there is no control, else in the control.
    virtual int FindStringExact(const CStr& text) const;

    // Items in the control, or pending while there is none.
    int GetCount() const;
    int GetDataKind() const { return m_dataKind; }
    bool AreListEventsEnabled() const { return m_eventsEnabled; }
    void EnableListEvents(bool enable) { m_eventsEnabled = enable; }
    bool GetCommitOnSelect() const { return m_commitOnSelect; }
    void SetCommitOnSelect(bool commit) { m_commitOnSelect = commit; }

protected:
    struct SPendingItem {
        CStr text;
        std::uintptr_t data = kNoData;  // the data word, a value or a pointer
        bool selected = false;
    };

    // Per field, at attach: before the pending items are added, and after.
    virtual void BeforePendingItems() {}
    virtual void OnAttached() {}
    // The control's own calls behind the shared operations.
    virtual int ControlCount() const = 0;
    virtual CStr ControlText(int index) const = 0;
    virtual int ControlFindExact(const CStr& text) const = 0;
    virtual std::uintptr_t ControlData(int index) const = 0;
    virtual void SetControlData(int index, std::uintptr_t data) = 0;
    virtual void ClearControl() = 0;

    // A selected item added to the control becomes the selection.
    void MarkSelected(int index, bool select);
    // Raises an event with this field's control id, sender its window.
    int FireListEvent(int kind, int param);

    std::vector<SPendingItem> m_pendingItems;
    int m_selectedIndex = -1;
    std::vector<int> m_selectedItems;
    int m_dataKind = kDataUndecided;
    bool m_eventsEnabled = false;
    bool m_commitOnSelect = false;

private:
    int AddWithData(int index, const CStr& text, std::uintptr_t data, int kind, bool select);
};
