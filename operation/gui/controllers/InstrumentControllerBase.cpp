#include "operation/gui/controllers/InstrumentControllerBase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/mainframe/MainFrameBase.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "instrument/config/InstConfigBase.h"
#include "instrument/startup/InstrumentComBase.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "platform/gui/ResourceIcon.h"
#include "resources/ResourceModule.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "storage/gui/combos/ComboBrowse.h"
#include "storage/selection/FileSelectType.h"
#include "ui/events/Event.h"
#include "ui/frames/MdiClient.h"
#include "ui/window/WidgetPlacementWindow.h"
#include "ui/wizard/WizzardHandler.h"

namespace {

zMenu* MainMenu()
{
    CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
    return frame != nullptr && frame->GetMainMenu().IsLoaded() ? &frame->GetMainMenu() : nullptr;
}

// Whether the workspace's window in front is maximised: a unit's window opened or brought
// back now takes that state, as a document window does.
bool WorkspaceIsMaximized()
{
    const QMdiArea* area = GetViewFrameMdiArea();
    const QMdiSubWindow* current = area != nullptr ? area->currentSubWindow() : nullptr;
    return current != nullptr && current->isVisible() && current->isMaximized();
}

// Whether a stored normal place leaves less than a quarter of the preferred client size
// either way once the window's borders and title bar (margins) are taken off: no window to
// work in.
bool IsCollapsedPlace(const SWindowPlacement& placement, const QMargins& margins, const QSize& preferred)
{
    const long long width = static_cast<long long>(placement.right) - placement.left - margins.left() - margins.right();
    const long long height = static_cast<long long>(placement.bottom) - placement.top - margins.top() - margins.bottom();
    return width < preferred.width() / 4 || height < preferred.height() / 4;
}

} // namespace

CInstrumentControllerBase::CInstrumentControllerBase(std::shared_ptr<CInstConfigBase> config,
                                                     const SInstrumentWindowDesc& desc, bool simple)
    : m_config(std::move(config)), m_simple(simple), m_titleId(desc.titleId),
      m_minimizedTitleId(desc.minimizedTitleId), m_iconId(desc.iconId)
{
    // The program's settings file: the program's own file with the extension "INI".
    CFileSpec settings = m_config->GetProgramFile();
    settings.SetExtension(CStr(u"INI"));
    m_placement.Reset(settings, m_config->GetSectionName(), desc.windowName,
                      static_cast<std::int16_t>(desc.defaultOpen));
    m_commandId = desc.commandOffset + (simple ? 0 : m_config->GetMenuBase());
}

CInstrumentControllerBase::~CInstrumentControllerBase() { CloseDown(); }

void CInstrumentControllerBase::CloseDown()
{
    RemoveMenuHandlers();
    if (m_wizard && m_frame != nullptr) m_frame->SetClientView(nullptr);
    m_wizard.reset();
    if (m_frame != nullptr) {
        CInstrumentSystemFrame* frame = m_frame;
        frame->DestroyFrame();
        m_frame = nullptr;
    }
    // The placement saves through its window adapter in its own destructor; with no frame
    // left it is detached already.
}

void CInstrumentControllerBase::OnUnavailableCommand(int /*id*/)
{
    CLogMessage().Warning(kUnavailableWarningId, nullptr);
}

void CInstrumentControllerBase::OnUpdateCommand(int /*id*/) {}

void CInstrumentControllerBase::OnFrameOpened(int /*atStart*/) {}

int CInstrumentControllerBase::OnCommand(zEvent* /*event*/)
{
    OnUpdateCommand(m_commandId);
    if (!m_commandEnabled)
        OnUnavailableCommand(m_commandId);
    else
        Show();
    return 1;
}

void CInstrumentControllerBase::SetCommandEnabled(int id, bool enable)
{
    if (id == m_commandId) m_commandEnabled = enable;
    if (zMenu* menu = MainMenu()) menu->EnableMenuItem(static_cast<unsigned>(id), enable);
}

int CInstrumentControllerBase::OnMenuUpdate(zEvent* /*event*/)
{
    OnUpdateCommand(m_commandId);
    return 0;
}

void CInstrumentControllerBase::Start(bool open, std::unique_ptr<CWizzardHandler> wizard)
{
    m_wizard = std::move(wizard);
    m_placement.SetUserValue(open ? 1 : 0);
    if (zMenu* menu = MainMenu()) {
        if (m_simple)
            menu->AddMenuCommandHandler(this, &CInstrumentControllerBase::OpenLogFile, m_commandId, m_commandId);
        else
            menu->AddMenuCommandHandler(this, &CInstrumentControllerBase::OnCommand, m_commandId, m_commandId);
        menu->AddMenuUpdateHandler(this, &CInstrumentControllerBase::OnMenuUpdate, m_commandId, m_commandId);
        m_handlersAdded = true;
    }
    if (open) {
        CreateFrameWindow();
        OnFrameOpened(1);
    }
}

