/*
 * Holds what list boxes and combo boxes share: items can be added before a window exists and wait
 * in m_pendingItems, then Attach moves them into the control. From then on the same calls go to
 * the control through the virtual Control methods, AddString, InsertString and SelectItem.
 * GetWindow decides between the two stores throughout. m_selectedIndex carries the selection
 * across, and Load puts it into the control by SetCurSel.
 */
#include "ui/fields/lists/VXListBoxBase.h"

#include "core/gui/QtText.h"
#include "platform/gui/ListTextOrder.h"

CVXListBoxBase::CVXListBoxBase(int controlId) : CVXField(controlId) {}

CVXListBoxBase::~CVXListBoxBase() = default;

bool CVXListBoxBase::Attach(IFieldOwner* owner) {
    if (GetWindow()) return true;
    m_selectedIndex = -1;
    // A failed attach leaves the pending items untouched, so it can be tried again.
    if (!AttachDlgControl(owner)) return false;
    BeforePendingItems();

    // A sorting control places each text where it belongs, moving the items placed before;
    // following every item to its final place gives each its own data and selection, also
    // among items with equal texts.
    std::vector<SPendingItem> pending;
    pending.swap(m_pendingItems);
    std::vector<int> positions;
    positions.reserve(pending.size());
    for (const SPendingItem& item : pending) {
        const int index = AddString(item.text);
        // If a sorting control puts "b" at 0 and then "a" at 0 too, the first position moves to 1
        // and the result is 1, 0. A failed add is kept as -1, which this test never shifts, so
        // positions stay parallel to pending.
        for (int& position : positions)
            if (index >= 0 && position >= index) ++position;
        positions.push_back(index);
    }
    // A second pass, because an index is final only after the last item is in. With several preset
    // items the last one is left in m_selectedIndex.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (positions[i] < 0) continue;
        SetControlData(positions[i], pending[i].data);
        MarkSelected(positions[i], pending[i].selected);
    }
    OnAttached();
    return true;
}

void CVXListBoxBase::Load() {
    if (GetWindow()) SetCurSel(m_selectedIndex, true);
}

int CVXListBoxBase::AddItem(const CStr& text) { return AddItemData(text, kNoData, false); }

int CVXListBoxBase::AddItemPtr(const CStr& text, void* data, bool select) {
    return AddWithData(-1, text, reinterpret_cast<std::uintptr_t>(data), kDataPointer, select);
}

int CVXListBoxBase::AddItemData(const CStr& text, std::uint32_t data, bool select) {
    // An item without data leaves the kind open, so a later item that carries some can still
    // settle it.
    return AddWithData(-1, text, data, data == kNoData ? kDataUndecided : kDataValue, select);
}

int CVXListBoxBase::InsertItem(int index, const CStr& text) { return InsertItemData(index, text, kNoData, false); }

int CVXListBoxBase::InsertItemPtr(int index, const CStr& text, void* data, bool select) {
    // A negative index becomes -2 because -1 would mean AddString, where a sorting control chooses
    // the place itself.
    return AddWithData(index < 0 ? -2 : index, text, reinterpret_cast<std::uintptr_t>(data), kDataPointer, select);
}

int CVXListBoxBase::InsertItemData(int index, const CStr& text, std::uint32_t data, bool select) {
    return AddWithData(index < 0 ? -2 : index, text, data, data == kNoData ? kDataUndecided : kDataValue, select);
}

// index -1 adds, -2 inserts at the end, else inserts there.
int CVXListBoxBase::AddWithData(int index, const CStr& text, std::uintptr_t data, int kind, bool select) {
    // The first item with data settles the kind for the field; later items do not change it.
    if (m_dataKind == kDataUndecided) m_dataKind = kind;
    if (!GetWindow()) {
        const int count = static_cast<int>(m_pendingItems.size());
        // With 3 pending items, index 9 or a negative one gives 3, the end.
        const int position = index < 0 || index > count ? count : index;
        m_pendingItems.insert(m_pendingItems.begin() + position, SPendingItem{text, data, select});
        return position;
    }
    const int added = index == -1 ? AddString(text) : InsertString(index < 0 ? -1 : index, text);
    // A negative result means that the control took no item, so there is none to give data or
    // selection to.
    if (added < 0) return added;
    SetControlData(added, data);
    MarkSelected(added, select);
    return added;
}

void CVXListBoxBase::MarkSelected(int index, bool select) {
    // False means "leave as it is", not "deselect", so adding an unselected item keeps the present
    // selection.
    if (!select) return;
    SelectItem(index, true);
    m_selectedIndex = index;
}

CStr CVXListBoxBase::GetItemText(int index) const {
    if (GetWindow()) return ControlText(index);
    if (index < 0 || index >= static_cast<int>(m_pendingItems.size())) return CStr();
    return m_pendingItems[index].text;
}

std::uint32_t CVXListBoxBase::GetItemData(int index) const {
    // Keeps the low 32 bits, so on a 64-bit platform a stored pointer has to be read with
    // GetItemDataPtr.
    return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(GetItemDataPtr(index)));
}

void* CVXListBoxBase::GetItemDataPtr(int index) const {
    std::uintptr_t data = 0;
    if (GetWindow())
        data = ControlData(index);
    else if (index >= 0 && index < static_cast<int>(m_pendingItems.size()))
        data = m_pendingItems[index].data;
    return reinterpret_cast<void*>(data);
}

void CVXListBoxBase::SetItemData(int index, std::uint32_t data) {
    // Widened as an unsigned number, so GetItemData gives back the same 32 bits.
    SetItemDataPtr(index, reinterpret_cast<void*>(static_cast<std::uintptr_t>(data)));
}

void CVXListBoxBase::SetItemDataPtr(int index, void* data) {
    const auto word = reinterpret_cast<std::uintptr_t>(data);
    if (GetWindow())
        SetControlData(index, word);
    else if (index >= 0 && index < static_cast<int>(m_pendingItems.size()))
        m_pendingItems[index].data = word;
}

void CVXListBoxBase::ResetContent() {
    // Emptying the list is not an edit, so no change is left waiting. The data kind stays as it
    // was settled.
    m_modified = false;
    m_pendingItems.clear();
    m_selectedIndex = -1;
    if (GetWindow()) ClearControl();
}

// Accepts each change; a derived field can return false, which makes a combo box skip its commit.
bool CVXListBoxBase::OnSelChange() { return true; }

int CVXListBoxBase::FindStringExact(const CStr& text) const {
    if (GetWindow()) return ControlFindExact(text);
    // Searches the waiting texts from the start (-1) for an exact match, so lookups work before
    // there is a control.
    return platform::FindItemText(
        static_cast<int>(m_pendingItems.size()), [this](int i) { return ToQString(m_pendingItems[i].text); }, -1,
        ToQString(text), true);
}

int CVXListBoxBase::GetCount() const {
    return GetWindow() ? ControlCount() : static_cast<int>(m_pendingItems.size());
}

int CVXListBoxBase::FireListEvent(int kind, int param) {
    return Fire(GetWindow(), kind, static_cast<std::uint32_t>(m_controlId), param);
}
