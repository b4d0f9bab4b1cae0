#include "storage/subsystem/FileSubsystemServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "storage/selection/FileSelectorInfo.h"

void SetOptionsPasswordPrompt(OptionsPasswordPrompt prompt)
{
    HookSlot<OptionsPasswordPrompt>() = std::move(prompt);
}

bool PromptOptionsPassword(int mode)
{
    const OptionsPasswordPrompt& prompt = HookSlot<OptionsPasswordPrompt>();
    return prompt && prompt(mode);
}

void SetLibraryServices(SLibraryServices services)
{
    HookSlot<SLibraryServices>() = std::move(services);
}

bool IsLibraryServicesInstalled()
{
    const SLibraryServices& services = HookSlot<SLibraryServices>();
    return services.isLibraryCategory && services.getLibrarySelectorInfo;
}

bool IsLibraryCategory(std::int32_t category)
{
    const SLibraryServices& services = HookSlot<SLibraryServices>();
    return services.isLibraryCategory && services.getLibrarySelectorInfo && services.isLibraryCategory(category);
}

CFileSelectorInfo& GetLibrarySelectorInfo(std::int32_t category)
{
    const SLibraryServices& services = HookSlot<SLibraryServices>();
    return services.getLibrarySelectorInfo ? services.getLibrarySelectorInfo(category) : GetEmptySelectorInfo();
}
