/*
 * Gives the display text of a free-space type. Both enum overloads pass through the 16-bit one, so
 * a raw stored number, known or not, also gets a text.
 */
#include "conditions/freespace/FreeSpaceType.h"

#include "core/text/Str.h"

CStr FreeSpaceTypeText(std::uint16_t type)
{
    switch (static_cast<EnumFreeSpaceType>(type)) {
    case EnumFreeSpaceType::Measured: return CStr(8710u);
    case EnumFreeSpaceType::MeasuredPreset: return CStr(8711u);
    case EnumFreeSpaceType::Entered: return CStr(3460u);
    case EnumFreeSpaceType::QuasiEquilibrium: return CStr(8712u);
    case EnumFreeSpaceType::Calculated: return CStr(3461u);
    // Type 5 is the text of type 4 with a second text in brackets.
    case EnumFreeSpaceType::CalculatedFromBlank: return CStr(3461u) + u" (" + CStr(8714u) + u")";
    case EnumFreeSpaceType::MeasuredAlternate: return CStr(8713u);
    default: return CStr(3433u);
    }
}

CStr FreeSpaceTypeText(EnumFreeSpaceType type)
{
    return FreeSpaceTypeText(static_cast<std::uint16_t>(type));
}

CStr EnumDisplayText(EnumFreeSpaceType type)
{
    return FreeSpaceTypeText(type);
}
