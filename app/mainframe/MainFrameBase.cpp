#include "app/mainframe/MainFrameBase.h"

#include <QApplication>
#include <QCloseEvent>
#include <QSessionManager>
#include <algorithm>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>

#include "app/accounts/AccountInfo.h"
#include "app/application/ScheduledStartup.h"
#include "app/defaults/Defaults.h"
#include "app/mainframe/CommandShortcuts.h"
#include "app/mainframe/MdiWindowKeys.h"
#include "app/mainframe/MenuBarKeys.h"
#include "app/mainframe/CreateDirectoryDlg.h"
#include "app/mainframe/HelpCommands.h"
#include "app/mainframe/HelpKey.h"
#include "app/mainframe/LibraryManagerDlg.h"
#include "app/mainframe/MdiBackground.h"
#include "app/mainframe/MenuStates.h"
#include "app/mainframe/UserMenu.h"
#include "app/mainframe/UserTool.h"
#include "app/mainframe/WindowListMenu.h"
#include "app/mainframe/WindowMenuDlg.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/units/BaseUnits.h"
#include "core/window/WindowPlacementSetting.h"
#include "platform/ProgramFolder.h"
#include "platform/gui/MenuBuilder.h"
#include "platform/gui/ResourceIcon.h"
#include "platform/WindowHandles.h"
#include "platform/gui/Wnd.h"
#include "storage/files/DocumentTypeFlags.h"
#include "storage/gui/FileMenuHost.h"
#include "storage/gui/container/Container.h"
#include "storage/gui/editors/Editor.h"
#include "ui/fields/VXField.h"
#include "storage/sections/CoordSubset.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/frames/MdiClient.h"
#include "ui/menus/zMenu.h"
#include "ui/window/WidgetPlacementWindow.h"

namespace {

// Messages about "menu.txt".
constexpr unsigned kUserMenuLineTooLong = 3697;
constexpr unsigned kUserMenuUnreadable = 3698;

constexpr std::uint16_t kSampleTypeId = 300;

// The program's private window messages: WM_USER + 1 up to WM_APP's end, and the
// registered ones.
bool IsPrivateMessage(UINT message)
{
    return (message >= 0x0401 && message <= 0x7FFE) || (message >= 0xC001 && message <= 0xFFFE);
}

// Messages of the simulated instrument link: handed to their pending delivery, never raised.
// WM_HELP: the window's help request.
constexpr UINT kHelpRequestMessage = 0x0053;

bool IsLinkDelivery(UINT message)
{
    return message >= 1524 && message <= 1543;
}

}  // namespace

// The frame's window as the message bus reaches it.
class CMainFrameBase::CFrameWnd : public CWnd {
public:
    explicit CFrameWnd(CMainFrameBase& frame) : CWnd(&frame), m_frame(frame) {}
    LRESULT OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_frame.OnWindowMessage(message, wParam, lParam);
    }

private:
    CMainFrameBase& m_frame;
};

CMainFrameBase::CMainFrameBase(unsigned iconId)
    : m_menu(std::make_unique<zMenu>()), m_windowList(std::make_unique<CWindowListMenu>()), m_iconId(iconId)
{
    m_wnd = std::make_unique<CFrameWnd>(*this);
    if (m_menu->LoadMenu(kMainMenuId))
        setMenuBar(m_menu->GetMenuBar());
    m_router = new platform::CommandRouter(this, this);
    m_router->AttachMenu(menuBar());
    InstallCommandShortcuts(*this, *menuBar(), *m_router, FileCommandShortcuts());
    InstallMenuBarKeys(*this, *menuBar());

    m_mdiArea = new CMdiClientArea(this);
    InstallMdiWindowKeys(*this, *m_mdiArea);
    // A picture that cannot be loaded only leaves its result non-zero.
    m_mdiArea->SetPictures(LoadMdiPictures(platform::ProgramFolder()));
    setCentralWidget(m_mdiArea);
    statusBar();
    // The size of a first start, until a stored placement says otherwise.
    resize(1024, 720);

    m_placementWindow = std::make_unique<CWidgetPlacementWindow>(this);
    m_placement = std::make_unique<CWindowPlacementSetting>();

    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& session) {
        if (!OnQueryEndSession() && session.allowsInteraction())
            session.cancel();
    });
}

CMainFrameBase* CMainFrameBase::FromMainWindow()
{
    CWnd* main = platform::GetMainWnd();
    return main ? dynamic_cast<CMainFrameBase*>(main->GetWidget()) : nullptr;
}

