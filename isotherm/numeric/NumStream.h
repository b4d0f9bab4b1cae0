#pragma once
// Whole runs of numbers in their stored form (little-endian, no padding), read and
// written in blocks rather than value by value: gas tables of a hundred thousand
// values are read whenever an adsorptive or a sample opens.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <istream>
#include <ostream>
#include <vector>

#include "core/io/BinaryIO.h"

namespace num_stream {

// Values read per block: a corrupt count claims no more memory than this before
// the stream has to back it.
constexpr std::size_t BlockValues = 4096;

template <class T>
void WriteValues(std::ostream& out, const T* values, std::size_t n)
{
    if constexpr (std::endian::native == std::endian::little) {
        WriteBytes(out, values, n * sizeof(T));
    } else {
        for (std::size_t i = 0; i < n; ++i)
            WriteLE(out, values[i]);
    }
}

// Appends n stored values to values, block by block; false (the stream failed)
// when the stream ends first.
template <class T>
bool ReadValues(std::istream& in, std::size_t n, std::vector<T>& values)
{
    const std::size_t start = values.size();
    for (std::size_t done = 0; done < n;) {
        const std::size_t block = std::min(n - done, BlockValues);
        values.resize(start + done + block);
        T* target = values.data() + start + done;
        if constexpr (std::endian::native == std::endian::little) {
            if (!ReadBytes(in, target, block * sizeof(T)))
                return false;
        } else {
            for (std::size_t i = 0; i < block; ++i)
                if (!ReadLE(in, target[i]))
                    return false;
        }
        done += block;
    }
    return true;
}

}  // namespace num_stream
