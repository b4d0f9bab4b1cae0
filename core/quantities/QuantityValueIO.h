#pragma once
// A quantity inside a record is stored as its value alone, a little-endian f64 in the
// base unit; the formatter is the quantity type's and never stored. (Stored tables of
// quantities use the wider element image of FormattedNumeric.h instead.)

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

template <class Q>
void WriteQuantity(std::ostream& out, const Q& quantity)
{
    WriteLE(out, quantity.GetValue());
}

// False, and the quantity unchanged, when the stream holds no whole value.
template <class Q>
bool ReadQuantity(std::istream& in, Q& quantity)
{
    double value = 0;
    if (!ReadLE(in, value))
        return false;
    quantity.SetRawValue(value);
    return true;
}