CMainFrameBase::~CMainFrameBase()
{
    if (m_fileMenuHost) {
        if (CFileSubsystem* files = GetFileSubsystem())
            files->UnregisterMenuHandlers();
    }
    ClearDocumentTypeFlags();
    m_placement.reset();
    m_placementWindow.reset();
    // Document windows still open go before the frame's lists.
    for (QMdiSubWindow* sub : m_mdiArea->subWindowList())
        delete sub;
    m_containers.clear();
    m_router->SetHandler(nullptr);
}

QMdiArea* CMainFrameBase::GetMdiArea() const
{
    return m_mdiArea;
}

CWnd& CMainFrameBase::GetWnd() const
{
    return *m_wnd;
}

int CMainFrameBase::GetBackgroundResult() const
{
    return m_mdiArea->GetPictures().backgroundResult;
}

int CMainFrameBase::GetEmblemResult() const
{
    return m_mdiArea->GetPictures().emblemResult;
}

// ---- Set-up ----------------------------------------------------------------------------------

bool CMainFrameBase::InitFrame()
{
    BuildUserMenu();
    RegisterCommandHandlers();
    setWindowIcon(platform::LoadResourceIcon(m_iconId));
    BindLibraryManagerCommand(*this);
    BindHelpCommands(*this);
    // The help key opens the manual, as the window's help request does.
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, [this] { OpenManual(*this); });
    ShowKeyBesideCommand(*menuBar(), CHelpCommands::kManualCommand, helpKey->key());
    // Dialogs are windows of their own, out of the shortcut's reach.
    InstallHelpKey(*this, [this] { OpenManual(*this); });
    return true;
}

void CMainFrameBase::RestoreWindowPlacement(const CFileSpec& settingsFile)
{
    m_placement->Reset(settingsFile, CStr(u"private"), CStr(u"MainWinPos"), 0);
    m_placement->Attach(m_placementWindow.get(), true);
    update();
}

void CMainFrameBase::RestoreWindowPlacement()
{
    RestoreWindowPlacement(GetProgramSettingsFile());
}

void CMainFrameBase::BuildUserMenu()
{
    m_userMenu.clear();
    const std::filesystem::path file = platform::ProgramFolder() / "menu.txt";
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    const SUserMenuFile menu = ReadUserMenuFile(file);
    const CStr path = CStr::FromUtf8(file.string());
    if (!menu.read) {
        CLogMessage().Warning(CStr(LoadFormat(kUserMenuUnreadable) % path));
        return;
    }
    QMenu* host = m_menu->GetSubMenu(m_menu->GetMenuItemCount() - 1);
    InsertUserMenu(host, menu, kFirstUserToolCommand, m_userMenu);
    if (menu.tooLongLine != 0)
        CLogMessage().Warning(CStr(LoadFormat(kUserMenuLineTooLong) % menu.tooLongLine % path));
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnUserTool, kFirstUserToolCommand,
                                  kFirstUserToolCommand + static_cast<unsigned>(m_userMenu.size()));
}

void CMainFrameBase::RegisterCommandHandlers()
{
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnSaveAll, kSaveAllCommand);
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnSaveActive, kSaveCommand);
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnCloseActive, kCloseCommand);
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnCloseAll, kCloseAllCommand);
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnErrorLog, kErrorLogCommand);
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnExit, kExitCommand);
    AddMessageHandler(this, &CMainFrameBase::OnScheduledStartup, kScheduledStartupMessage,
                      kLastScheduledStartupMessage);

    // The units command opens the program's one unit selection.
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnUnits, CBaseUnits::kUnitsMenuCommand);

    // The file subsystem's settings commands and its menu update.
    if (CFileSubsystem* files = GetFileSubsystem(); files && !m_fileMenuHost) {
        m_fileMenuHost = std::make_unique<CFileMenuHost>(
            *m_menu, [this](bool restricted) { UpdateDocumentMenuStates(restricted); });
        files->RegisterMenuHandlers(*m_fileMenuHost);
    }
}

// ---- Document types -------------------------------------------------------------------------

void CMainFrameBase::RegisterDocType(std::uint16_t group, std::uint32_t typeId, const CStr& wildcard,
                                     bool mainDocument)
{
    SDocType& type = m_docTypes[typeId];
    type.wildcard = wildcard;
    type.mainDocument = mainDocument;
    if (m_docTypes.size() == 1 && !m_documentMenuBound)
        BindDocumentCommands();
    if (group == 1050 || group == 1620)
        return;
    auto& wildcards = m_typeGroups[group];
    for (const auto& [known, id] : wildcards) {
        if (known.CompareNoCase(wildcard) == 0)
            return;
    }
    wildcards.emplace(wildcard, typeId);
}

