#include "sample/document/SampleWindowVisibility.h"

#include "core/hooks/HookSlot.h"

void SetSampleWindowVisibility(SampleWindowVisibility visibility)
{
    HookSlot<SampleWindowVisibility, SSampleWindowVisibilityTag>() = std::move(visibility);
}

void ShowSampleWindow(CWnd* window, bool visible)
{
    if (const auto& show = HookSlot<SampleWindowVisibility, SSampleWindowVisibilityTag>(); window && show)
        show(window, visible);
}