void CInstrumentControllerBase::StartFromPlacement() { Start(m_placement.GetUserValue() != 0, nullptr); }

int CInstrumentControllerBase::OpenLogFile(zEvent* /*event*/)
{
    CInstrumentComSystem* system = FindInstrumentSystem(m_config);
    if (system == nullptr) return 1;
    CFileSpec spec = m_config->GetHardwareFolder();
    spec.SetFileName(CStr(u"*.DB3"));
    SComboBrowseRequest request;
    GetFileSelectType(request.type, 1);
    request.startPath = spec.GetFullPath();
    request.typeFilter = kLogFileType;
    const SComboBrowseResult chosen = RunComboBrowse(request);
    if (!chosen.accepted) return 1;
    spec = CFileSpec(chosen.file);
    if (const auto log = system->GetInstrumentLog()) log->SetFileSpec(spec);
    if (CInstrumentControllerBase* last = system->GetLastController()) last->OnCommand(nullptr);
    return 1;
}

void CInstrumentControllerBase::RemoveMenuHandlers()
{
    if (!m_handlersAdded) return;
    m_handlersAdded = false;
    if (zMenu* menu = MainMenu()) {
        menu->RemoveHandlers(this, kEventMenuCommand);
        menu->RemoveHandlers(this, kEventMenuUpdate);
    }
}

void CInstrumentControllerBase::CreateFrameWindow()
{
    // The workspace's state before the window joins it: a window opened while the user works
    // maximised opens maximised too, as a document window does.
    const bool workspaceMaximized = WorkspaceIsMaximized();
    CreateFrame();
    if (m_frame == nullptr) return;
    UpdateTitle();
    QMdiSubWindow* window = m_frame->GetSubWindow();
    if (window == nullptr) return;
    const QIcon icon = platform::LoadResourceIcon(m_iconId);
    if (!icon.isNull()) window->setWindowIcon(icon);
    // The client area takes the preferred size; the frame adds its non-client parts.
    const QRect preferred(kFrameX, kFrameY, m_frame->GetPreferredClientWidth(), m_frame->GetPreferredClientHeight());
    m_frame->SetClientRect(preferred);
    // A stored placement overrides the position; one stored as a bare title bar (as a window
    // once shown normal into a maximised workspace stored it) is no place, and the window
    // takes its preferred one again.
    const bool collapsed =
        m_placement.IsStored() && IsCollapsedPlace(m_placement.GetPlacement(), window->contentsMargins(), preferred.size());
    m_placementWindow = std::make_unique<CWidgetPlacementWindow>(window);
    // Shown normal into a maximised workspace, the window would take every window out of the
    // maximised state: it is placed hidden and shown maximised, its normal place kept.
    m_placement.Attach(m_placementWindow.get(), !workspaceMaximized);
    if (collapsed) m_frame->SetClientRect(preferred);
    if (workspaceMaximized) window->showMaximized();
    if (collapsed || workspaceMaximized) m_placement.Save();
}

void CInstrumentControllerBase::Show()
{
    if (m_frame == nullptr) {
        CreateFrameWindow();
        OnFrameOpened(0);
    }
    if (m_frame == nullptr) return;
    if (QMdiSubWindow* window = m_frame->GetSubWindow()) {
        // A window brought back from an icon takes the workspace's state.
        if (window->isMinimized() || !window->isVisible()) {
            if (WorkspaceIsMaximized())
                window->showMaximized();
            else
                window->showNormal();
        }
        window->raise();
    }
    m_frame->ActivateFrame();
}

void CInstrumentControllerBase::UpdateTitle()
{
    if (m_frame == nullptr) return;
    const std::uint32_t id = m_frame->IsMinimized() && m_minimizedTitleId != 0 ? m_minimizedTitleId : m_titleId;
    const CStr text(res::LoadString(id));
    if (text.Find(L"%d") >= 0)
        SetTitleText(CStr(LoadFormat(id) % m_config->GetUnitNumber()));
    else
        SetTitleText(CStr(LoadFormat(id) % m_config->GetTitle()));
}

void CInstrumentControllerBase::SetTitleText(const CStr& text)
{
    if (m_frame != nullptr) m_frame->SetWindowText(text);
}

void CInstrumentControllerBase::OnFrameCreated(CInstrumentSystemFrame* frame) { m_frame = frame; }

void CInstrumentControllerBase::DetachPlacement(bool keepOpenFlag)
{
    if (m_placement.GetWindow() != nullptr) m_placement.Detach(keepOpenFlag);
    m_placementWindow.reset();
}

void CInstrumentControllerBase::OnFrameDestroyed(CInstrumentSystemFrame* frame)
{
    if (m_frame == frame) m_frame = nullptr;
}
