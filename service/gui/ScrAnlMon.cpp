#include "service/gui/ScrAnlMon.h"

#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/text/Format.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/base/SampleBase.h"
#include "sample/ports/AnalysisSamplesData.h"
#include "scripts/records/Script4810.h"
#include "service/gui/ScrAnlMonCtrl.h"
#include "service/gui/ScrAnlMonLog.h"
#include "service/gui/ScrAnlMonTable.h"
#include "ui/dialogs/ModelessOwner.h"

CScrAnlMon::CScrAnlMon(CWizzardState* wizard, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                       std::shared_ptr<CAnalysisSamplesData> samples)
    : CWizzardState(wizard), m_config(std::move(config)), m_transport(transport), m_samples(std::move(samples))
{
    m_name = CStr(MakeFormat(CStr(u"CScrAnlMon (%s)")) % (m_config ? m_config->GetTitle() : CStr()).ToWide());
    m_log = std::make_unique<CScrAnlMonLog>(*this, transport);
    m_table = std::make_unique<CScrAnlMonTable>(*this, transport);
    const int kind = m_config && m_config->IsDegasStation() ? 1 : 0;
    m_ctrl = std::make_unique<CScrAnlMonCtrl>(*this, transport, kind);
    m_endTimer.SetHandler(this);
}

CScrAnlMon::~CScrAnlMon()
{
    m_endTimer.Stop();
    m_ctrl.reset();
    m_table.reset();
    m_log.reset();
}

template <class Fn>
void CScrAnlMon::ForSamplePorts(Fn fn) const
{
    if (!m_samples)
        return;
    for (int port = 0; port < m_samples->GetPortCount(); ++port)
        if (m_samples->GetSample(port).lock())
            fn(static_cast<std::uint16_t>(port));
}

// ---- Start and resume -------------------------------------------------------------------

void CScrAnlMon::StartRun()
{
    CWizzardState::Activate();
    ForSamplePorts([this](std::uint16_t port) { SetPortStatus(port, 0); });
    m_pending = kRunningTasks;
    m_log->SetPhase(CScrAnlMonLog::kCollecting);
    AttachRunLog();
    {
        CScrScript4810 script(kScriptCapacity);
        WriteScript(script);
        if (m_transport)
            m_transport->StartScript(script, GetStepCount());
        m_ctrl->Attach();
    }
    m_table->SetPhase(CScrAnlMonTable::kCollecting);
    OnRunStarted();
    RecordInstrumentIdentity();
    m_table->Attach();
}

bool CScrAnlMon::Resume()
{
    CWizzardState::Resume();
    if (!m_transport || m_transport->GetRunState() == 0)
        return false;
    BeginRun();
    return true;
}

void CScrAnlMon::BeginRun()
{
    m_pending = kRunningTasks;
    m_log->SetPhase(CScrAnlMonLog::kCollecting);
    AttachRunLog();
    m_table->SetPhase(CScrAnlMonTable::kCollecting);
    m_table->Attach();
    m_ctrl->Attach();
}

// ---- The end of the run -----------------------------------------------------------------

void CScrAnlMon::TaskDone()
{
    if (m_pending == 0)
        return;
    if (--m_pending != 0)
        return;
    if (m_transport)
        m_transport->StopScript();
    m_endTimer.Start(kFirstEndPollMs);
}

void CScrAnlMon::OnTimer()
{
    if (m_lastRunState != 0) {
        m_endTimer.Start(kEndPollMs);
        return;
    }
    OnRunEnded();
}

// ---- Defaults -----------------------------------------------------------------------------

CStr CScrAnlMon::GetDataPromptText(std::uint16_t, std::uint16_t) const { return CStr(); }

std::unique_ptr<CModelessOwner> CScrAnlMon::CreateDataPrompt(CScrAnlMonCtrl&, std::uint16_t, std::uint16_t,
                                                             const CStr&)
{
    return nullptr;
}

void CScrAnlMon::OnHoldChanged(bool held)
{
    if (!m_samples)
        return;
    ForSamplePorts([this, held](std::uint16_t port) {
        if (m_samples->GetPortResult(port) != 0)
            SetPortStatus(port, held ? kPortHeld : kPortRunning);
    });
}

void CScrAnlMon::SaveSamples()
{
    if (!m_samples)
        return;
    for (int port = 0; port < m_samples->GetPortCount(); ++port)
        if (const std::shared_ptr<CSampleBase> sample = m_samples->GetSample(port).lock())
            sample->Save(CFileSpec());
}

void CScrAnlMon::SetPortStatus(std::uint16_t port, std::uint16_t status)
{
    if (m_samples)
        m_samples->SetPortResult(port, status);
}

// ---- Saved state ----------------------------------------------------------------------------

void CScrAnlMon::LoadState(std::istream& in)
{
    std::uint16_t version = 0;
    if (!ReadLE(in, version) || version != kRecordVersion) {
        in.setstate(std::ios::failbit);
        return;
    }
    m_log->ReadState(in);
    if (in)
        m_table->ReadState(in);
}

void CScrAnlMon::SaveState(std::ostream& out) const
{
    WriteLE<std::uint16_t>(out, kRecordVersion);
    m_log->WriteState(out);
    m_table->WriteState(out);
}

void CScrAnlMon::ShowState(std::ostream& out) const
{
    out << "status " << m_status << ", run state " << m_lastRunState << ", tasks pending " << m_pending
        << ", table phase " << m_table->GetPhase() << ", log phase " << m_log->GetPhase() << '\n';
}
