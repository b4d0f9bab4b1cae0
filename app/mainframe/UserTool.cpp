#include "app/mainframe/UserTool.h"

#include "app/mainframe/HelpCommands.h"
#include "core/files/FileSpec.h"
#include "platform/gui/ShellOpen.h"

namespace {

constexpr unsigned kCannotOpenTarget = 1402;

}  // namespace

bool LaunchUserTool(const CFileSpec& tool)
{
    return ShellLaunch(tool.GetFullPath(), kCannotOpenTarget) > platform::kShellMaxError;
}

int LaunchUserToolCommand(const std::vector<CFileSpec>& tools, unsigned firstCommand, unsigned commandId)
{
    if (commandId >= firstCommand && commandId - firstCommand < tools.size())
        LaunchUserTool(tools[commandId - firstCommand]);
    return 1;
}
