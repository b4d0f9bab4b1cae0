#pragma once
// A growable vector of numbers with an explicit capacity, as the gas tables,
// the collected data and the calculation engines keep them. Values past the
// count are not meaningful. Stored form: u32 count, then count values
// little-endian (f64 for double).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <type_traits>
#include <vector>

#include "core/io/BinaryIO.h"
#include "isotherm/numeric/NumStream.h"

template <class T>
class CNumVector {
    static_assert(std::is_arithmetic_v<T>, "CNumVector holds numbers");

public:
    // The largest count a stored vector may announce; anything above is corrupt.
    static constexpr std::uint32_t MaxStoredCount = 10'000'000;

    CNumVector() = default;
    explicit CNumVector(unsigned n) { SetSize(n); }
    CNumVector(const CNumVector& other) { *this = other; }
    CNumVector(CNumVector&& other) noexcept { Swap(other); }
    ~CNumVector() = default;

    CNumVector& operator=(const CNumVector& other)
    {
        if (this != &other) {
            SetSize(other.m_count);
            std::copy_n(other.m_values.get(), other.m_count, m_values.get());
        }
        return *this;
    }
    CNumVector& operator=(CNumVector&& other) noexcept
    {
        if (this != &other) {
            CNumVector moved;
            moved.Swap(other);
            Swap(moved);
        }
        return *this;
    }

    void Swap(CNumVector& other) noexcept
    {
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_values, other.m_values);
    }

    // Count = n. The storage is replaced when it is too small or n is 0;
    // the values are not kept either way.
    void SetSize(unsigned n)
    {
        if (m_capacity < n || n == 0)
            Allocate(n);
        m_count = n;
    }

    // Like SetSize but keeps the first min(old count, n) values; shrinking
    // keeps the storage.
    void Resize(unsigned n)
    {
        if (m_capacity < n || n == 0) {
            std::unique_ptr<T[]> old = std::move(m_values);
            const unsigned kept = std::min(m_count, n);
            Allocate(n);
            std::copy_n(old.get(), kept, m_values.get());
        }
        m_count = n;
    }

    unsigned GetCount() const { return m_count; }
    unsigned GetCapacity() const { return m_capacity; }
    bool IsEmpty() const { return m_count == 0; }

    T& operator[](std::size_t i) { return m_values[i]; }
    const T& operator[](std::size_t i) const { return m_values[i]; }
    T* GetData() { return m_values.get(); }
    const T* GetData() const { return m_values.get(); }
    T* begin() { return m_values.get(); }
    T* end() { return m_values.get() + m_count; }
    const T* begin() const { return m_values.get(); }
    const T* end() const { return m_values.get() + m_count; }

    // Bytes that Write produces.
    std::size_t GetStreamSize() const { return 4 + std::size_t{m_count} * sizeof(T); }

    void Write(std::ostream& out) const
    {
        WriteLE(out, static_cast<std::uint32_t>(m_count));
        num_stream::WriteValues(out, m_values.get(), m_count);
    }

    // Reads the stored form. A count above MaxStoredCount or a stream that ends
    // early fails the stream and leaves the vector as it was. The values are
    // gathered as they arrive, so a corrupt count cannot claim memory that the
    // stream does not back.
    bool Read(std::istream& in)
    {
        std::uint32_t count = 0;
        if (!ReadLE(in, count))
            return false;
        if (count > MaxStoredCount) {
            in.setstate(std::ios::failbit);
            return false;
        }
        std::vector<T> values;
        if (!num_stream::ReadValues(in, count, values))
            return false;
        // Reuse the storage when it is large enough.
        SetSize(count);
        std::copy(values.begin(), values.end(), m_values.get());
        return true;
    }

private:
    void Allocate(unsigned n)
    {
        m_values.reset();
        m_capacity = 0;
        if (n > 0) {
            m_values = std::make_unique<T[]>(n);  // zeroed: no stale numbers
            m_capacity = n;
        }
    }

    unsigned m_count = 0;
    unsigned m_capacity = 0;
    std::unique_ptr<T[]> m_values;
};
