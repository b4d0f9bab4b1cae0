#include "operation/degas/gui/DegasSystem.h"

#include <algorithm>

#include <istream>
#include <memory>
#include <ostream>

#include "app/mainframe/MainFrameBase.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/degas/DegasBlocks.h"
#include "operation/degas/DegasSample.h"
#include "operation/degas/gui/DegasDialogSupport.h"
#include "operation/degas/gui/DegasStart.h"
#include "operation/degas/gui/DegasStartEvac.h"
#include "operation/degas/gui/DegasStartSingle.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "storage/manager/FileManager.h"
#include "sample/degas/DegasCond.h"
#include "ui/events/Event.h"
#include "ui/menus/zMenu.h"
#include "ui/runonce/RunOnceScope.h"

namespace {

constexpr unsigned kNoFreePortWarningId = 30202;
constexpr unsigned kAllPortsBusyWarningId = 30203;
constexpr unsigned kStartLogFormatId = 30243;
constexpr unsigned kEndedLogId = 30244;
constexpr unsigned kStoppedLogId = 30245;
constexpr unsigned kFinishedMessageFormatId = 30249;
constexpr unsigned kStoppedNameFormatId = 30276;
constexpr unsigned kEndedNameFormatId = 30277;
constexpr int kCompactPathLength = 54;
// The one-port start's conditions file is held for writing.
constexpr int kConditionsOpenMode = 4;

zMenu* MainMenu()
{
    CMainFrameBase* frame = CMainFrameBase::FromMainWindow();
    return frame != nullptr && frame->GetMainMenu().IsLoaded() ? &frame->GetMainMenu() : nullptr;
}

CFileSpec ScheduleFileOf(const std::shared_ptr<CInstConfig4810>& config)
{
    return config ? config->GetScheduleFile() : CFileSpec();
}

// The one-port start's conditions file in the folder of the unit's data file.
CFileSpec StartConditionsFile(const CInstConfig4810& config)
{
    CFileSpec file = config.GetScheduleFile();
    file.SetFileName(CStr(CDegasSystem::kStartConditionsFile));
    return file;
}

}  // namespace

CDegasSystem::CDegasSystem(CInstrument& instrument, std::shared_ptr<CInstConfig4810> config,
                           CInstrumentControllerBase* controller)
    : CCoordSubset(degas_dialogs::ProgramFileManager(), ScheduleFileOf(config), kCodeMode, 0),
      m_instrument(instrument),
      m_config(std::move(config)),
      m_samples(this, degas_dialogs::ProgramFileManager()),
      m_controller(controller)
{
    Restore();
}

CDegasSystem::~CDegasSystem()
{
    RemoveHandlers();
    m_samples.SetDefaults();
    Detach();
}

// ---- Start ----------------------------------------------------------------------------------

void CDegasSystem::Restore()
{
    Open();
    if (IsOpen())
        Save(CFileSpec::Empty());
    for (int port = 0; port < kPorts; ++port) {
        CDegasSample* sample = m_samples.GetSample(port);
        if (sample == nullptr)
            continue;
        MarkInUse(port);
        if (CCommOperation* channel = Channel())
            channel->SetDegasPortLog(port, sample->GetSampleLog());
    }
    RegisterHandlers();
    Attach(Channel());
}

void CDegasSystem::RegisterHandlers()
{
    zMenu* menu = MainMenu();
    if (menu == nullptr || !m_config)
        return;
    const unsigned base = static_cast<unsigned>(m_config->GetMenuBase());
    menu->AddMenuCommandHandler(this, &CDegasSystem::OnStartOnePort, base + kStartOnePortOffset);
    menu->AddMenuCommandHandler(this, &CDegasSystem::OnStartSeveralPorts, base + kStartSeveralPortsOffset);
    menu->AddMenuCommandHandler(this, &CDegasSystem::OnEvacuatePorts, base + kEvacuatePortsOffset);
    menu->AddMenuUpdateHandler(this, &CDegasSystem::OnUpdateMenu, base + kStartOnePortOffset,
                               base + kLastUpdatedOffset);
    m_handlersAdded = true;
}