void CMainFrameBase::SetDocTypePattern(std::uint32_t typeId, const CStr& wildcard)
{
    m_docTypes[typeId].wildcard = wildcard;
}

void CMainFrameBase::BindDocumentCommands()
{
    m_documentMenuBound = true;
    m_menu->AddMenuCommandHandler(this, &CMainFrameBase::OnCreateDirectory, kCreateDirectoryCommand);
}

// ---- Commands and messages --------------------------------------------------------------------

bool CMainFrameBase::OnCommand(unsigned commandId, unsigned notification)
{
    if (notification == 0 || notification == 1)
        OnWindowCommand(commandId);
    if ((notification == 0 || notification == 1) && !m_closing && commandId != 0)
        m_menu->FireMenuCommand(this, commandId);
    return true;
}

bool CMainFrameBase::OnCommand(unsigned commandId, platform::CommandSource source)
{
    const bool windowCommand = OnWindowCommand(commandId);
    if (m_closing || commandId == 0)
        return windowCommand;
    (void)source;
    return m_menu->FireMenuCommand(this, commandId) != 0 || windowCommand;
}

void CMainFrameBase::OnMenuAboutToShow(QMenu*)
{
    OnInitMenu();
}

void CMainFrameBase::OnInitMenu()
{
    UpdateMenuStates();
    UpdateWindowMenu();
    m_menu->FireMenuUpdate(this);
}

void CMainFrameBase::UpdateMenuStates()
{
    const CFileSubsystem* files = GetFileSubsystem();
    const bool restricted = files && files->IsRestricted();
    menu_states::UpdateRestrictedStates(*m_menu, restricted, menu_states::IsLibraryAvailable(),
                                        !restricted && menu_states::IsVideoPageAvailable());
    menu_states::UpdateUnboundStates(*m_menu);
}

QMenu* CMainFrameBase::GetWindowMenu() const
{
    QMenuBar* bar = m_menu->GetMenuBar();
    return bar ? platform::FindMenuOf(bar, CWindowListMenu::kMoreWindowsCommand) : nullptr;
}

QMenu* CMainFrameBase::UpdateWindowMenu()
{
    return m_windowList->Update(GetWindowMenu(), m_mdiArea);
}

bool CMainFrameBase::OnWindowCommand(unsigned commandId)
{
    if (commandId < CWindowListMenu::kFirstWindowCommand || commandId > CWindowListMenu::kMoreWindowsCommand)
        return false;
    if (commandId == CWindowListMenu::kMoreWindowsCommand) {
        CWindowMenuDlg dialog(this, m_mdiArea, *m_windowList);
        dialog.exec();
        return true;
    }
    if (m_menu->IsLoaded() && GetWindowMenu())
        m_windowList->Activate(commandId - CWindowListMenu::kFirstWindowCommand, m_mdiArea);
    return true;
}

void CMainFrameBase::UpdateDocumentMenuStates(bool restricted)
{
    const CContainer* activeWindow = GetActiveContainer();
    const CCoordSubset* active = activeWindow ? activeWindow->GetDocument() : nullptr;
    // The document of the window that is the active child itself (a section's own window
    // inside a document window).
    const CContainer* innerWindow = GetActiveContainer(0, true);
    const CCoordSubset* inner = innerWindow ? innerWindow->GetDocument() : nullptr;

    // Save as: for a document of a registered type, or one holding a section of such a type.
    if (!m_docTypes.empty()) {
        bool enabled = false;
        for (const auto& [typeId, type] : m_docTypes) {
            const auto id = static_cast<std::uint16_t>(typeId);
            const bool fits = active && (active->GetBlockId() == id || active->FindDescendant(id) != nullptr);
            enabled = !restricted && (fits || (inner && inner->GetBlockId() == id));
            if (enabled)
                break;
        }
        m_menu->EnableMenuItem(kSaveAsCommand, enabled);
    }
    // Close closes whatever window is in front: a document's, or any other (a unit's status,
    // log or readings window), as its own close button does.
    m_menu->EnableMenuItem(kCloseCommand, activeWindow != nullptr || m_mdiArea->currentSubWindow() != nullptr);
    m_menu->EnableMenuItem(kSaveCommand, activeWindow != nullptr);
    const bool any = !m_containers.empty();
    m_menu->EnableMenuItem(kCloseAllCommand, any);
    m_menu->EnableMenuItem(kSaveAllCommand, any);
    const CDefaults* defaults = GetDefaults();
    m_menu->EnableMenuItem(kServiceModeItem, defaults && defaults->IsServiceMode());
    // A report window saves and closes what it shows itself.
    if (IsActiveChildSelfSaving()) {
        m_menu->EnableMenuItem(kSaveCommand, true);
        m_menu->EnableMenuItem(kSaveAsCommand, true);
        m_menu->EnableMenuItem(kCloseCommand, true);
    }

    // With accounts in force only a developer saves under another name, and only samples
    // are saved by others.
    if (IsOptionSet(kUserAccountsOption) && active && !CAccountInfo::Instance().IsDeveloper()) {
        m_menu->EnableMenuItem(kSaveAsCommand, false);
        if (active->GetBlockId() != kSampleTypeId)
            m_menu->EnableMenuItem(kSaveCommand, false);
    }
}

