#pragma once
// CVXComboBoxTypedField<T>: a combo box bound to an integer (or enumeration) member. When
// its items carry values (data kind kDataValue) the member holds the selected item's
// value; otherwise it holds the selected item's index. Loading selects the item that
// stands for the member's value (none when no item does); the user's selection raises
// kind 3 with the new index, as every combo does, and the commit writes the member.
//
// At attach the items added before carry their preset flag (the select argument of the
// add): a preset item forces its value into the member, the last one winning; otherwise
// the item that stands for the member's value becomes the selected one.

#include <cstdint>
#include <type_traits>

#include "ui/fields/lists/VXComboBoxField.h"

template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CVXComboBoxTypedField : public CVXComboBoxField {
public:
    CVXComboBoxTypedField(int controlId, T* member) : CVXComboBoxField(controlId), m_member(member) {}
    // Makes the combo box at once in the view's window (style 0: the default style).
    CVXComboBoxTypedField(IFieldOwner* owner, const QRect& rect, std::uint32_t style, int controlId, T* member)
        : CVXComboBoxField(owner, rect, style, controlId), m_member(member) {}

    bool Attach(IFieldOwner* owner) override
    {
        if (m_member) {
            for (std::size_t i = 0; i < m_pendingItems.size(); ++i) {
                SPendingItem& item = m_pendingItems[i];
                const std::int32_t value = ItemValue(static_cast<int>(i));
                if (item.selected)
                    *m_member = static_cast<T>(value);
                else if (value == static_cast<std::int32_t>(*m_member))
                    item.selected = true;
            }
        }
        return CVXComboBoxField::Attach(owner);
    }

    void Load() override
    {
        m_selectedIndex = IndexOfValue();
        CVXComboBoxField::Load();
    }

    // The typed list's store: nothing without a change or without a selection.
    bool Commit() override
    {
        if (!CVXComboBoxField::Commit())
            return false;
        const int index = GetSelectedIndex();
        if (!m_member || index < 0)
            return false;
        *m_member = static_cast<T>(ItemValue(index));
        return true;
    }

    // The first item that stands for the member's value; -1 when none does.
    int IndexOfValue() const
    {
        if (!m_member)
            return -1;
        const auto wanted = static_cast<std::int32_t>(*m_member);
        for (int i = 0; i < GetCount(); ++i) {
            if (ItemValue(i) == wanted)
                return i;
        }
        return -1;
    }

    // What the member holds for the item: its value when the items carry values, else its
    // index.
    std::int32_t ItemValue(int index) const
    {
        if (GetDataKind() == kDataValue)
            return static_cast<std::int32_t>(GetItemData(index));
        return index;
    }

private:
    T* m_member;
};
