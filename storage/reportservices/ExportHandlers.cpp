/*
 * Keeps one replaceable maker of export handlers in a hook slot. Without a maker the result is an
 * empty function, which a caller must test before calling.
 */
#include "storage/reportservices/ExportHandlers.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetExportHandlerMaker(ExportHandlerMaker maker)
{
    HookSlot<ExportHandlerMaker, SExportHandlerMakerTag>() = std::move(maker);
}

ExportHandler MakeExportHandler(unsigned int stringId, const CStr& text)
{
    const ExportHandlerMaker& maker = HookSlot<ExportHandlerMaker, SExportHandlerMakerTag>();
    return maker ? maker(stringId, text) : ExportHandler();
}
