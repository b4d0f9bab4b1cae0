/*
 * Every type enters the list through Add, which keeps each type once and m_count in step with the
 * nodes. The single-type constructor, both copy operations and MakeUnitsTypeList all build on it,
 * and equality relies on the uniqueness it gives.
 */
#include "core/units/UnitsTypeList.h"

#include <utility>

CUnitsTypeList::CUnitsTypeList(const CUnitsType& type)
{
    Add(type);
}

CUnitsTypeList::CUnitsTypeList(const CUnitsTypeList& other)
{
    AddAllOf(other);
}

CUnitsTypeList& CUnitsTypeList::operator=(const CUnitsTypeList& other)
{
    if (this != &other) {
        Clear();
        AddAllOf(other);
    }
    return *this;
}

// The count is taken with the nodes, so the source is left a consistent empty list.
CUnitsTypeList::CUnitsTypeList(CUnitsTypeList&& other) noexcept
    : m_first(std::move(other.m_first)), m_count(std::exchange(other.m_count, 0))
{
}

CUnitsTypeList& CUnitsTypeList::operator=(CUnitsTypeList&& other) noexcept
{
    if (this != &other) {
        // Frees the old nodes in Clear's loop; assigning over m_first would destroy the chain
        // recursively.
        Clear();
        m_first = std::move(other.m_first);
        m_count = std::exchange(other.m_count, 0);
    }
    return *this;
}

CUnitsTypeList::~CUnitsTypeList()
{
    Clear();
}

void CUnitsTypeList::AddAllOf(const CUnitsTypeList& other)
{
    for (const CUnitsType& type : other)
        Add(type);
}

void CUnitsTypeList::Add(const CUnitsType& type)
{
    // At 0xFFFF another increment would wrap the 16-bit count to 0, so the type is silently
    // dropped.
    if (Contains(type) || m_count == 0xFFFF)
        return;
    auto node = std::make_unique<Node>(type);
    node->next = std::move(m_first);
    m_first = std::move(node);
    ++m_count;
}

void CUnitsTypeList::Clear()
{
    // Unlinked one by one: a long list must not recurse through its nodes' destructors.
    while (m_first)
        m_first = std::move(m_first->next);
    m_count = 0;
}

int CUnitsTypeList::Find(const CUnitsType& type) const
{
    int position = 0;
    for (const CUnitsType& t : *this) {
        if (t == type)
            return position;
        ++position;
    }
    return -1;
}

bool CUnitsTypeList::Contains(const CUnitsType& type) const
{
    return Find(type) >= 0;
}

bool CUnitsTypeList::operator==(const CUnitsTypeList& other) const
{
    if (m_count != other.m_count)
        return false;
    // With equal counts and no duplicates, checking one direction is enough, in whatever order the
    // types stand.
    for (const CUnitsType& type : *this) {
        if (!other.Contains(type))
            return false;
    }
    return true;
}

CUnitsTypeList MakeUnitsTypeList(const CUnitsType& first, const CUnitsType& second)
{
    CUnitsTypeList list;
    list.Add(first);
    list.Add(second);
    return list;
}
