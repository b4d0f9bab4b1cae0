/*
 * Keeps the installed report starter in one hook slot, which the setter fills and the getter
 * reads.
 */
#include "sample/hoa/HOAReportEditorSource.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetHOAReportStarter(HOAReportStarter starter)
{
    HookSlot<HOAReportStarter, SHOAReportStarterTag>() = std::move(starter);
}

const HOAReportStarter& GetHOAReportStarter()
{
    return HookSlot<HOAReportStarter, SHOAReportStarterTag>();
}
