/*
 * Keeps two flag tables for the whole program and shows a type's items only where both flags are
 * set. Setters and getters go through the same range check, so a type outside the tables is
 * ignored when stored and reads as 0.
 */
#include "reports/fits/LegacySummaryFlags.h"

#include <array>

namespace {

using FlagTable = std::array<std::uint16_t, kLegacySummaryTypeCount>;

FlagTable& LastRead()
{
    // Built on first use and zeroed by the braces, so a flag nobody has set reads as 0.
    static FlagTable table{};
    return table;
}

FlagTable& LegacySelected()
{
    static FlagTable table{};
    return table;
}

bool InTable(ELegacySummaryType type)
{
    // An enum can hold a value cast from any int; -1 or 9 fails here before it becomes an index.
    const int index = static_cast<int>(type);
    return index >= 0 && index < kLegacySummaryTypeCount;
}

void StoreFlag(FlagTable& table, ELegacySummaryType type, std::uint16_t flag)
{
    if (InTable(type))
        table[static_cast<std::size_t>(type)] = flag;
}

std::uint16_t StoredFlag(const FlagTable& table, ELegacySummaryType type)
{
    return InTable(type) ? table[static_cast<std::size_t>(type)] : 0;
}

}  // namespace

void SetLastReadSummaryFlag(ELegacySummaryType type, std::uint16_t flag) { StoreFlag(LastRead(), type, flag); }

void SetLegacySelectedFlag(ELegacySummaryType type, std::uint16_t flag) { StoreFlag(LegacySelected(), type, flag); }

std::uint16_t GetLastReadSummaryFlag(ELegacySummaryType type) { return StoredFlag(LastRead(), type); }

std::uint16_t GetLegacySelectedFlag(ELegacySummaryType type) { return StoredFlag(LegacySelected(), type); }

bool IsLegacySummaryShown(ELegacySummaryType type)
{
    return GetLastReadSummaryFlag(type) != 0 && GetLegacySelectedFlag(type) != 0;
}
