#include "service/gui/ServiceTestController.h"

#include <QRect>
#include <QWidget>

#include "app/defaults/Defaults.h"
#include "app/mainframe/MainFrameBase.h"
#include "core/files/FileSpec.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/startup/InstrumentComBase.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "platform/gui/Wnd.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "service/gui/SchedDiagWizard.h"
#include "service/gui/ScrWindowFrame.h"
#include "service/gui/ServiceTestFileIds.h"
#include "service/gui/ServiceTestWizard.h"
#include "storage/cache/FileListingRecord.h"
#include "storage/manager/FileManager.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/events/Event.h"
#include "ui/wizard/WizzardView.h"

namespace {

constexpr std::uint32_t kIcon = 2007;
constexpr std::uint32_t kMinimizedTitle = 2639;
// The event-log view the unit's Log window shows.
constexpr int kUnitLogViewId = 0;

const SInstrumentWindowDesc kKindDescs[] = {
    {7, 0, CStr(u"ServiceTestAnalysis"), 2170, kIcon, kMinimizedTitle},
    {13, 0, CStr(u"ServiceTestDegas"), 2170, kIcon, kMinimizedTitle},
    {12, 0, CStr(u"ServiceTestUserDiag"), 2193, kIcon, kMinimizedTitle},
    {0xFFFF, 0, CStr(u"ServiceTestUserSchedDiag"), 2193, kIcon, kMinimizedTitle},
};

std::shared_ptr<CInstConfigBase> ConfigOf(CInstrumentComSystem* system)
{
    return system ? system->GetConfig() : nullptr;
}

// The wizard of the program; any other kind runs the service test as that kind.
std::unique_ptr<CServiceTestWizard> MakeWizard(int kind, CScrCommTransport* transport,
                                               const std::shared_ptr<CInstConfigBase>& config)
{
    switch (kind) {
    case CServiceTestController::kServiceTest: return std::make_unique<CServiceTestWizard>(kind, transport, config, true);
    case CServiceTestController::kDegasServiceTest: return std::make_unique<CServiceTestDegasWizard>(kind, transport, config);
    case CServiceTestController::kUserDiagnostics: return std::make_unique<CUserDiagWizard>(kind, transport, config);
    case CServiceTestController::kScheduledDiagnostics:
        return std::make_unique<CSchedDiagWizard>(kind, transport, config);
    default: return std::make_unique<CServiceTestWizard>(kind, transport, config, true);
    }
}

zMenu* MainMenu()
{
    CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
    return frame != nullptr && frame->GetMainMenu().IsLoaded() ? &frame->GetMainMenu() : nullptr;
}

}  // namespace

const SInstrumentWindowDesc& CServiceTestController::GetKindDesc(int kind)
{
    return kKindDescs[kind >= 0 && kind <= kScheduledDiagnostics ? kind : kDegasServiceTest];
}

CServiceTestController::CServiceTestController(CInstrumentComSystem* system, ManualControlViewMaker viewMaker,
                                               CScrCommTransport* transport, int kind,
                                               const SInstrumentWindowDesc* desc)
    : CInstrumentControllerBase(ConfigOf(system), desc ? *desc : GetKindDesc(kind), false),
      m_system(system),
      m_viewMaker(std::move(viewMaker)),
      m_instrumentLog(system ? system->GetInstrumentLog() : nullptr),
      m_kind(kind),
      m_transport(transport)
{
    std::unique_ptr<CServiceTestWizard> wizard = MakeWizard(kind, transport, GetConfig());
    // A run that was going on when the program stopped comes up with its window open.
    const bool active = wizard->IsActive();
    Start(active, std::move(wizard));
    FindTemplates();
    // Scheduled diagnostics have no command: the schedule's item shows whether they can run.
    if (m_kind == kScheduledDiagnostics)
        if (zMenu* menu = MainMenu()) {
            const auto id = static_cast<std::uint32_t>(GetMenuItemId());
            menu->AddMenuUpdateHandler(this, &CServiceTestController::OnScheduleMenuUpdate, id, id);
            m_scheduleHandlerAdded = true;
        }
}

CServiceTestController::~CServiceTestController()
{
    if (m_scheduleHandlerAdded)
        if (zMenu* menu = MainMenu())
            menu->RemoveHandlers(static_cast<const void*>(this), kEventMenuUpdate);
    // The window asks this controller for its wizard while it closes.
    CloseDown();
}

CServiceTestWizard* CServiceTestController::GetServiceTestWizard() const
{
    return dynamic_cast<CServiceTestWizard*>(GetWizard());
}

bool CServiceTestController::IsWizardActive() const
{
    const CServiceTestWizard* wizard = GetServiceTestWizard();
    return wizard && wizard->IsActive();
}

