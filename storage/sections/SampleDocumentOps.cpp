/*
 * Holds one set of sample-document callbacks in a hook slot; installing replaces the whole set,
 * and the query answers false while no callback is set.
 */
#include "storage/sections/SampleDocumentOps.h"

#include <utility>

#include "core/hooks/HookSlot.h"

void SetSampleDocumentOps(SSampleDocumentOps ops)
{
    HookSlot<SSampleDocumentOps, SSampleDocumentOpsTag>() = std::move(ops);
}

const SSampleDocumentOps& GetSampleDocumentOps()
{
    return HookSlot<SSampleDocumentOps, SSampleDocumentOpsTag>();
}

bool IsSampleDocument(const CCoordSubset& document)
{
    const auto& isSample = GetSampleDocumentOps().isSample;
    return isSample && isSample(document);
}