void CDegasSystem::RemoveHandlers()
{
    if (!m_handlersAdded)
        return;
    m_handlersAdded = false;
    if (zMenu* menu = MainMenu()) {
        menu->RemoveHandlers(this, kEventMenuCommand);
        menu->RemoveHandlers(this, kEventMenuUpdate);
    }
}

// ---- Helpers ------------------------------------------------------------------------------------

CCommOperation* CDegasSystem::Channel() const { return m_instrument.GetOperation(); }

QWidget* CDegasSystem::MainWindow() const { return CMainFrameBase::FromMainWindow(); }

CStr CDegasSystem::UnitTitle() const { return m_config ? m_config->GetTitle() : CStr(); }

bool CDegasSystem::IsPortFree(int port) const
{
    return m_samples.GetSample(port) == nullptr && !m_config->IsDegasPortInUse(port);
}

bool CDegasSystem::AnyPortFree() const
{
    for (int port = 0; port < kPorts; ++port)
        if (IsPortFree(port))
            return true;
    return false;
}

void CDegasSystem::MarkInUse(int port)
{
    if (m_config->IsDegasPortInUse(port))
        return;
    m_config->SetDegasPortInUse(port);
    EnterRunOnceScope();
}

void CDegasSystem::SaveRecord()
{
    Save(CFileSpec::Empty());
}

void CDegasSystem::ShowControllerWindow()
{
    if (m_controller != nullptr)
        m_controller->OnCommand(nullptr);
}

void CDegasSystem::ShowPortTexts(int port, const CDegasSample& sample)
{
    if (CCommOperation* channel = Channel())
        channel->SetLineTexts(port, sample.GetFileSpec().GetCompactPath(kCompactPathLength), sample.GetSampleId());
}

void CDegasSystem::AnnounceStart(int port, CDegasSample& sample)
{
    if (CCommOperation* channel = Channel())
        channel->SetDegasPortLog(port, sample.GetSampleLog());
    sample.AddLogEntry(CTimeStamp(), CStr(LoadFormat(kStartLogFormatId) % UnitTitle().ToWide() % (port + 1)));
    ShowPortTexts(port, sample);
}

// ---- Commands -----------------------------------------------------------------------------------

int CDegasSystem::OnStartOnePort(zEvent*)
{
    if (!AnyPortFree()) {
        CLogMessage().Warning(kNoFreePortWarningId);
        return 1;
    }
    auto sample = std::make_unique<CDegasSample>(degas_dialogs::ProgramFileManager());
    CDegasCond conditions(degas_dialogs::ProgramFileManager(), StartConditionsFile(*m_config), kConditionsOpenMode);
    conditions.Open();
    CDegasStartSingle dialog(MainWindow(), conditions, *sample, m_instrument);
    dialog.RunModal();
    if (dialog.IsCancelled())
        return 1;
    ShowControllerWindow();
    const int port = dialog.GetPort() & 0xFF;
    if (port >= kPorts)
        return 1;
    CDegasSetupBlock block;
    CDegasSample& started = *sample;
    m_samples.SetSample(port, std::move(sample));
    started.Start(&conditions);
    AnnounceStart(port, started);
    block.AddPort(static_cast<std::uint8_t>(port), conditions);
    MarkInUse(port);
    SendDegasBlock(15, block.GetBytes(), {port});
    SaveRecord();
    return 1;
}

