/*
 * Keeps many texts back to back in one buffer, with m_ends holding where each one stops. A text
 * starts where the one before it ends, so "ab", an empty text and "cde" give the ends 2, 2 and 5.
 * The last end doubles as the used length. push_back and Replace reserve room before they alter
 * the list, so a failed growth of the buffer leaves it as it was.
 */
#include "reports/model/items/PackedStrings.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {

constexpr std::size_t kMostUnits = std::numeric_limits<std::uint32_t>::max();

}  // namespace

CPackedStrings::CPackedStrings(const CPackedStrings& other) : m_ends(other.m_ends)
{
    const std::size_t units = m_ends.empty() ? 0 : m_ends.back();
    Reserve(units);
    if (units > 0)
        std::memcpy(m_text, other.m_text, units * sizeof(char16_t));
}

CPackedStrings& CPackedStrings::operator=(const CPackedStrings& other)
{
    if (this != &other) {
        // Copying into a local first means a failed allocation leaves this list whole; the move
        // that follows cannot throw.
        CPackedStrings copy(other);
        *this = std::move(copy);
    }
    return *this;
}

CPackedStrings::CPackedStrings(CPackedStrings&& other) noexcept
    : m_text(other.m_text), m_capacity(other.m_capacity), m_ends(std::move(other.m_ends))
{
    other.m_text = nullptr;
    other.m_capacity = 0;
    // With neither buffer nor ends the source is an empty list again, and its destructor frees
    // nothing.
    other.m_ends.clear();
}

CPackedStrings& CPackedStrings::operator=(CPackedStrings&& other) noexcept
{
    if (this != &other) {
        std::free(m_text);
        m_text = other.m_text;
        m_capacity = other.m_capacity;
        m_ends = std::move(other.m_ends);
        other.m_text = nullptr;
        other.m_capacity = 0;
        other.m_ends.clear();
    }
    return *this;
}

CPackedStrings::~CPackedStrings()
{
    std::free(m_text);
}

// The index must be below size(); it is not checked here. The view has no terminating null.
std::u16string_view CPackedStrings::operator[](std::size_t index) const
{
    const std::uint32_t begin = index == 0 ? 0 : m_ends[index - 1];
    return {m_text + begin, static_cast<std::size_t>(m_ends[index] - begin)};
}

void CPackedStrings::Reserve(std::size_t units)
{
    if (units <= m_capacity)
        return;
    // Grows by at least half, with 64 units as the floor: from 64, a need of 65 gives 96 and a
    // need of 500 gives 500.
    std::size_t capacity = std::max<std::size_t>(units, m_capacity + m_capacity / 2);
    capacity = std::max<std::size_t>(capacity, 64);
    // The characters are trivially copyable: realloc may move a large block's pages.
    void* grown = std::realloc(m_text, capacity * sizeof(char16_t));
    if (grown == nullptr)
        throw std::bad_alloc();
    // A failed realloc leaves the old block valid, so m_text is assigned only after the null
    // check.
    m_text = static_cast<char16_t*>(grown);
    m_capacity = capacity;
}

void CPackedStrings::push_back(std::u16string_view text)
{
    const std::size_t used = m_ends.empty() ? 0 : m_ends.back();
    // Subtracting from the limit avoids a sum that could wrap; used cannot pass the limit, being a
    // 32-bit end.
    if (text.size() > kMostUnits - used)
        throw std::length_error("CPackedStrings: more than 2^32 - 1 characters");
    Reserve(used + text.size());
    if (!text.empty())
        std::memcpy(m_text + used, text.data(), text.size() * sizeof(char16_t));
    m_ends.push_back(static_cast<std::uint32_t>(used + text.size()));
}

void CPackedStrings::Replace(std::size_t index, std::u16string_view text)
{
    if (index >= m_ends.size())
        return;
    const std::size_t begin = index == 0 ? 0 : m_ends[index - 1];
    const std::size_t end = m_ends[index];
    const std::size_t used = m_ends.back();
    const std::size_t after = used - end;
    const std::size_t newUsed = used - (end - begin) + text.size();
    if (newUsed > kMostUnits)
        throw std::length_error("CPackedStrings: more than 2^32 - 1 characters");
    // Copy the text first: it may lie in this buffer, which may move.
    const std::u16string copy(text);
    Reserve(newUsed);
    // The tail moves before the new text goes in, or a longer text would overwrite it. With "ab",
    // "cde", "f", replacing index 1 by "z" moves "f" from 5 to 3, and the ends 2, 5, 6 become 2,
    // 3, 4.
    if (after > 0)
        std::memmove(m_text + begin + copy.size(), m_text + end, after * sizeof(char16_t));
    if (!copy.empty())
        std::memcpy(m_text + begin, copy.data(), copy.size() * sizeof(char16_t));
    // Signed, because a shorter text shifts the ends down: here 1 - 3 = -2.
    const auto shift = static_cast<std::int64_t>(copy.size()) - static_cast<std::int64_t>(end - begin);
    for (std::size_t i = index; i < m_ends.size(); ++i)
        m_ends[i] = static_cast<std::uint32_t>(static_cast<std::int64_t>(m_ends[i]) + shift);
}

void CPackedStrings::clear()
{
    // The buffer and its capacity stay for the next texts.
    m_ends.clear();
}
