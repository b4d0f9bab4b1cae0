#include "spc/SpcLibrary.h"

#include "spc/variables/SPCFormatters.h"
#include "spc/variables/SPCVarList.h"

void RegisterSpcLibrary()
{
    // The formatters are function-local statics: made by the first call, kept by later ones.
    BuildSPCFormatters();
}

NHooks::HookList SpcLibraryHooks()
{
    static const NHooks::SHookEntry hooks[] = {
        NHooks::Hook<SPCOptionsEditor, SSPCOptionsEditorTag>(
            "CGasLibSPCVarList::SetOptionsEditor", "the SPC menu's options command opens its editor, a window of spc/gui"),
    };
    return hooks;
}
