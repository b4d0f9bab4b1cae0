/*
 * Keeps the installed maker of Psat tables and calls it for each new table; installing another
 * replaces it.
 */
#include "conditions/pot/PsatTableRecord.h"

#include <utility>

#include "core/hooks/HookSlot.h"

CPsatTableRecord::~CPsatTableRecord() = default;

void SetPsatTableMaker(PsatTableMaker maker)
{
    HookSlot<PsatTableMaker>() = std::move(maker);
}

std::unique_ptr<CPsatTableRecord> MakePsatTable()
{
    const PsatTableMaker& maker = HookSlot<PsatTableMaker>();
    // Calling an empty std::function would throw, hence the test.
    return maker ? maker() : nullptr;
}
