#pragma once
// CVXComboBoxTypedField<T>: a combo box bound to an integer (or enumeration) member that
// holds the data word of the selected item. Loading selects the item whose data word is
// the member's value (none when no item carries it); the user's selection writes the
// selected item's data word and raises kind 3 with the new index, as every combo does.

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

    void Load() override
    {
        m_selectedIndex = IndexOfValue();
        CVXComboBoxField::Load();
    }

    bool Commit() override
    {
        if (!CVXComboBoxField::Commit())
            return false;
        const int index = GetSelectedIndex();
        if (m_member && index >= 0) {
            const std::uint32_t data = GetItemData(index);
            if (data != kNoData)
                *m_member = static_cast<T>(static_cast<std::int32_t>(data));
        }
        return true;
    }

    // The first item whose data word is the member's value; -1 when none is.
    int IndexOfValue() const
    {
        if (!m_member)
            return -1;
        const auto wanted = static_cast<std::uint32_t>(static_cast<std::int32_t>(*m_member));
        for (int i = 0; i < GetCount(); ++i) {
            if (GetItemData(i) == wanted)
                return i;
        }
        return -1;
    }

private:
    T* m_member;
};
