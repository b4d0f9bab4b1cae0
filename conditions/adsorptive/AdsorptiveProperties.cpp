/*
 * Makes adsorptive property records through a maker set from outside, and gives each one its
 * defaults before handing it over.
 */
#include "conditions/adsorptive/AdsorptiveProperties.h"

#include <utility>

#include "core/hooks/HookSlot.h"

CAdsorptiveProperties::~CAdsorptiveProperties() = default;

void SetAdsorptivePropertiesMaker(AdsorptivePropertiesMaker maker)
{
    HookSlot<AdsorptivePropertiesMaker>() = std::move(maker);
}

std::unique_ptr<CAdsorptiveProperties> MakeAdsorptiveProperties()
{
    const AdsorptivePropertiesMaker& maker = HookSlot<AdsorptivePropertiesMaker>();
    // Until a maker is set the result is null, so callers must check it.
    if (!maker)
        return nullptr;
    std::unique_ptr<CAdsorptiveProperties> record = maker();
    if (record)
        record->SetDefaults();
    return record;
}
