#pragma once
// Dynamic tables: a default element and the elements in order, addressed by a
// 16-bit index (so at most 65535 elements). An index at or past the end reaches
// the default element, which is also what growing the table copies in.
//
//   TDynamicTableBase<T, N>   the in-memory list
//   TDynamicTable<T, N>       a versioned record (version 1) storing every element
//                             as a fixed-size image: u16 count, the default
//                             element's image, then count images
//   TDynamicTableDC<T, N, V>  a versioned record (version 1) of data-container
//                             elements stored by their own Write/Read: u16 count,
//                             u16 0, the default element's record, then the records
//
// N above 0 fixes the table at N elements: SetSize acts only for N, Erase answers
// false and Clear does nothing. V only distinguishes table kinds by name.
//
// Element images are pluggable through TableElementImage<T>, a struct with
//   Size                                  bytes of one image: a static constexpr int,
//                                         or a static function returning it
//   static bool Write(std::ostream&, const T&)   true when the image was written
//   static bool Read(std::istream&, T&)          true when a whole image was read
// Defaults are given for arithmetic types (little-endian value) and for data
// containers (the record as its Write makes it, zero-padded to the size of a
// default-constructed element's record). A type without an image can still be
// held in a TDynamicTable; only its stored form refuses (Write and Read give 0).

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <type_traits>
#include <vector>

#include "core/data/DataContainer.h"
#include "core/io/BinaryIO.h"

namespace NMeta {
// Marks a table for the reflection framework; carries nothing.
struct IsIterable {};
}  // namespace NMeta

template <class T>
struct TableElementImage {};

template <class T>
    requires std::is_arithmetic_v<T>
struct TableElementImage<T> {
    static constexpr int Size = static_cast<int>(sizeof(T));
    static bool Write(std::ostream& out, const T& value)
    {
        WriteLE(out, value);
        return !out.fail();
    }
    static bool Read(std::istream& in, T& value)
    {
        T read{};
        if (!ReadLE(in, read))
            return false;
        value = read;
        return true;
    }
};

template <class T>
    requires std::is_base_of_v<CBaseDataContainer, T>
struct TableElementImage<T> {
    static int Size()
    {
        static const int size = static_cast<int>(T().GetStoredSize());
        return size;
    }
    static bool Write(std::ostream& out, const T& element)
    {
        return WriteRecordImage(out, element, static_cast<std::size_t>(Size()));
    }
    static bool Read(std::istream& in, T& element)
    {
        return ReadRecordImage(in, element, static_cast<std::size_t>(Size()));
    }
};

namespace table_detail {

template <class T>
concept HasElementImage = requires(std::istream& in, std::ostream& out, T& element, const T& constElement) {
    { TableElementImage<T>::Write(out, constElement) } -> std::convertible_to<bool>;
    { TableElementImage<T>::Read(in, element) } -> std::convertible_to<bool>;
};

template <class T>
std::size_t ImageSize()
{
    if constexpr (requires { TableElementImage<T>::Size(); })
        return static_cast<std::size_t>(TableElementImage<T>::Size());
    else
        return static_cast<std::size_t>(TableElementImage<T>::Size);
}

}  // namespace table_detail

template <class T, int N = 0>
class TDynamicTableBase : public NMeta::IsIterable {
    static_assert(N >= 0 && N <= 0xFFFF, "a table holds at most 65535 elements");

public:
    using value_type = T;
    static constexpr std::uint16_t MaxCount = 0xFFFF;

    TDynamicTableBase() : m_elements(N, m_default) {}
    explicit TDynamicTableBase(const T& defaultElement)
        : m_default(defaultElement), m_elements(N, defaultElement) {}
    TDynamicTableBase(const TDynamicTableBase&) = default;
    TDynamicTableBase& operator=(const TDynamicTableBase& other)
    {
        if (this != &other)
            Assign(other);
        return *this;
    }
    virtual ~TDynamicTableBase() = default;

    // Copies the elements and the default element.
    virtual void Assign(const TDynamicTableBase& other)
    {
        m_default = other.m_default;
        m_elements = other.m_elements;
    }

    // Removes the element at index; false when the index is past the end.
    virtual bool Erase(std::uint16_t index)
    {
        if (N > 0 || index >= m_elements.size())
            return false;
        m_elements.erase(m_elements.begin() + index);
        return true;
    }

    // Removes every element; the default element stays.
    virtual void Clear()
    {
        if (N == 0)
            m_elements.clear();
    }

    // Drops the tail or appends copies of the default element; the new count.
    virtual std::uint16_t SetSize(std::uint16_t count)
    {
        if (N == 0 || count == N)
            m_elements.resize(count, m_default);
        return GetCount();
    }

    // Inserts a copy before index (index == count appends); false when the index
    // is past the end, the table is full or its size is fixed.
    bool Insert(std::uint16_t index, const T& element)
    {
        if (N > 0 || index > m_elements.size() || m_elements.size() >= MaxCount)
            return false;
        m_elements.insert(m_elements.begin() + index, element);
        return true;
    }
    bool Append(const T& element) { return Insert(GetCount(), element); }

    std::uint16_t GetCount() const { return static_cast<std::uint16_t>(m_elements.size()); }
    bool IsEmpty() const { return m_elements.empty(); }