LRESULT CMainFrameBase::OnWindowMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE) {
        close();
        return 0;
    }
    if (message == kHelpRequestMessage) {
        OpenManual(*this);
        return 1;
    }
    if (!IsPrivateMessage(message))
        return 0;
    if (IsLinkDelivery(message)) {
        if (lParam != 0 && m_closeHooks.deliverPosted)
            m_closeHooks.deliverPosted(message, lParam);
        return 0;
    }
    return Fire(this, kEventFrameMessage, message, static_cast<std::int32_t>(wParam));
}

int CMainFrameBase::OnUserTool(zEvent* event)
{
    const std::size_t index = event->id - kFirstUserToolCommand;
    if (index < m_userMenu.size())
        LaunchUserTool(m_userMenu[index]);
    return 1;
}

int CMainFrameBase::OnErrorLog(zEvent*)
{
    // The log's display side (the error-log window) shows itself.
    CLogMessage::ShowLogWindow(true);
    // Others may still answer the command.
    return 0;
}

int CMainFrameBase::OnCreateDirectory(zEvent*)
{
    CreateDirectoryDlg dialog(this);
    dialog.RunModal();
    return 1;
}

int CMainFrameBase::OnUnits(zEvent*)
{
    GetBaseUnits().ShowUnitsDialog();
    return 1;
}

int CMainFrameBase::OnScheduledStartup(zEvent* event)
{
    RunScheduledInstrumentStartup(event->id);
    return 1;
}

void CMainFrameBase::RunScheduledInstrumentStartup(UINT message)
{
    ::OnScheduledStartup(message, 0, 0);
}

int CMainFrameBase::OnSaveActive(zEvent*)
{
    CContainer* container = GetActiveContainer();
    if (!container)
        return 0;
    // The user asked for this save, as by the window's own Save button: a document saved
    // under a new name reopens in the window.
    container->Save(true);
    return 1;
}

int CMainFrameBase::OnSaveAll(zEvent*)
{
    const std::vector<CContainer*> containers = m_containers;
    for (CContainer* container : containers) {
        // Input still being typed reaches the document first.
        if (Editor* view = container->GetCurrentEditor()) {
            if (CVXField* field = view->GetCurrentField()) {
                field->Commit();
                field->Load();
            }
        }
        container->Save(false);
    }
    return 1;
}

int CMainFrameBase::OnCloseActive(zEvent*)
{
    if (CContainer* container = GetActiveContainer()) {
        container->Close(false);
        return 1;
    }
    // Any other window closes as by its close button, which asks the window first. Posted:
    // the window may still be handling the key that led here.
    if (QMdiSubWindow* active = m_mdiArea->currentSubWindow())
        QMetaObject::invokeMethod(active, [active] { active->close(); }, Qt::QueuedConnection);
    return 1;
}

int CMainFrameBase::OnCloseAll(zEvent*)
{
    CloseAllContainers();
    return 1;
}

int CMainFrameBase::OnExit(zEvent*)
{
    close();
    return 1;
}

// ---- Document windows -------------------------------------------------------------------------

void CMainFrameBase::AddContainer(CContainer* container)
{
    if (container && std::find(m_containers.begin(), m_containers.end(), container) == m_containers.end())
        m_containers.push_back(container);
}

void CMainFrameBase::RemoveContainer(CContainer* container)
{
    if (!container)
        return;
    if (auto it = std::find(m_containers.begin(), m_containers.end(), container); it != m_containers.end())
        m_containers.erase(it);
}

