/*
 * Looks the section up through the link on every call and keeps nothing, so an option read follows
 * the link's present state, and callers need no null check of their own.
 */
#include "storage/sections/LinkedOptions.h"

#include "storage/options/LinkSubsetOptions.h"
#include "storage/options/SubsetOptions.h"
#include "storage/sections/CoordSubset.h"

const CSubsetOptions& GetLinkedOptions(const CLinkSubsetOptions& link)
{
    const CCoordSubset* section = link.GetSection();
    return section ? section->GetFlags() : *GetEmptySubsetOptions();
}

bool GetLinkedFlag(const CLinkSubsetOptions& link, std::int32_t optionId)
{
    return GetLinkedOptions(link).GetFlag(optionId);
}

std::int32_t GetLinkedValue(const CLinkSubsetOptions& link, std::int32_t optionId)
{
    return GetLinkedOptions(link).GetValue(optionId);
}
