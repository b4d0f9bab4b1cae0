/*
 * Keeps a vector of colours parallel to the items of a list box and handles the arrow keys itself.
 * Items and colours are changed by separate calls, and the colour has to go first: InsertColor
 * before the item is inserted, RemoveColor before DeleteString, because the item calls then show
 * the colours again from that index on. Plain arrows change the selection here, whereas Ctrl with
 * an arrow merely posts a request and leaves the entries as they are.
 */
#include "ui/fields/lists/VXFancyListField.h"

#include <QWidget>
#include <algorithm>

#include "platform/gui/ListBoxAdapter.h"
#include "platform/gui/VirtualKeys.h"
#include "ui/fields/lists/VXFancyListCtrl.h"

CVXFancyListField::CVXFancyListField(int controlId, const CStr& notifyClass)
    : CVXListBoxField(controlId), m_notifyClass(notifyClass) {}

CVXFancyListField::~CVXFancyListField() = default;

void CVXFancyListField::OnAttached() {
    CVXListBoxField::OnAttached();
    List()->SetOwnerDrawnColors(true);
    // Covers all items, since those added before the window existed are already in the control by
    // now.
    ShowColors(0);
}

void CVXFancyListField::ResetContent() {
    CVXListBoxField::ResetContent();
    m_colors.clear();
}

int CVXFancyListField::AddString(const CStr& text) {
    const int index = CVXListBoxField::AddString(text);
    // Starts at the new item and runs to the end, because the items behind it have moved to other
    // indexes.
    if (index >= 0) ShowColors(index);
    return index;
}

int CVXFancyListField::InsertString(int index, const CStr& text) {
    const int inserted = CVXListBoxField::InsertString(index, text);
    if (inserted >= 0) ShowColors(inserted);
    return inserted;
}

int CVXFancyListField::DeleteString(int index) {
    int left = -1;
    if (GetWindow()) {
        left = List()->DeleteString(index);
    } else if (index >= 0 && index < static_cast<int>(m_pendingItems.size())) {
        m_pendingItems.erase(m_pendingItems.begin() + index);
        left = static_cast<int>(m_pendingItems.size());
    }
    if (left < 0) return -1;
    // With item 4 remembered, deleting item 2 makes it 3, deleting item 4 makes it -1, and
    // deleting item 6 leaves it alone.
    if (m_selectedIndex == index)
        m_selectedIndex = -1;
    else if (m_selectedIndex > index)
        --m_selectedIndex;
    ShowColors(index);
    return left;
}

void CVXFancyListField::InsertColor(int index, const QColor& color) {
    // Counted before the item itself goes in, so this must be called ahead of the insertion.
    const int items = GetCount();
    // The item goes to the end for such an index: so does its colour.
    const int position = index < 0 || index > items ? items : index;
    // With 3 items, 1 colour and index -1, the position is 3: two black entries fill the gap and
    // the new colour becomes the fourth.
    if (position > static_cast<int>(m_colors.size())) m_colors.resize(position, QColor(Qt::black));
    m_colors.insert(m_colors.begin() + position, color);
}

void CVXFancyListField::RemoveColor(int index) {
    if (index >= 0 && index < static_cast<int>(m_colors.size())) m_colors.erase(m_colors.begin() + index);
}

void CVXFancyListField::SetItemColor(int index, const QColor& color) {
    if (index < 0) return;
    if (index >= static_cast<int>(m_colors.size())) m_colors.resize(index + 1, QColor(Qt::black));
    m_colors[index] = color;
    ShowColors(index);
}

QColor CVXFancyListField::GetItemColor(int index) const {
    // An invalid QColor counts as no colour, so it is shown black as well.
    if (index < 0 || index >= static_cast<int>(m_colors.size()) || !m_colors[index].isValid()) return Qt::black;
    return m_colors[index];
}

void CVXFancyListField::ShowColors(int from) {
    platform::ListBoxAdapter* list = List();
    // Before the control exists the colours are just stored; OnAttached shows them later.
    if (!list) return;
    for (int i = std::max(from, 0); i < list->GetCount(); ++i) list->SetItemTextColor(i, GetItemColor(i));
}

int CVXFancyListField::CurrentIndex() const {
    platform::ListBoxAdapter* list = List();
    if (!list) return -1;
    return IsMultipleSelection() ? list->GetCaretIndex() : list->GetCurSel();
}

bool CVXFancyListField::OnControlKeyDown(int virtualKey, platform::KeyModifiers modifiers) {
    if (virtualKey != platform::VK_UP && virtualKey != platform::VK_DOWN)
        return CVXListBoxField::OnControlKeyDown(virtualKey, modifiers);
    // Both arrows are reported as handled, even when nothing moves, so the base class does not see
    // them.
    if (modifiers.control)
        PostMoveEntry(virtualKey);
    else
        MoveSelection(virtualKey == platform::VK_UP ? -1 : +1);
    return true;
}

void CVXFancyListField::MoveSelection(int step) {
    platform::ListBoxAdapter* list = List();
    const int count = list ? list->GetCount() : 0;
    if (count == 0) return;
    const int current = CurrentIndex();
    // Without a current item either arrow goes to item 0. With 5 items, Down on item 4 gives 5,
    // clamped back to 4, and the next line returns without an event.
    const int target = current < 0 ? 0 : std::clamp(current + step, 0, count - 1);
    if (target == current) return;
    if (IsMultipleSelection()) {
        // Index -1 addresses all items, so the old selection is cleared before the target is
        // selected. The caret must follow, because CurrentIndex reads it for the next key.
        list->SetSel(-1, false);
        list->SetSel(target, true);
        list->SetCaretIndex(target);
    } else {
        list->SetCurSel(target);
    }
    GetWindow()->update();
    // The user moved the selection: the field hears it as any selection of the user's, so
    // that its remembered selection is the one shown.
    OnControlSelectionChanged();
}

void CVXFancyListField::PostMoveEntry(int virtualKey) {
    // A disabled list keeps its entries where they are, as it ignores every other change.
    if (!m_eventsEnabled) return;
    const int index = CurrentIndex();
    const int count = GetCount();
    if (index < 0) return;
    // The first entry cannot go up nor the last one down: with 5 items, Down on index 4 is
    // dropped.
    if (virtualKey == platform::VK_UP ? index <= 0 : index >= count - 1) return;
    // Looked up by name at each request, so a control that has been destroyed gives null and the
    // request is dropped.
    const HWND target = CVXFancyListCtrl::FindMessageWindow(m_notifyClass);
    if (target) platform::PostMessage(target, CVXFancyListCtrl::MoveEntryMessage(), virtualKey, index);
}
