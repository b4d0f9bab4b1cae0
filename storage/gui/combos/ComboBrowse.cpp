#include "storage/gui/combos/ComboBrowse.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "storage/gui/selector/FileSelector.h"

namespace {

SComboBrowseResult RunFileSelector(const SComboBrowseRequest& request)
{
    SComboBrowseResult result;
    SFileSelectType type = request.type;
    CFileSelector selector(type, request.startPath, request.directoryRecord, 0, CStr(), nullptr);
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
    HookSlot<ComboBrowseFunction>() = std::move(browse);
}

SComboBrowseResult RunComboBrowse(const SComboBrowseRequest& request)
{
    const ComboBrowseFunction& browse = HookSlot<ComboBrowseFunction>();
    return browse ? browse(request) : RunFileSelector(request);
}

void SetActiveDocumentSource(ActiveDocumentSource source)
{
    HookSlot<ActiveDocumentSource>() = std::move(source);
}

bool IsActiveDocumentSourceInstalled()
{
    return static_cast<bool>(HookSlot<ActiveDocumentSource>());
}

CCoordSubset* GetActiveDocument()
{
    const ActiveDocumentSource& source = HookSlot<ActiveDocumentSource>();
    return source ? source() : nullptr;
}
