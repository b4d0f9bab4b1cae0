#pragma once
// The statistics items' stored records, byte by byte.

#include <cstdint>
#include <sstream>
#include <string>

#include "scripts/editing/ShowIf.h"
#include "tests/support/LittleEndianBytes.h"

class CStatBytes : public TLittleEndianBytes<CStatBytes> {
public:
    CStatBytes& Flags(std::size_t count, std::uint16_t first = 0)
    {
        U16(first);
        for (std::size_t i = 1; i < count; ++i)
            U16(0);
        return *this;
    }
    // A limit set: flags and limits with only statistic 0's upper limit on at upper0.
    CStatBytes& LimitSet(std::size_t count, double upper0)
    {
        Flags(count).Flags(count, 1);
        for (std::size_t i = 0; i < count; ++i)
            F64(0);
        F64(upper0);
        for (std::size_t i = 1; i < count; ++i)
            F64(0);
        return *this;
    }
    CStatBytes& EmptyTexts(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            Text(std::u16string());
        return *this;
    }
};

// The analyser's show-if record as it stands by default (its own record, fixed by its tests).
inline std::string DefaultShowIf(std::int32_t kind)
{
    CScrShowIfData showIf(kind);
    showIf.SetDefaults();
    std::ostringstream out(std::ios::binary);
    showIf.Write(out);
    return out.str();
}
