#include "spc/variables/SampleUserValueNames.h"

#include <utility>

#include "core/hooks/HookSlot.h"

namespace {
struct SampleUserValueNameTag {};

SampleUserValueNameFn& Lookup()
{
    return HookSlot<SampleUserValueNameFn, SampleUserValueNameTag>();
}
}  // namespace

void SetSampleUserValueNameLookup(SampleUserValueNameFn lookup)
{
    Lookup() = std::move(lookup);
}

CStr GetSampleUserValueName(int row)
{
    if (row < 1 || row > 3 || !Lookup())
        return CStr();
    return Lookup()(row);
}
