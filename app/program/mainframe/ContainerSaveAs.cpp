/*
 * Hands the storage windows a save-as callback that forwards to the main frame's CDocumentSaveAs,
 * and answers false when there is no main frame or no save-as bound to it.
 */
#include "app/program/mainframe/ContainerSaveAs.h"

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/DocumentSaveAs.h"
#include "storage/gui/container/ContainerServices.h"

void InstallContainerSaveAs()
{
    SContainerMainFrameServices services;
    services.saveContainerAs = [](CContainer& container, bool replace) {
        CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
        CDocumentSaveAs* saveAs = frame ? FindDocumentSaveAs(*frame) : nullptr;
        return saveAs && saveAs->SaveContainerAsIfRegistered(container, replace);
    };
    SetContainerMainFrameServices(std::move(services));
}
