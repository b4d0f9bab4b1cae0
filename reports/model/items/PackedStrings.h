#pragma once
// CPackedStrings: a list of texts kept as one UTF-16 buffer and a 32-bit end offset a
// text. A report table of a million rows keeps its cells at the cost of their characters
// and four bytes each, where a text object a cell would take some 80 bytes more. The
// buffer grows by reallocation, which moves the pages of a large block instead of
// copying them, so a long list never holds its characters twice while it grows.

#include <cstdint>
#include <string_view>
#include <vector>

class CPackedStrings {
public:
    CPackedStrings() = default;
    CPackedStrings(const CPackedStrings& other);
    CPackedStrings& operator=(const CPackedStrings& other);
    CPackedStrings(CPackedStrings&& other) noexcept;
    CPackedStrings& operator=(CPackedStrings&& other) noexcept;
    ~CPackedStrings();

    std::size_t size() const { return m_ends.size(); }
    bool empty() const { return m_ends.empty(); }
    // The index-th text; valid until the next change.
    std::u16string_view operator[](std::size_t index) const;

    // Throws std::length_error when the characters would pass 2^32 - 1.
    void push_back(std::u16string_view text);
    // Replaces the index-th text (the texts after it move).
    void Replace(std::size_t index, std::u16string_view text);
    void clear();

private:
    void Reserve(std::size_t units);

    char16_t* m_text = nullptr;  // malloc'ed, m_capacity units
    std::size_t m_capacity = 0;
    std::vector<std::uint32_t> m_ends;
};
