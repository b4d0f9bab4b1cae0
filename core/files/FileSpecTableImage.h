#pragma once
// A file specification as an element of a stored table (TDynamicTable<CFileSpec>): the
// stored form keeps a 92-byte image per element that carries nothing a program can read
// back, so images are written as zeros and read elements stay as the table's default
// element. Include this before a table of file specifications is used.

#include <cstdint>
#include <istream>
#include <ostream>

#include "core/data/DynamicTable.h"
#include "core/files/FileSpec.h"

template <>
struct TableElementImage<CFileSpec> {
    static constexpr int Size = 92;
    static bool Write(std::ostream& out, const CFileSpec&)
    {
        const char zeros[Size] = {};
        out.write(zeros, Size);
        return !out.fail();
    }
    static bool Read(std::istream& in, CFileSpec&)
    {
        char image[Size];
        in.read(image, Size);
        return in.gcount() == Size;
    }
};
