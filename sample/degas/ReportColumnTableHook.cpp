/*
 * Gives access by reference to the slot that holds the table maker.
 */
#include "sample/degas/ReportColumnTableHook.h"

#include "core/hooks/HookSlot.h"

ReportColumnTableMaker& ReportColumnTableHook()
{
    return HookSlot<ReportColumnTableMaker>();
}
