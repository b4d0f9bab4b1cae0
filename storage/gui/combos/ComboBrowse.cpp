/*
 * Hands a combo's browse request to the installed function, or to the file selector when that slot
 * is empty. The active document comes from a second slot with no such fallback, so callers must
 * accept null. Both slots are read on each call, so a replacement takes effect at the next one.
 */
#include "storage/gui/combos/ComboBrowse.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/hooks/SeamSlot.h"
#include "storage/gui/selector/FileSelector.h"

namespace {

SComboBrowseResult RunFileSelector(const SComboBrowseRequest& request)
{
    SComboBrowseResult result;
    SFileSelectType type = request.type;
    CFileSelector selector(type, request.startPath, request.directoryRecord, 0, CStr(), nullptr);
    // Exclusions and type filter go in before OnOK, whose answer decides the result; a refusal
    // leaves the file empty, which OnBrowse treats as cancelled.
    for (std::int32_t kind : request.excludedIdentityKinds)
        selector.ExcludeIdentitiesOfKind(kind);
    selector.AddTypeFilter(request.typeFilter);
    result.accepted = selector.OnOK();
    if (result.accepted)
        result.file = selector.GetFirstSelection();
    return result;
}

}  // namespace

void SetComboBrowseFunction(ComboBrowseFunction browse)
{
    SeamSlot<ComboBrowseFunction, SComboBrowseSeam>() = std::move(browse);
}

SComboBrowseResult RunComboBrowse(const SComboBrowseRequest& request)
{
    const ComboBrowseFunction& browse = SeamSlot<ComboBrowseFunction, SComboBrowseSeam>();
    return browse ? browse(request) : RunFileSelector(request);
}

void SetActiveDocumentSource(ActiveDocumentSource source)
{
    HookSlot<ActiveDocumentSource, SActiveDocumentSourceTag>() = std::move(source);
}

bool IsActiveDocumentSourceInstalled()
{
    return static_cast<bool>(HookSlot<ActiveDocumentSource, SActiveDocumentSourceTag>());
}

CCoordSubset* GetActiveDocument()
{
    const ActiveDocumentSource& source = HookSlot<ActiveDocumentSource, SActiveDocumentSourceTag>();
    return source ? source() : nullptr;
}
