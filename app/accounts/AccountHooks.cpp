#include "app/accounts/AccountHooks.h"

#include "app/accounts/AccountInfo.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "storage/gui/container/ContainerServices.h"
#include "storage/selection/SelectionServices.h"

namespace {

constexpr int kKeySize = 1024;

}  // namespace

void InstallAccountHooks(CAccountInfo& info)
{
    SetAccountTypeZeroTest([&info] { return info.IsAnalyst(); });
    SetRestrictedDataRootSource([&info] { return info.GetRepositoryDir(); });
    // The document windows' audit texts and rule; what the frame installed there stays.
    SContainerMainFrameServices services = GetContainerMainFrameServices();
    services.userDescription = [&info] { return info.GetUserDescription(); };
    services.isAuditedSaveAllowed = [&info](std::uint16_t blockId) { return info.MaySaveType(blockId); };
    SetContainerMainFrameServices(std::move(services));
}

std::string ReadAccountFileKeySetting()
{
    CStr key;
    GetProgramSettings().GetString(CIniFile::Private, CStr::FromUtf8(kAccountFileKeySetting), key, kKeySize);
    return key.ToUtf8();
}
