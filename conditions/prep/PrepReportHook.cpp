/*
 * Hands out by reference the slot where the table maker is installed.
 */
#include "conditions/prep/PrepReportHook.h"

#include "core/hooks/HookSlot.h"

PrepReportTableMaker& PrepReportTableHook()
{
    return HookSlot<PrepReportTableMaker>();
}
