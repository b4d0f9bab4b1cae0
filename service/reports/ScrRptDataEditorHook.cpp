/*
 * Gives out the shared slot by reference, so that an editor can be installed through it.
 */
#include "service/reports/ScrRptDataEditorHook.h"

#include "core/hooks/HookSlot.h"

ScrRptDataEditor& ScrRptDataEditorHook() { return HookSlot<ScrRptDataEditor, SScrRptDataEditorTag>(); }
