#include "storage/subsystem/FileSubsystemServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "storage/selection/FileSelectorInfo.h"

bool PromptOptionsPassword(int)
{
    return false;
}

void SetLibraryServices(SLibraryServices services)
{
    HookSlot<SLibraryServices, SLibraryServicesTag>() = std::move(services);
}

bool IsLibraryServicesInstalled()
{
    const SLibraryServices& services = HookSlot<SLibraryServices, SLibraryServicesTag>();
    return services.isLibraryCategory && services.getLibrarySelectorInfo;
}

bool IsLibraryCategory(std::int32_t category)
{
    const SLibraryServices& services = HookSlot<SLibraryServices, SLibraryServicesTag>();
    return services.isLibraryCategory && services.getLibrarySelectorInfo && services.isLibraryCategory(category);
}

CFileSelectorInfo& GetLibrarySelectorInfo(std::int32_t category)
{
    const SLibraryServices& services = HookSlot<SLibraryServices, SLibraryServicesTag>();
    return services.getLibrarySelectorInfo ? services.getLibrarySelectorInfo(category) : GetEmptySelectorInfo();
}
