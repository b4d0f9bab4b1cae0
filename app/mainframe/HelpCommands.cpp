/*
 * Runs the help menu's commands: pages and web addresses are opened through the desktop's shell,
 * and the about box is shown as a modal dialog. One CHelpCommands object serves each frame;
 * HelpCommandsOf finds it among the frame's children by its object name or creates it. The free
 * functions at the end all go through that lookup, so they share the product page address and the
 * bound state and may be called in any order.
 */
#include "app/mainframe/HelpCommands.h"

#include <cerrno>

#include "app/mainframe/AboutDlg.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/ProgramFolder.h"
#include "platform/WindowHandles.h"
#include "platform/gui/ShellOpen.h"
#include "ui/events/EventServer.h"
#include "ui/menus/zMenu.h"

namespace {

constexpr const char* kObjectName = "HelpCommands";

// A page in a folder beside the help file.
CFileSpec PageBesideHelpFile(const wchar_t* folder, const wchar_t* fileName)
{
    // The folder text is appended as it stands, so it has to bring its own trailing slash, as
    // "manual/" does.
    CFileSpec page = CHelpCommands::GetHelpFile();
    page.SetDirectory(page.GetDirectory() + folder);
    page.SetFileName(CStr(fileName));
    return page;
}

constexpr unsigned kNoAssociationText = 1954;

}  // namespace

CStr ShellResultText(int result)
{
    // A result outside these cases gives empty text; the warning then shows just the target and
    // the number.
    switch (result) {
    case platform::kShellFileNotFound:
    case platform::kShellPathNotFound: return GetRuntimeErrorText(ENOENT);
    case platform::kShellAccessDenied: return GetRuntimeErrorText(EACCES);
    case platform::kShellNoAssociation: return CStr(kNoAssociationText);
    default: return CStr();
    }
}

int ShellLaunch(const CStr& target, unsigned warningFormat)
{
    const int result = platform::ShellOpen(ToQString(target));
    // Results up to and including kShellMaxError are failures. The user is warned here, so a
    // caller may ignore the result, as the handlers below do.
    if (result <= platform::kShellMaxError) {
        CLogMessage().Warning(CStr(LoadFormat(warningFormat) % target % result % ShellResultText(result)),
                              platform::GetMainWnd());
    }
    return result;
}

CHelpCommands::CHelpCommands(CMainFrameBase& frame) : QObject(&frame), m_frame(frame)
{
    // HelpCommandsOf searches for this name; without it each call would create another object.
    setObjectName(kObjectName);
}

void CHelpCommands::RegisterCommandHandlers()
{
    // A second call would add a second handler for each command to the menu.
    if (m_bound)
        return;
    m_bound = true;
    const std::pair<unsigned, int (CHelpCommands::*)(zEvent*)> commands[] = {
        {kProductPageCommand, &CHelpCommands::OnProductPage},
        {kWebSiteCommand, &CHelpCommands::OnWebSite},
        {kManualCommand, &CHelpCommands::OnManual},
        {kVideosCommand, &CHelpCommands::OnVideos},
        {kAboutCommand, &CHelpCommands::OnAbout},
        {kHelpCommand, &CHelpCommands::OnHelp},
    };
    for (const auto& [id, handler] : commands) {
        SEventHandler entry;
        entry.kind = kEventMenuCommand;
        entry.listener = &m_frame;
        // The entry takes a range of ids; equal ends make it a single command.
        entry.idFirst = entry.idLast = id;
        // The lambda keeps its own copy of the member pointer, because the commands array ends
        // with this function. It also holds this, so the object must live as long as the menu may
        // call it.
        entry.handler = [this, handler = handler](zEvent* event) { return (this->*handler)(event); };
        m_frame.GetMainMenu().AddHandler(entry);
    }
}

CFileSpec CHelpCommands::GetHelpFile()
{
    CFileSpec file;
    file.SetDirectory(CStr::FromUtf8(platform::ProgramFolder().string()));
    file.SetFileName(CStr(kHelpFileName));
    return file;
}

CFileSpec CHelpCommands::GetManualPage()
{
    return PageBesideHelpFile(L"manual/", L"index.htm");
}

CFileSpec CHelpCommands::GetVideoPage()
{
    return PageBesideHelpFile(L"video/", L"videos.html");
}

int CHelpCommands::OnHelp(zEvent*)
{
    ShellLaunch(GetHelpFile().GetFullPath(), kCannotOpenFile);
    return 1;
}

int CHelpCommands::OnManual(zEvent*)
{
    ShellLaunch(GetManualPage().GetFullPath(), kCannotOpenFile);
    return 1;
}

int CHelpCommands::OnVideos(zEvent*)
{
    ShellLaunch(GetVideoPage().GetFullPath(), kCannotOpenFile);
    return 1;
}

int CHelpCommands::OnWebSite(zEvent*)
{
    ShellLaunch(CStr(kWebSiteAddress), kCannotOpenWebPage);
    return 1;
}

int CHelpCommands::OnProductPage(zEvent*)
{
    // While no address is set the command opens nothing, yet it returns 1 like the other handlers.
    if (!m_productPage.IsEmpty())
        ShellLaunch(m_productPage, kCannotOpenWebPage);
    return 1;
}

int CHelpCommands::OnAbout(zEvent*)
{
    CAboutDlg dialog(&m_frame);
    dialog.RunModal();
    return 1;
}

CHelpCommands& HelpCommandsOf(CMainFrameBase& frame)
{
    // Only this file names its object so: the cast is safe.
    if (auto* commands = static_cast<CHelpCommands*>(frame.findChild<QObject*>(kObjectName, Qt::FindDirectChildrenOnly)))
        return *commands;
    // The constructor makes the frame the parent, so Qt deletes the object with it; callers must
    // not delete it.
    return *new CHelpCommands(frame);
}

void BindHelpCommands(CMainFrameBase& frame)
{
    HelpCommandsOf(frame).RegisterCommandHandlers();
}

void SetProductPageAddress(CMainFrameBase& frame, const CStr& address)
{
    HelpCommandsOf(frame).SetProductPageAddress(address);
}

void OpenManual(CMainFrameBase& frame)
{
    // A null event will do, since OnManual does not use its argument.
    HelpCommandsOf(frame).OnManual(nullptr);
}
