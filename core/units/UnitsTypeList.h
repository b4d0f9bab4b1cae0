#pragma once
// CUnitsTypeList: a compound unit, the product of unit types (an amount per
// mass, a pore size in a length unit...). The empty list is a dimensionless
// quantity. Types are kept in a singly linked list; adding puts a type at the
// front, so the list iterates in reverse order of adding. A copy is built by
// adding the source's types in the source's order, so a copy iterates in
// reverse order of its source (a move keeps the order).

#include <cstdint>
#include <iterator>
#include <memory>

#include "core/units/UnitsType.h"

class CUnitsTypeList {
    struct Node {
        explicit Node(const CUnitsType& t) : type(t) {}
        CUnitsType type;
        std::unique_ptr<Node> next;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = CUnitsType;
        using difference_type = std::ptrdiff_t;
        using pointer = const CUnitsType*;
        using reference = const CUnitsType&;

        const_iterator() = default;
        reference operator*() const { return m_node->type; }
        pointer operator->() const { return &m_node->type; }
        const_iterator& operator++()
        {
            m_node = m_node->next.get();
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return m_node == other.m_node; }

    private:
        friend class CUnitsTypeList;
        explicit const_iterator(const Node* node) : m_node(node) {}
        const Node* m_node = nullptr;
    };

    CUnitsTypeList() = default;
    // A list of that one type (implicit: a single type serves wherever a compound unit is asked).
    CUnitsTypeList(const CUnitsType& type);
    // Reverses the order: see above.
    CUnitsTypeList(const CUnitsTypeList& other);
    CUnitsTypeList& operator=(const CUnitsTypeList& other);
    CUnitsTypeList(CUnitsTypeList&& other) noexcept;
    CUnitsTypeList& operator=(CUnitsTypeList&& other) noexcept;
    ~CUnitsTypeList();

    // Puts the type at the front unless a type with its id is already in the list.
    void Add(const CUnitsType& type);
    void Clear();
    bool Contains(const CUnitsType& type) const;
    // Position counted from the front, from 0; -1 when the type is not in the list.
    int Find(const CUnitsType& type) const;

    std::uint16_t GetCount() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }

    // Every type of this list is in the other (an empty list equals only an empty list).
    bool operator==(const CUnitsTypeList& other) const;
    bool operator!=(const CUnitsTypeList& other) const { return !(*this == other); }

    const_iterator begin() const { return const_iterator(m_first.get()); }
    const_iterator end() const { return const_iterator(); }

private:
    void AddAllOf(const CUnitsTypeList& other);

    std::unique_ptr<Node> m_first;
    std::uint16_t m_count = 0;
};

// A list to which first and then second are added: it iterates second first.
CUnitsTypeList MakeUnitsTypeList(const CUnitsType& first, const CUnitsType& second);
