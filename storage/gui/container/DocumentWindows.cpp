#include "storage/gui/container/DocumentWindows.h"

#include "storage/gui/container/Container.h"
#include "storage/sections/SectionServices.h"

CContainer* MakeDocumentWindow(CCoordSubset& document)
{
    // Owned only once the window stands: a failed window must not take the document.
    auto* container = new CContainer(&document, false);
    if (!container->CreateFrame())
        return nullptr;
    container->SetMode(true);
    return container;
}

void InstallDocumentWindowFactory()
{
    SetDocumentWindowFactory([](CCoordSubset& document) { return MakeDocumentWindow(document); });
}
