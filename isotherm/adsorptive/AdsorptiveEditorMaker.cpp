/*
 * Keeps both editor makers in one shared slot; setting replaces the pair whole, and readers get a
 * reference to it.
 */
#include "isotherm/adsorptive/AdsorptiveEditorMaker.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetAdsorptiveEditorMakers(SAdsorptiveEditorMakers makers)
{
    HookSlot<SAdsorptiveEditorMakers, SAdsorptiveEditorMakersTag>() = std::move(makers);
}

const SAdsorptiveEditorMakers& GetAdsorptiveEditorMakers()
{
    return HookSlot<SAdsorptiveEditorMakers, SAdsorptiveEditorMakersTag>();
}