CContainer* CMainFrameBase::GetActiveContainer(std::uint16_t typeId, bool sameLevel) const
{
    // The current child, also while another application is active (as the MDI frame keeps it).
    QMdiSubWindow* active = m_mdiArea->currentSubWindow();
    if (!active)
        return nullptr;
    CContainer* found = nullptr;
    for (CContainer* container : m_containers) {
        found = container->FindContainer(active);
        if (found)
            break;
    }
    if (!found)
        return nullptr;
    if (!sameLevel)
        found = found->GetTopContainer();
    if (typeId == 0)
        return found;
    const CCoordSubset* document = found->GetDocument();
    return document && document->GetBlockId() == typeId ? found : nullptr;
}

CContainer* CMainFrameBase::FindContainerForFile(const CFileSpec& file) const
{
    for (CContainer* container : m_containers) {
        if (const CCoordSubset* document = container->GetDocument(); document && document->GetFileSpec() == file)
            return container;
    }
    return nullptr;
}

void CMainFrameBase::ActivateContainer(CContainer* container)
{
    if (!container)
        return;
    container->ActivateFrame();
    if (QMdiSubWindow* sub = container->GetSubWindow())
        m_mdiArea->setActiveSubWindow(sub);
}

bool CMainFrameBase::IsFileOpen(const CFileSpec& file) const
{
    return FindContainerForFile(file) != nullptr;
}

bool CMainFrameBase::CloseAllContainers(bool)
{
    bool all = true;
    const std::vector<CContainer*> containers = m_containers;
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        // A window may have gone with another one.
        if (std::find(m_containers.begin(), m_containers.end(), *it) == m_containers.end())
            continue;
        if (!(*it)->Close(false)) {
            ActivateContainer(*it);
            all = false;
        }
    }
    return all;
}

void CMainFrameBase::CloseWithMessage(std::uint16_t messageId)
{
    m_closeMessageId = messageId;
    m_forcedClose = true;
    platform::PostMessage(m_wnd->GetSafeHwnd(), WM_CLOSE);
}

// ---- Main-frame hooks -------------------------------------------------------------------------

QSize CMainFrameBase::GetStatusBarSize() const
{
    return QSize(centralWidget() ? centralWidget()->width() : width(), kStatusBarHeight);
}

void CMainFrameBase::AddModelessOwner(QWidget* owner)
{
    AddContainer(dynamic_cast<CContainer*>(owner));
}

void CMainFrameBase::RemoveModelessOwner(QWidget* owner)
{
    // Called from the window's destructor: only the address is compared.
    for (auto it = m_containers.begin(); it != m_containers.end(); ++it) {
        if (static_cast<QWidget*>(*it) == owner) {
            m_containers.erase(it);
            return;
        }
    }
}

// ---- Closing ------------------------------------------------------------------------------------

void CMainFrameBase::closeEvent(QCloseEvent* event)
{
    if (m_closing) {
        event->accept();
        return;
    }
    Fire(this, kEventFrameMessage, WM_CLOSE, 0);
    if (RunClosingSequence())
        event->accept();
    else
        event->ignore();
}

bool CMainFrameBase::RunClosingSequence()
{
    if (m_forcedClose && m_closeMessageId != 0)
        CLogMessage().Warning(static_cast<unsigned int>(m_closeMessageId));
    // The instrument side is asked before any window closes: a refusal leaves every window
    // (and the run it shows) as it was.
    const bool instrumentsAgree = !m_closeHooks.mayCloseInstruments || m_closeHooks.mayCloseInstruments();
    const bool containersClosed = (instrumentsAgree || m_forcedClose) && CloseAllContainers();
    // The placement stays attached until the close goes ahead: attaching it again after a
    // refusal would apply the stored placement to the window, hidden, and leave the
    // program running out of the user's reach.
    if (!m_forcedClose && (!containersClosed || !instrumentsAgree))
        return false;
    // The placement is saved as the window stands, before anything of it goes.
    m_placement->Detach(true);
    update();
    m_closing = true;
    if (m_closeHooks.saveGraphDefaults)
        m_closeHooks.saveGraphDefaults();
    RemoveMenuCommandHandlers();
    if (m_closeHooks.shutDownInstruments)
        m_closeHooks.shutDownInstruments();
    return true;
}

bool CMainFrameBase::OnQueryEndSession()
{
    return !m_closeHooks.mayCloseInstruments || m_closeHooks.mayCloseInstruments();
}

void CMainFrameBase::RemoveMenuCommandHandlers()
{
    m_menu->RemoveHandlers(this, kEventMenuCommand);
}
