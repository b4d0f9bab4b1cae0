/*
 * Converts between the entries of a column combo box and column ids. Filling the box and finding
 * an entry both walk the same offered list, and the reverse lookup subtracts the leading count
 * again. The three calls for one box therefore need the same column list, instrument kind and
 * leading count, or an entry leads to another column.
 */
#include "service/gui/ScrSeriesChoice.h"

#include "service/items/ScrGraphItems.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "ui/fields/lists/VXComboBoxField.h"

namespace {

// The columns offered: the list's ids, or the kind's column ids.
ScrColumnList Offered(std::int32_t kind, const ScrColumnList* columns)
{
    if (columns)
        return *columns;
    ScrColumnList ids(GetInstrumentFileNames(kind).GetFormatCount());
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<std::uint16_t>(i);
    return ids;
}

}  // namespace

void ScrAddColumnEntries(CVXComboBoxField& combo, std::int32_t kind, const ScrColumnList* columns,
                         std::uint16_t leading, bool skipUnnamed, bool emptyEntry)
{
    const ScrColumnList offered = Offered(kind, columns);
    if (columns && columns->empty() && emptyEntry)
        combo.AddItemData(CStr(), leading);
    for (std::size_t p = 0; p < offered.size(); ++p) {
        const CStr name = ScrColumnName(offered[p], kind);
        // The entry number comes from p, not from how many entries were added: with leading 1 and
        // position 1 unnamed, the entries carry 1 and 3.
        if (skipUnnamed && name.IsEmpty())
            continue;
        combo.AddItemData(name, static_cast<std::uint32_t>(leading + p));
    }
}

std::uint16_t ScrColumnEntry(std::int32_t kind, const ScrColumnList* columns, std::uint16_t leading,
                             std::uint16_t column)
{
    const ScrColumnList offered = Offered(kind, columns);
    for (std::size_t p = 0; p < offered.size(); ++p)
        if (offered[p] == column)
            return static_cast<std::uint16_t>(leading + p);
    return 0;
}

bool ScrColumnOfEntry(const ScrColumnList* columns, std::uint16_t leading, std::uint16_t entry,
                      std::uint16_t& column)
{
    // Tested before the subtraction, which would otherwise go negative and become a huge position.
    // On false, column is left untouched.
    if (entry < leading)
        return false;
    const std::size_t position = entry - leading;
    if (!columns) {
        column = static_cast<std::uint16_t>(position);
        return true;
    }
    if (position >= columns->size())
        return false;
    column = (*columns)[position];
    return true;
}
