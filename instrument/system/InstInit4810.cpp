#include "instrument/system/InstInit4810.h"

#include <ctime>

#include "calibration/CalData4810.h"
#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/demo/DemoPhysical4810.h"
#include "instrument/demo/SimulateOperation.h"
#include "instrument/link/CommDataLink.h"
#include "instrument/startup/BoardRecords.h"
#include "instrument/startup/InstInitStartup.h"
#include "instrument/system/DemoPsatTubeGas.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstInitStatus.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/InstrumentSystem4810.h"
#include "instrument/unit/Instrument.h"
#include "instrument/web/WebLogin.h"
#include "logs/eventlog/InstLogInterfaces.h"

namespace {

const CStr kDefaultModel(u"4850");

}  // namespace

CInstInit4810::CInstInit4810(std::uint16_t unit, bool restart) : m_restart(restart), m_unit(unit)
{
    m_timer.SetHandler(this);
    m_config = std::make_shared<CInstConfig4810>(unit);
    m_system = new CInstrumentSystem4810(this, this, m_config);
    if (IsOptionSet(kWebLoginOption) && !WebUserAccepted()) {
        CLogMessage().Warning(kWebLoginRefusedId);
        m_state = kIdle;
        m_timer.Stop();
        Abort();
        return;
    }
    IInstrumentShell* shell = GetInitStartupType(0).GetShell();
    ShowStartupDialog(shell ? shell->OpenProgressDialog(*this) : nullptr);
    if (m_config->IsDemo())
        StartDemo();
    else
        StartTcp();
}

CInstInit4810::~CInstInit4810()
{
    m_timer.Stop();
    delete m_startup;
    m_startup = nullptr;
    delete m_init;
    m_init = nullptr;
    // An instrument made but never handed to the system (the start-up ended before every
    // channel answered) goes here, before the link its channels run on.
    CInstrument* unhanded = m_status ? m_status->TakeUnhandedInstrument() : nullptr;
    delete m_status;
    m_status = nullptr;
    delete unhanded;
    delete m_link;
    m_link = nullptr;
    delete m_physical;
    m_physical = nullptr;
}

bool CInstInit4810::WebUserAccepted()
{
    const CStr serial = m_config->GetSerial();
    const CStr token = m_config->GetApiToken();
    const CWebLogin& login = CWebLogin::Get();
    if (login.GetUserId() != -1) return login.CheckLogin(serial, token);
    IInstrumentShell* shell = GetInitStartupType(0).GetShell();
    return shell != nullptr && shell->LoginWebUser(serial, token);
}

void CInstInit4810::StartDemo()
{
    // The simulated analyser answers at once: no connect phase, no time limit.
    auto* demo = new CDemoPhysical4810(*m_config);
    demo->GetOperationSimulation().SetPsatTubeGas(DemoPsatTubeGas());
    m_physical = demo;
    m_link = new CCommDataLink(m_physical);
    StartConversation();
}

void CInstInit4810::StartTcp()
{
    auto* layer = new CCommPhysicalTCP(this);
    m_physical = layer;
    m_state = kConnecting;
    m_timer.Start(kConnectTimeMs);
    m_system->SetupTCP(kDefaultModel, layer);
    layer->SendProbe();
}

void CInstInit4810::StartConversation()
{
    m_startup = new CInstInitStartup(m_link, this, m_config, m_system);
    m_startup->SetControlIds(kAddressTextId, kAddressButtonId, kBoardButtonId);
    m_startup->StartFirmwareCheck(false);
}

void CInstInit4810::OnConnected(CCommPhysicalTCP* layer)
{
    m_state = kIdle;
    m_timer.Stop();
    if (layer) layer->DetachOwner();
    SetStatusText(kConnectedStatusId);
    m_link = new CCommDataLink(m_physical);
    StartConversation();
    // A restart is bounded from here; a first start has its user to watch it.
    if (m_restart && m_state == kIdle) {
        m_state = kInitialising;
        m_timer.Start(kInitialiseTimeMs);
    }
}

void CInstInit4810::OnFailed(CCommPhysicalTCP* layer, int /*reason*/)
{
    if (!m_finished) {
        if (layer) layer->DetachOwner();
        ShowError(kConnectFailedId);
        Abort();
        return;
    }
    // A call from inside the TCP layer: the close waits for the timer.
    CloseSoon(EHandOver::kNothing);
}

void CInstInit4810::GetTitle(CStr& text) { text = m_system ? m_system->GetName() : CStr(); }

