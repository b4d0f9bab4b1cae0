/*
 * Changes one entry in a copy of the installed services and installs the copy, since the setter
 * replaces the whole set.
 */
#include "storage/gui/container/DocumentIconLoader.h"

#include <QIcon>

#include "platform/gui/ResourceIcon.h"
#include "storage/gui/container/ContainerServices.h"

void InstallDocumentIcons()
{
    SContainerMainFrameServices services = GetContainerMainFrameServices();
    services.loadIcon = [](unsigned int iconId) { return platform::LoadResourceIcon(iconId); };
    SetContainerMainFrameServices(std::move(services));
}
