/*
 * Resets, reads and fills the table on top of the base template's element storage.
 */
#include "conditions/pot/PoTable.h"

#include <istream>

void PoTable::SetDefaults()
{
    Clear();
}

std::uint16_t PoTable::Read(std::istream& in)
{
    return ReadKeepingWholeElements(in);
}

bool PoTable::SetPoint(std::uint16_t index, double po, std::uint16_t minutes)
{
    // At 65535 the cast of index + 1 below would wrap to 0.
    if (index == MaxCount)
        return false;
    // Writing index 5 into a table of 2 makes it 6 long; elements 2 to 4 stay defaults.
    if (index >= GetCount())
        SetSize(static_cast<std::uint16_t>(index + 1));
    PoPoint& point = m_elements[index];
    point.Po = po;
    point.minutes = minutes;
    return true;
}
