/*
 * Looks up the name, units and conversion factors of a column id in the tables of an instrument
 * kind. The two local helpers check the id against the kind's count and return a pointer into
 * those tables, or null. The public lookups turn null into a neutral answer, such as id 0, one
 * unit or factor 1, so their callers need no check for an unknown column.
 */
#include "service/stats/ScrColumns.h"

#include "core/text/Str.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"

namespace {

const SValueFormatEntry* EntryOf(std::uint16_t column, std::int32_t kind)
{
    const SInstrumentFileNames& names = GetInstrumentFileNames(kind);
    if (!names.GetFormatTable() || column >= names.GetFormatCount())
        return nullptr;
    return &names.GetFormatTable()[column];
}

const SScrColumnUnits* UnitsOf(std::uint16_t column, std::int32_t kind)
{
    const SInstrumentFileNames& names = GetInstrumentFileNames(kind);
    // The further table is bounded by the format table's count, so it must hold an entry for each
    // format entry.
    if (!names.GetFurtherTable() || column >= names.GetFormatCount())
        return nullptr;
    return &static_cast<const SScrColumnUnits*>(names.GetFurtherTable())[column];
}

}  // namespace

std::uint16_t ScrColumnNameId(std::uint16_t column, std::int32_t kind)
{
    const SValueFormatEntry* entry = EntryOf(column, kind);
    return entry ? entry->GetNameId() : 0;
}

std::uint16_t ScrColumnNativeUnitId(std::uint16_t column, std::int32_t kind)
{
    const SValueFormatEntry* entry = EntryOf(column, kind);
    return entry ? entry->GetUnitId() : 0;
}

std::uint16_t ScrColumnUnitCount(std::uint16_t column, std::int32_t kind)
{
    const SScrColumnUnits* units = UnitsOf(column, kind);
    return units ? units->unitCount : 1;
}

std::uint16_t ScrColumnUnitNameId(std::uint16_t column, std::int32_t kind, std::uint16_t n)
{
    const SScrColumnUnits* units = UnitsOf(column, kind);
    if (units && units->nameIds && n < units->unitCount)
        return units->nameIds[n];
    return ScrColumnNativeUnitId(column, kind);
}

double ScrColumnUnitFactor(std::uint16_t column, std::int32_t kind, std::uint16_t n)
{
    const SScrColumnUnits* units = UnitsOf(column, kind);
    // With factors 1 and 1000, n = 1 gives 1000 and n = 2 gives 1, in step with the native name
    // that ScrColumnUnitNameId returns for such an n.
    if (units && units->factors && n < units->unitCount)
        return units->factors[n];
    return 1.0;
}

CStr ScrTextOf(std::uint16_t stringId)
{
    return stringId == 0 ? CStr() : CStr(static_cast<unsigned int>(stringId));
}
