#include "storage/gui/container/DocumentWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "core/files/FileSpec.h"
#include "ui/frames/MdiClient.h"

#include "storage/gui/container/Container.h"
#include "storage/sections/CoordSubset.h"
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

CContainer* FindDocumentWindow(const CFileSpec& file)
{
    QMdiArea* area = GetViewFrameMdiArea();
    if (!area || file.IsEmpty())
        return nullptr;
    // A window may be asked while another one is being destroyed (a port takes the file of a
    // window as it closes): the sub-window of that one is no longer whole, so only what every
    // QObject still has is used to reach its document window.
    for (QMdiSubWindow* sub : area->subWindowList()) {
        for (QObject* child : static_cast<QObject*>(sub)->children()) {
            auto* container = dynamic_cast<CContainer*>(child);
            if (container && !container->IsClosing() && container->GetRole() == CContainer::kTopLevel &&
                container->GetDocument() && container->GetDocument()->GetFileSpec() == file)
                return container;
        }
    }
    return nullptr;
}

void InstallDocumentWindowFactory()
{
    SetDocumentWindowFactory([](CCoordSubset& document) { return MakeDocumentWindow(document); });
}
