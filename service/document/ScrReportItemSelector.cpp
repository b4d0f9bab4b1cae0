/*
 * Returns the report chooser's slot by reference, so one function serves both installing and
 * calling it.
 */
#include "service/document/ScrReportItemSelector.h"

#include "core/hooks/HookSlot.h"

ScrReportItemSelector& ScrReportItemSelectorHook()
{
    return HookSlot<ScrReportItemSelector, SScrReportItemSelectorTag>();
}
