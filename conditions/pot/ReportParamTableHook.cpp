/*
 * Returns the writer slot by reference, so one function serves both installing and calling.
 */
#include "conditions/pot/ReportParamTableHook.h"

#include "core/hooks/HookSlot.h"

ReportParamTableWriter& ReportParamTableHook()
{
    return HookSlot<ReportParamTableWriter>();
}