void CInstInit4810::StartupFinished(bool ok)
{
    m_state = kIdle;
    m_timer.Stop();
    if (!ok) {
        Abort();
        return;
    }
    delete m_init;
    m_init = new CInstInitInit4810(m_link, this, m_config);
    if (m_system) m_system->SetInitChannel(m_init);
    m_init->Send(CInstInitInit4810::kStartMessage, nullptr, 0);
    m_state = kInitialising;
    m_timer.Start(kInitialiseTimeMs);
}

void CInstInit4810::Abort()
{
    ShowError(kFailedId);
    CloseSoon(m_restart ? EHandOver::kRelease : EHandOver::kQueueNext);
}

bool CInstInit4810::IsLinkErrorFatal(int code)
{
    if (code < kFatalLinkErrorCode) return false;
    // The link calls from its own timer or run: it stops for good, and the unit closes
    // once the call has returned.
    if (m_finished)
        CloseSoon(m_restart ? EHandOver::kNothing : EHandOver::kQueueNext);
    else
        CloseSoon(m_restart ? EHandOver::kRelease : EHandOver::kQueueNext);
    return true;
}

void CInstInit4810::WriteDetails(std::wostream& out)
{
    if (m_startup) WriteBoardReport(m_startup->GetConfigBlock(), out);
}

void CInstInit4810::CreateInstrument()
{
    if (m_status || !m_system || m_system->GetInstrument()) return;
    const SBuilding building(*this);
    auto* instrument = new CInstrument(m_link, m_config);
    m_system->GetCalibration().AttachInstrument(instrument);
    m_status = new CInstInitStatus(instrument->GetManual(), instrument->GetOperation(), instrument->GetScript(4),
                                   instrument->GetScript(5), m_system, instrument, this);
    CStr title;
    GetTitle(title);
    if (auto log = m_system->GetInstrumentLog()) {
        CTimeStamp now;
        now.SetTime(static_cast<std::int64_t>(std::time(nullptr)));
        log->LogMessageEvent(now, CStr(LoadFormat(kInstrumentCreatedId) % title), true);
    }
}

void CInstInit4810::OnCalibrationBlock(const std::uint8_t* record, std::uint32_t status, CInstInitInit4810* channel)
{
    if (m_system) m_system->GetCalibration().OnCalibrationBlock(record, status, m_config, channel);
}

void CInstInit4810::ClearCalibrationKind()
{
    if (m_system) m_system->GetCalibration().ClearKind();
}

void CInstInit4810::OnInstrumentAnswered()
{
    m_state = kIdle;
    m_timer.Stop();
    ++m_building;
}

void CInstInit4810::OnInstrumentReady()
{
    EndBuilding();
    // The call comes from the sink; nothing of it is used afterwards.
    delete m_status;
    m_status = nullptr;
    // The link failed while the unit was built: the unit, whole now, closes.
    if (m_state == kFailed) return;
    m_state = kIdle;
    m_timer.Stop();
    GetInitStartupType(0).AddSystemAt(m_unit - 1, m_system);
    m_finished = true;
    ReleaseProgressDialog();
    QueueNextStartup();
}

void CInstInit4810::ScheduleRestart() { QueueUnitRestart(m_unit); }

void CInstInit4810::CloseSoon(EHandOver handOver)
{
    m_handOver = handOver;
    m_state = kFailed;
    m_timer.Start(kCloseDelayMs);
}

void CInstInit4810::EndBuilding()
{
    if (m_building > 0) --m_building;
    // What came due meanwhile runs once the building's calls have returned.
    if (m_building == 0 && m_timerDeferred) {
        m_timerDeferred = false;
        m_timer.Start(kCloseDelayMs);
    }
}

void CInstInit4810::OnTimer()
{
    // A question of the building (a damaged stored file, say) lets the timers run: closing
    // now would take the unit down under the calls that are building it.
    if (m_building > 0) {
        m_timerDeferred = true;
        return;
    }
    switch (m_state) {
    case kConnecting:
        // The analyser never answered: the next unit may start, the program stays.
        m_handOver = EHandOver::kRelease;
        Close();
        return;
    case kInitialising:
        ShowError(kInitialiseTimeoutId);
        m_handOver = m_restart ? EHandOver::kRelease : EHandOver::kQueueNext;
        Close();
        return;
    case kFailed:
        Close();
        return;
    case kIdle:
        return;
    }
}

void CInstInit4810::Close()
{
    m_state = kIdle;
    switch (m_handOver) {
    case EHandOver::kQueueNext:
        QueueNextStartup();
        break;
    case EHandOver::kRelease:
        ReleaseStartup();
        break;
    case EHandOver::kNothing:
        break;
    }
    if (m_restart) ScheduleRestart();
    if (!m_system) {
        delete this;
        return;
    }
    // The system's going deletes this object.
    CInstrumentSystem4810* system = m_system;
    m_system = nullptr;
    system->Shutdown(false, !m_restart);
}
