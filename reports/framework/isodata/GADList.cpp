/*
 * Keeps an ordered list of GADs under 16-bit indexes, answering null, false or nothing at all for
 * an index out of range.
 */
#include "reports/framework/isodata/GADList.h"

#include "reports/framework/isodata/GAD.h"

namespace {

// The largest count GetCount can return; one more item would read back as 0.
constexpr std::size_t kMaxItems = 0xFFFF;

}  // namespace

GADList::GADList() = default;

// Defined here, where GAD is complete, because deleting the items needs its full type.
GADList::~GADList() = default;

GAD* GADList::GetAt(std::uint16_t index) const
{
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

bool GADList::Insert(std::uint16_t index, std::unique_ptr<GAD> item)
{
    if (index > m_items.size() || m_items.size() >= kMaxItems)
        return false;
    m_items.insert(m_items.begin() + index, std::move(item));
    return true;
}

void GADList::EraseAt(std::uint16_t index)
{
    if (index < m_items.size())
        m_items.erase(m_items.begin() + index);
}

void GADList::Clear()
{
    m_items.clear();
}

void GADList::Resize(std::uint16_t count)
{
    m_items.resize(count);
}