int CServiceTestController::GetMenuItemId() const
{
    if (m_kind == kScheduledDiagnostics)
        return GetConfig() ? GetConfig()->GetMenuBase() + kScheduleOffset : kScheduleOffset;
    return GetCommandId();
}

void CServiceTestController::FindTemplates()
{
    m_templatesPresent = 0;
    CFileSubsystem* files = GetFileSubsystem();
    const std::shared_ptr<CInstConfigBase>& config = GetConfig();
    if (!files || !config)
        return;
    const CStr pattern(config->IsDegasStation() ? u"*.SVT-Q38" : u"*.SVT");
    const CFileSelectorInfo& folder = files->GetSelectorInfo(kScrTemplateCategory);
    FileListing records;
    // A template the folder's cache does not hold (the user stopped its walk) counts too.
    files->GetFileManager().ListEveryFolderFile(folder.GetLocationSpec(), records);
    for (const SFileListingRecord& record : records) {
        CFileSpec file;
        file.SetDirectory(record.folder);
        file.SetFileName(record.fileName);
        if (file.HasExtensionOf(pattern)) {
            m_templatesPresent = 1;
            return;
        }
    }
}

void CServiceTestController::OnUpdateCommand(int)
{
    const std::shared_ptr<CInstConfigBase>& config = GetConfig();
    const bool ready = !config || !config->IsBusy() || IsWizardActive();
    const CDefaults* defaults = GetDefaults();
    const bool serviceMode = defaults && defaults->IsServiceMode();
    const bool allowed =
        m_kind == kServiceTest || m_kind == kDegasServiceTest ? serviceMode : m_templatesPresent != 0;
    m_itemEnabled = ready && allowed;
    SetCommandEnabled(GetMenuItemId(), m_itemEnabled);
}

int CServiceTestController::OnScheduleMenuUpdate(zEvent*)
{
    OnUpdateCommand(GetMenuItemId());
    return 0;
}

void CServiceTestController::CreateFrame()
{
    new CScrWindowFrame(this, GetConfig());
    if (CServiceTestWizard* wizard = GetServiceTestWizard(); wizard && !wizard->IsActive())
        wizard->Activate();
}

CWizardHeader* CServiceTestController::CreateHeader(CWizardFrameBase* frame)
{
    CServiceTestWizard* wizard = GetServiceTestWizard();
    if (wizard)
        wizard->SetHeader(nullptr);
    auto* header =
        new CWizardHeader(frame, std::dynamic_pointer_cast<CInstConfig4810>(GetConfig()), m_instrumentLog);
    frame->SetHeader(header);
    // A run going on attaches its commands to the new header here.
    if (wizard)
        wizard->SetHeader(header);
    return header;
}

CVXFrameInterface* CServiceTestController::CreateStateView(CScrWindowFrame* frame, int key)
{
    CServiceTestWizard* wizard = GetServiceTestWizard();
    if (!wizard || key < CScrWindowFrame::kRunView || key > CScrWindowFrame::kManualView)
        return nullptr;
    CWizzardView* wizardView = wizard->CreateWizzardView(frame);
    const bool run = key == CScrWindowFrame::kRunView;
    // The buttons are the state's own (a running test keeps its Back, Again and Cancel
    // disabled on every page); the other pages take Back and Again away as well.
    wizard->UpdateButtons(wizard->GetStateId());
    if (!run) {
        wizard->SetButtonEnabled(0, false);
        wizard->SetButtonEnabled(1, false);
    }
    if (run) {
        wizardView->Refresh();
        return wizardView;
    }
    wizardView->SetView(key == CScrWindowFrame::kLogView ? CreateLogView(frame) : CreateManualView(frame));
    return wizardView;
}

CVXFrameInterface* CServiceTestController::CreateLogView(CScrWindowFrame* frame)
{
    if (!m_instrumentLog)
        return nullptr;
    const SInstrumentFrameRect& rect = frame->GetClientViewRect();
    CWnd parent(frame);
    CWnd* window = m_instrumentLog->CreateView(&parent, rect.left, rect.top, rect.right - rect.left,
                                               rect.bottom - rect.top, kUnitLogViewId);
    return window ? dynamic_cast<CVXFrameInterface*>(window->GetWidget()) : nullptr;
}

CVXFrameInterface* CServiceTestController::CreateManualView(CScrWindowFrame* frame)
{
    if (!m_viewMaker)
        return nullptr;
    const SInstrumentFrameRect& rect = frame->GetClientViewRect();
    QWidget* window = m_viewMaker(GetConfig(), frame,
                                  QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top));
    if (auto* schematic = dynamic_cast<CManualControlViewBase*>(window)) {
        schematic->SelectControl(static_cast<int>(m_port));
        Attach(schematic);
    }
    return dynamic_cast<CVXFrameInterface*>(window);
}

void CServiceTestController::OnFocusChanged(int index)
{
    if (index >= 0)
        m_port = static_cast<std::uint32_t>(index);
}
