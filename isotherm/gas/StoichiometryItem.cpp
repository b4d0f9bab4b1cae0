/*
 * Stores and restores one gas with its factor as a single record, and hands out table entries by
 * index with a shared default for indexes past the table's end.
 */
#include "isotherm/gas/StoichiometryItem.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"

void StoichiometryItem::SetDefaults()
{
    gas.SetDefaults();
    factor = kDefaultFactor;
}

std::size_t StoichiometryItem::GetStoredSize() const
{
    return gas.GetStoredSize() + sizeof(double);
}

std::uint16_t StoichiometryItem::ReadBody(std::istream& in)
{
    double read = 0;
    if (gas.Read(in) && ReadLE(in, read) && !in.fail()) {
        factor = read;
        return 1;
    }
    // gas may already hold new values here while factor does not, so both are reset together.
    in.setstate(std::ios::failbit);
    SetDefaults();
    return 0;
}

std::uint16_t StoichiometryItem::WriteBody(std::ostream& out) const
{
    gas.Write(out);
    WriteLE(out, factor);
    return StreamOk(out);
}

const StoichiometryItem& GetStoichiometryEntry(const StoichiometryTable& table, std::uint16_t index)
{
    static const StoichiometryItem defaultEntry;
    return index < table.size() ? table[index] : defaultEntry;
}