int CDegasSystem::OnStartSeveralPorts(zEvent*)
{
    if (!AnyPortFree()) {
        CLogMessage().Warning(kNoFreePortWarningId);
        return 1;
    }
    CDegasSample::Samples chosen{};
    {
        CDegasStart dialog(MainWindow(), chosen, m_instrument);
        dialog.RunModal();
        if (!dialog.IsCancelled()) {
            ShowControllerWindow();
            CDegasSetupBlock block;
            std::vector<int> started;
            for (int port = 0; port < kPorts; ++port) {
                CDegasSample* sample = chosen[port];
                if (sample == nullptr || dialog.GetStartFlag(port) == 0)
                    continue;
                chosen[port] = nullptr;
                m_samples.SetSample(port, std::unique_ptr<CDegasSample>(sample));
                sample->Start(nullptr);
                AnnounceStart(port, *sample);
                // A sample whose file could not be reopened runs with default conditions.
                if (const CDegasCond* conditions = sample->GetDegasCond())
                    block.AddPort(static_cast<std::uint8_t>(port), *conditions);
                else
                    block.AddPort(static_cast<std::uint8_t>(port), CDegasCond(static_cast<CCoordSubset*>(nullptr)));
                MarkInUse(port);
                started.push_back(port);
            }
            if (block.GetCount() > 0)
                SendDegasBlock(15, block.GetBytes(), std::move(started));
            SaveRecord();
        }
    }
    // The samples not started still belong to this command.
    for (CDegasSample*& sample : chosen) {
        delete sample;
        sample = nullptr;
    }
    return 1;
}

int CDegasSystem::OnEvacuatePorts(zEvent*)
{
    bool allInUse = true;
    for (int port = 0; port < kPorts; ++port)
        allInUse = allInUse && m_config->IsDegasPortInUse(port);
    if (allInUse) {
        CLogMessage().Warning(kAllPortsBusyWarningId);
        return 1;
    }
    CDegasStartEvac dialog(MainWindow(), m_instrument);
    dialog.RunModal();
    if (dialog.IsCancelled())
        return 1;
    ShowControllerWindow();
    CDegasEvacBlock block(dialog.GetEvacRate(), dialog.GetUnresEvac(), dialog.GetVacSet());
    std::vector<int> evacuated;
    for (int port = 0; port < kPorts; ++port) {
        if (m_config->IsDegasPortInUse(port) || dialog.GetPortFlag(port) == 0)
            continue;
        block.AddPort(static_cast<std::uint8_t>(port));
        MarkInUse(port);
        evacuated.push_back(port);
    }
    if (block.GetCount() > 0)
        SendDegasBlock(16, block.GetBytes(), std::move(evacuated));
    SaveRecord();
    return 1;
}

int CDegasSystem::OnUpdateMenu(zEvent*)
{
    zMenu* menu = MainMenu();
    if (menu == nullptr || !m_config)
        return 0;
    const bool free = m_config->IsDegasIdle();
    const bool busy = m_config->AnyDegasPortInUse();
    const unsigned base = static_cast<unsigned>(m_config->GetMenuBase());
    for (const int offset : {kStartOnePortOffset, kStartSeveralPortsOffset, kEvacuatePortsOffset})
        menu->EnableMenuItem(base + static_cast<unsigned>(offset), free || busy);
    menu->EnableMenuItem(base + kStatusWindowOffset, true);
    return 0;
}

// ---- The analyser's degas states ------------------------------------------------------------

void CDegasSystem::OnStatusLine(int port, std::int8_t state, const CStr&)
{
    // Attaching replays the channel's record, which holds nothing before the analyser's
    // first status: an idle state from it would end the runs just restored.
    CCommOperation* channel = Channel();
    if (port < 0 || port >= kPorts || channel == nullptr || !channel->IsStatusSeen())
        return;
    if (state == kStoppedState || state == kEndedState)
        PortEnded(port, state);
    else if (state == kIdleState) {
        if (!m_pending[port].pending)
            PortIdle(port);
    } else {
        m_pending[port] = SPendingStart{};  // the analyser runs it: its start is known
        MarkInUse(port);
        if (const CDegasSample* sample = m_samples.GetSample(port))
            ShowPortTexts(port, *sample);
    }
}

