/*
 * Both functions reach one slot through Installed(), so installing an opener replaces the one
 * before it.
 */
#include "sample/info/SmpInfoEditorHook.h"
#include "core/hooks/HookSlot.h"

namespace {
SmpInfoEditorOpener& Installed()
{
    return HookSlot<SmpInfoEditorOpener, SSmpInfoEditorOpenerTag>();
}
}  // namespace

void SetSmpInfoEditorOpener(SmpInfoEditorOpener opener) { Installed() = std::move(opener); }
const SmpInfoEditorOpener& GetSmpInfoEditorOpener() { return Installed(); }
