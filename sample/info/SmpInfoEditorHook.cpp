#include "sample/info/SmpInfoEditorHook.h"

namespace {
SmpInfoEditorOpener& Installed()
{
    static SmpInfoEditorOpener opener;
    return opener;
}
}  // namespace

void SetSmpInfoEditorOpener(SmpInfoEditorOpener opener) { Installed() = std::move(opener); }
const SmpInfoEditorOpener& GetSmpInfoEditorOpener() { return Installed(); }