    // The element at index, or the default element when index is past the end
    // (so a row beyond the table binds the default element, as editors expect).
    T& operator[](std::uint16_t index) { return index < m_elements.size() ? m_elements[index] : m_default; }
    const T& operator[](std::uint16_t index) const
    {
        return index < m_elements.size() ? m_elements[index] : m_default;
    }
    T& GetAt(std::uint16_t index) { return (*this)[index]; }
    const T& GetAt(std::uint16_t index) const { return (*this)[index]; }

    const T& GetDefaultElement() const { return m_default; }
    T& GetDefaultElement() { return m_default; }
    void SetDefaultElement(const T& element) { m_default = element; }

    auto begin() { return m_elements.begin(); }
    auto end() { return m_elements.end(); }
    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }

protected:
    T m_default{};
    std::vector<T> m_elements;
};

template <class T, int N = 0>
class TDynamicTable : public CDataContainer, public TDynamicTableBase<T, N> {
    using Base = TDynamicTableBase<T, N>;

public:
    TDynamicTable() = default;
    explicit TDynamicTable(const T& defaultElement) : Base(defaultElement) {}
    TDynamicTable(const TDynamicTable&) = default;
    TDynamicTable& operator=(const TDynamicTable& other)
    {
        if (this != &other) {
            CDataContainer::operator=(other);
            Base::operator=(other);
        }
        return *this;
    }

    // Every element takes the default element's value; the count stays.
    void SetDefaults() override
    {
        for (T& element : this->m_elements)
            element = this->m_default;
    }

    std::size_t GetStoredSize() const override
    {
        if constexpr (table_detail::HasElementImage<T>)
            return 3 + table_detail::ImageSize<T>() * (std::size_t{this->GetCount()} + 1);
        else
            return 1;
    }

    std::uint16_t WriteBody(std::ostream& out) const override
    {
        if constexpr (table_detail::HasElementImage<T>) {
            using Image = TableElementImage<T>;
            WriteLE(out, this->GetCount());
            if (!Image::Write(out, this->m_default))
                return 0;
            for (const T& element : this->m_elements) {
                if (!Image::Write(out, element))
                    return 0;
            }
            return StreamOk(out);
        } else {
            out.setstate(std::ios::failbit);
            return 0;
        }
    }

    std::uint16_t ReadBody(std::istream& in) override
    {
        if constexpr (table_detail::HasElementImage<T>) {
            using Image = TableElementImage<T>;
            std::uint16_t count = 0;
            if (!ReadLE(in, count))
                return 0;
            T defaultElement = this->m_default;
            if (!Image::Read(in, defaultElement) || in.fail())
                return 0;
            this->m_default = defaultElement;
            if (this->SetSize(count) != count) {
                // A fixed-size table cannot take another count; what follows
                // would be misread, so the record is refused as corrupt.
                in.setstate(std::ios::failbit);
                return 0;
            }
            // A short stream ends the read at the first missing image.
            for (T& element : this->m_elements) {
                if (!Image::Read(in, element) || in.fail())
                    return 0;
            }
            return StreamOk(in);
        } else {
            return 0;
        }
    }
};

template <class T, int N = 0, int V = 1>
class TDynamicTableDC : public TDynamicTable<T, N> {
    static_assert(std::is_base_of_v<CBaseDataContainer, T>, "elements must be data containers");

public:
    using TDynamicTable<T, N>::TDynamicTable;

    // Every element takes its own defaults; the count and the default element stay.
    void SetDefaults() override
    {
        for (T& element : this->m_elements)
            element.SetDefaults();
    }

    std::size_t GetStoredSize() const override
    {
        std::size_t size = 5 + this->m_default.GetStoredSize();
        for (const T& element : this->m_elements)
            size += element.GetStoredSize();
        return size;
    }

    std::uint16_t WriteBody(std::ostream& out) const override
    {
        WriteLE(out, this->GetCount());
        WriteLE(out, std::uint16_t{0});
        if (!this->m_default.Write(out))
            return 0;
        for (const T& element : this->m_elements) {
            if (!element.Write(out))
                return 0;
        }
        return CDataContainer::StreamOk(out);
    }

    std::uint16_t ReadBody(std::istream& in) override
    {
        std::uint16_t count = 0;
        std::uint16_t reserved = 0;
        if (!ReadLE(in, count) || !ReadLE(in, reserved))
            return 0;
        T defaultElement = this->m_default;
        if (!defaultElement.Read(in) || in.fail())
            return 0;
        this->m_default = defaultElement;
        if (this->SetSize(count) != count) {
            in.setstate(std::ios::failbit);
            return 0;
        }
        for (T& element : this->m_elements) {
            if (!element.Read(in) || in.fail())
                return 0;
        }
        return CDataContainer::StreamOk(in);
    }

protected:
    // For tables whose stored form says a cut table keeps the elements read whole (the
    // base read resets every element on a failed body): a refused version resets the
    // table, a failed body keeps what was read and fails the stream, so that the record
    // around the table stops too.
    std::uint16_t ReadKeepingWholeElements(std::istream& in)
    {
        if (!this->ReadKnownVersion(in)) {
            this->SetDefaults();
            return 0;
        }
        if (const std::uint16_t result = ReadBody(in))
            return result;
        in.setstate(std::ios::failbit);
        return 0;
    }
};
