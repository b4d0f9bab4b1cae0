/*
 * Hands out the one hook slot that holds the table maker.
 */
#include "isotherm/psat/PsatReportTableHook.h"

#include "core/hooks/HookSlot.h"

PsatColumnTableMaker& PsatColumnTableHook()
{
    return HookSlot<PsatColumnTableMaker>();
}
