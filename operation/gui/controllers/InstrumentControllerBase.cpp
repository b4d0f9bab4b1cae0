#include "operation/gui/controllers/InstrumentControllerBase.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "app/mainframe/MainFrameBase.h"
#include "core/gui/QtText.h"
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

// The state of the workspace's windows, which a unit's window opened or brought back now
// takes, as a document window does: that of the window in front; empty without a shown
// window.
enum class EWorkspaceState { kEmpty, kNormal, kMaximized };

EWorkspaceState WorkspaceState()
{
    const QMdiArea* area = GetViewFrameMdiArea();
    if (area == nullptr) return EWorkspaceState::kEmpty;
    const auto stateOf = [](const QMdiSubWindow* window) {
        return window->isMaximized() ? EWorkspaceState::kMaximized : EWorkspaceState::kNormal;
    };
    if (const QMdiSubWindow* current = area->currentSubWindow(); current != nullptr && current->isVisible())
        return stateOf(current);
    for (const QMdiSubWindow* window : area->subWindowList(QMdiArea::StackingOrder))
        if (window->isVisible()) return stateOf(window);
    return EWorkspaceState::kEmpty;
}

bool WorkspaceIsMaximized() { return WorkspaceState() == EWorkspaceState::kMaximized; }

// The window in front of the workspace when the unit's windows began to go at the end, taken
// as the first of them goes and kept until that round of closing is over: as each window
// goes, another one comes to the front that the user did not choose.
QWidget* WindowInFrontAtEnd()
{
    static QPointer<QWidget> front;
    static bool known = false;
    if (known) return front.data();
    known = true;
    front = nullptr;
    if (const QMdiArea* area = GetViewFrameMdiArea()) {
        const QList<QMdiSubWindow*> stacked = area->subWindowList(QMdiArea::StackingOrder);
        for (auto it = stacked.crbegin(); it != stacked.crend() && front == nullptr; ++it)
            if ((*it)->isVisible() && !(*it)->isMinimized()) front = *it;
    }
    if (QCoreApplication* application = QCoreApplication::instance())
        QTimer::singleShot(0, application, [] { known = false; });
    else
        known = false;
    return front.data();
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
    if (!m_commandWhy.IsEmpty())
        CLogMessage().Warning(m_commandWhy, nullptr);
    else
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

void CInstrumentControllerBase::SetCommandEnabled(int id, bool enable, const CStr& why)
{
    const CStr reason = enable ? CStr() : why;
    if (id == m_commandId) {
        m_commandEnabled = enable;
        m_commandWhy = reason;
    }
    if (zMenu* menu = MainMenu()) {
        menu->EnableMenuItem(static_cast<unsigned>(id), enable);
        menu->SetMenuItemReason(static_cast<unsigned>(id), ToQString(reason));
    }
}

int CInstrumentControllerBase::OnMenuUpdate(zEvent* /*event*/)
{
    OnUpdateCommand(m_commandId);
    return 0;
}

void CInstrumentControllerBase::Start(bool open, std::unique_ptr<CWizzardHandler> wizard)
{
    m_wizard = std::move(wizard);
    const bool inFront = open && m_placement.GetUserValue() == kOpenInFront;
    m_placement.SetUserValue(open ? kOpen : kClosed);
    if (zMenu* menu = MainMenu()) {
        if (m_simple)
            menu->AddMenuCommandHandler(this, &CInstrumentControllerBase::OpenLogFile, m_commandId, m_commandId);
        else
            menu->AddMenuCommandHandler(this, &CInstrumentControllerBase::OnCommand, m_commandId, m_commandId);
        menu->AddMenuUpdateHandler(this, &CInstrumentControllerBase::OnMenuUpdate, m_commandId, m_commandId);
        m_handlersAdded = true;
    }
    if (open) {
        m_atStart = true;
        CreateFrameWindow();
        m_atStart = false;
        OnFrameOpened(1);
        // The windows of the start open one after another, the last in front: the one in
        // front at the end comes to the front once they are all open.
        if (inFront && m_frame != nullptr) {
            CInstrumentSystemFrame* frame = m_frame;
            QTimer::singleShot(0, frame, [frame] { frame->ActivateFrame(); });
        }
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
    // The workspace's state before the window joins it: the window the user opens comes in
    // it, maximised while he works maximised, normal while he does not, whatever state it was
    // closed in (it would take every window with it into that state). Into an empty
    // workspace, and at the start into one that is not maximised, it comes as it was stored:
    // the workspace takes its state from the windows the start opens.
    EWorkspaceState workspace = WorkspaceState();
    if (m_atStart && workspace == EWorkspaceState::kNormal) workspace = EWorkspaceState::kEmpty;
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
    // Into a workspace with windows it is placed hidden, its normal place kept, and shown in
    // the workspace's state.
    m_placement.Attach(m_placementWindow.get(), workspace == EWorkspaceState::kEmpty);
    if (collapsed) m_frame->SetClientRect(preferred);
    if (workspace == EWorkspaceState::kMaximized)
        window->showMaximized();
    else if (workspace == EWorkspaceState::kNormal)
        window->showNormal();
    if (collapsed || workspace != EWorkspaceState::kEmpty) m_placement.Save();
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
    if (keepOpenFlag && m_frame != nullptr && m_frame->GetSubWindow() != nullptr)
        m_placement.SetUserValue(m_frame->GetSubWindow() == WindowInFrontAtEnd() ? kOpenInFront : kOpen);
    if (m_placement.GetWindow() != nullptr) m_placement.Detach(keepOpenFlag);
    m_placementWindow.reset();
}

void CInstrumentControllerBase::OnFrameDestroyed(CInstrumentSystemFrame* frame)
{
    if (m_frame == frame) m_frame = nullptr;
}
