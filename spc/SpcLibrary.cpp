#include "spc/SpcLibrary.h"

#include "spc/variables/SPCFormatters.h"

void RegisterSpcLibrary()
{
    // The formatters are function-local statics: made by the first call, kept by later ones.
    BuildSPCFormatters();
}

NHooks::HookList SpcLibraryHooks()
{
    // The SPC manager's editors are handed to it by the program that owns it: no slots.
    return {};
}
