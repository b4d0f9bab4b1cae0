/*
 * Builds log item fields byte by byte, whatever the host's byte order or the buffer's alignment.
 */
#include "scripts/editing/unit/ScrLogItem.h"

std::uint16_t CScrLogItem::Word(std::size_t offset) const
{
    if (offset + 2 > m_size)
        return 0;
    return static_cast<std::uint16_t>(m_bytes[offset] | (m_bytes[offset + 1] << 8));
}

std::uint32_t CScrLogItem::Long(std::size_t offset) const
{
    // Without this check a field cut after two bytes would return its low word.
    if (offset + 4 > m_size)
        return 0;
    return static_cast<std::uint32_t>(Word(offset)) | (static_cast<std::uint32_t>(Word(offset + 2)) << 16);
}
