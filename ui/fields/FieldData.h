#pragma once
// The binding of integer, enumeration and bool data members: check boxes, radio
// groups and typed combo boxes read and write their member as an int through it.
// A binding may be shared between fields; the member must outlive them.

#include <type_traits>

class CVXFieldData {
public:
    virtual ~CVXFieldData() = default;
    virtual void Set(int value) = 0;
    virtual int Get() const = 0;
};

template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
class CTypedFieldData : public CVXFieldData {
public:
    explicit CTypedFieldData(T* member) : m_member(member) {}

    // Stores the value converted to T; for bool, true when non-zero.
    void Set(int value) override {
        if constexpr (std::is_same_v<T, bool>)
            *m_member = value != 0;
        else
            *m_member = static_cast<T>(value);
    }
    // The member widened to int: sign-extended for signed types, zero-extended for unsigned ones.
    int Get() const override { return static_cast<int>(*m_member); }

private:
    T* m_member;
};