void CDegasSystem::OnStatusDone()
{
    for (int port = 0; port < kPorts; ++port) {
        SPendingStart& start = m_pending[port];
        if (start.pending && start.taken && ++start.statusesSinceTaken >= kStatusesToTrust)
            StartKnown(port);
    }
}

void CDegasSystem::StartKnown(int port)
{
    m_pending[port] = SPendingStart{};
    // A port the analyser still reports idle is not reported again while it stays so.
    CCommOperation* channel = Channel();
    if (channel != nullptr && channel->IsStatusSeen() && channel->GetStatusLineState(port) == kIdleState)
        PortIdle(port);
}

void CDegasSystem::OnDegasBlockSent(std::uint8_t id, bool taken)
{

    const auto block = std::find_if(m_blocksInFlight.begin(), m_blocksInFlight.end(),
                                    [id](const auto& sent) { return sent.first == id; });
    if (block == m_blocksInFlight.end())
        return;
    const std::vector<int> ports = block->second;
    m_blocksInFlight.erase(block);
    for (const int port : ports) {
        if (taken)
            m_pending[port].taken = true;
        else
            StartKnown(port);  // it never reached the analyser
    }
}

bool CDegasSystem::IsStartPending(int port) const
{
    return port >= 0 && port < kPorts && m_pending[port].pending;
}

void CDegasSystem::SendDegasBlock(std::uint8_t id, const std::uint8_t* block, std::vector<int> ports)
{
    CCommOperation* channel = Channel();
    if (channel == nullptr)
        return;
    // Marked before sending: a terminal connection takes the message at once.
    for (const int port : ports)
        m_pending[port] = SPendingStart{true, false, 0};
    m_blocksInFlight.emplace_back(id, std::move(ports));
    if (id == 15)
        channel->SendBlock15(block);
    else
        channel->SendBlock16(block);
}

void CDegasSystem::PortEnded(int port, std::int8_t state)
{
    if (CDegasSample* sample = m_samples.GetSample(port)) {
        sample->SetStatus(CDegasSample::kDegassedStatus);
        m_samples.SetEndKind(port, state == kEndedState ? 1 : 0);
        sample->AddLogEntry(CTimeStamp(), CStr(state == kEndedState ? kEndedLogId : kStoppedLogId));
    }
    if (CCommOperation* channel = Channel()) {
        channel->SendByte18(static_cast<std::uint8_t>(port));
        channel->ClearDegasPortLog(port);
    }
}

void CDegasSystem::PortIdle(int port)
{
    if (CDegasSample* sample = m_samples.GetSample(port)) {
        const unsigned nameFormat = m_samples.GetEndKind(port) == 0 ? kStoppedNameFormatId : kEndedNameFormatId;
        const CStr name(LoadFormat(nameFormat) % sample->GetFileSpec().GetFileName().ToWide());
        CLogMessage().Message(
            CStr(LoadFormat(kFinishedMessageFormatId) % UnitTitle().ToWide() % (port + 1) % name.ToWide()), 1);
        sample->Finish();
        m_samples.SetSample(port, nullptr);
    }
    SaveRecord();
    if (m_config->IsDegasPortInUse(port)) {
        LeaveRunOnceScope();
        m_config->ClearDegasPortInUse(port);
    }
    if (CCommOperation* channel = Channel())
        channel->SetLineTexts(port, CStr(), CStr());
}

// ---- Stored form ----------------------------------------------------------------------------------

void CDegasSystem::SetDefaults() { m_samples.SetDefaults(); }

std::size_t CDegasSystem::GetStoredSize() const { return m_samples.GetStoredSize() + 1; }

std::uint16_t CDegasSystem::ReadBody(std::istream& in) { return m_samples.Read(in); }

std::uint16_t CDegasSystem::WriteBody(std::ostream& out) const { return m_samples.Write(out); }
