/*
 * Lists named columns and their units for combos, taking the columns from a recording's list or,
 * when the pointer is null, from all column ids of the instrument kind.
 */
#include "service/gui/ScrColumnChoices.h"

#include "service/stats/ScrColumns.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/scriptservices/RecordingRegistry.h"
#include "ui/fields/lists/VXListBoxBase.h"

std::vector<SScrColumnChoice> ScrColumnChoices(const ScrColumnList* columns, std::int32_t kind)
{
    std::vector<SScrColumnChoice> choices;
    const std::size_t count = columns ? columns->size() : GetInstrumentFileNames(kind).GetFormatCount();
    for (std::size_t k = 0; k < count; ++k) {
        const auto column = columns ? (*columns)[k] : static_cast<std::uint16_t>(k);
        CStr name = ScrTextOf(ScrColumnNameId(column, kind));
        // A column without a name is left out but keeps its position: if the middle one of three
        // is unnamed, the choices carry positions 0 and 2. An empty list, unlike a null one, gives
        // no choices.
        if (!name.IsEmpty())
            choices.push_back({static_cast<std::uint16_t>(k), column, std::move(name)});
    }
    return choices;
}

std::uint16_t ScrColumnAt(const ScrColumnList* columns, std::uint16_t position)
{
    if (!columns)
        return position;
    return position < columns->size() ? (*columns)[position] : kNoChannel;
}

void AddScrUnitChoices(CVXListBoxBase& combo, std::uint16_t column, std::int32_t kind)
{
    const std::uint16_t units = ScrColumnUnitCount(column, kind);
    for (std::uint16_t n = 0; n < units; ++n)
        combo.AddItemData(ScrTextOf(ScrColumnUnitNameId(column, kind, n)), n);
}
