#include "app/program/ports/ProgramPortShell.h"

#include "app/mainframe/MainFrameBase.h"
#include "app/program/mainframe/DocumentWindowServices.h"
#include "app/program/mainframe/FileCommands.h"
#include "sample/ports/gui/ContainerPortShell.h"
#include "storage/gui/selector/FileSelector.h"
#include "storage/selection/FileSelectType.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

bool BrowseSampleFiles(const SPortBrowseRequest& request, std::vector<CFileSpec>& chosen)
{
    SFileSelectType type;
    // The sample open selection, as File > Open uses it.
    GetFileSelectType(type, CFileCommands::kOpenSelectKind);
    if (request.titleId)
        type.LoadTitle(request.titleId);
    type.SetSecondFilter(request.secondFilter);
    type.SetMultiSelect(request.allowSeveral ? 1 : 0);
    type.SetMustExist(1);
    CFileSubsystem* files = GetFileSubsystem();
    CFileSelector selector(type, request.suggested.GetFullPath(),
                           files ? &files->GetSelectorInfo(CDocumentWindowServices::kSampleCategory) : nullptr, request.stateFilter);
    for (const CStr& name : request.typeNames)
        selector.AddIncludeIdentity(name);
    if (!selector.OnOK() || selector.IsCancelled())
        return false;
    chosen.clear();
    for (const CStr& path : selector.GetSelection())
        chosen.emplace_back(path);
    return true;
}

CContainer* OpenNewSampleWindow(std::uint16_t type)
{
    CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
    CFileCommands* commands = frame ? FindFileCommands(*frame) : nullptr;
    return commands ? commands->CreateAndShowDocument(type) : nullptr;
}

}  // namespace

void InstallProgramPortShell()
{
    // Lives as long as the program: the lists may ask it until the last one goes.
    static CContainerPortShell shell;
    shell.SetNewWindowMaker(&OpenNewSampleWindow);
    shell.SetFileBrowser(&BrowseSampleFiles);
    SetPortSampleShell(&shell);
}
