#include "instrument/system/InstrumentSystem4810.h"

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <utility>

#include "calibration/CalData4810.h"
#include "calibration/CalVolume.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "degas/GasAdsOxbelChain.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/gas/InstGasConfig.h"
#include "instrument/startup/CommInstInitBase.h"
#include "instrument/system/InfoTextLines.h"
#include "instrument/system/InitStartupType.h"
#include "instrument/system/InstrumentShell.h"
#include "instrument/system/ScriptLogItemText.h"
#include "instrument/unit/Instrument.h"
#include "operation/degas/DegasBase.h"
#include "operation/evac/AnalysisEvacRecord.h"
#include "scripts/confmon/WizConfMonKindRecord.h"
#include "scripts/confmon/WizConfMonRecord.h"
#include "scripts/editing/unit/ScrLogMonitor.h"
#include "service/diagnostics/DiagData4810.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"

namespace {

constexpr unsigned kBoardDetailsTitleId = 2603;
// The analyser's command ids are counted from 4000 whatever the configured base.
constexpr int kAnalyserIdBase = 3900;
constexpr int kAddressWidth = 80;
constexpr int kFirstScriptChannel = 4;
constexpr int kSecondScriptChannel = 5;

void HyphenLine(std::wostream& out) { out << std::wstring(kHyphenLineLength, L'-') << L"\n"; }

// The evacuation windows' records as each window reads its own at the start: a record whose
// stored bytes it refuses is named by the start's one question.
std::map<std::uint16_t, CDiagData::RecordCheck> EvacRecordChecks()
{
    std::map<std::uint16_t, CDiagData::RecordCheck> checks;
    for (std::uint8_t slot = 0; slot < CAnalysisEvacRecord::kSlotCount; ++slot)
        checks[static_cast<std::uint16_t>(CAnalysisEvacRecord::kFirstBlockId + slot)] = [slot](std::istream& stored) {
            CAnalysisEvacRecord record(nullptr, CFileSpec(), slot, SEvacSettings{});
            return record.Read(stored) != 0;
        };
    return checks;
}

// The unit's calibration windows (analysis zero, match and servo, degas zero and servo) read
// their wizard's record at the start, every kind's own record the same: version 1, no body.
constexpr std::uint16_t kFirstCalibrationBlock = 1060;
constexpr std::uint16_t kLastCalibrationBlock = 1064;

void AddCalibrationRecordChecks(std::map<std::uint16_t, CDiagData::RecordCheck>& checks)
{
    for (std::uint16_t block = kFirstCalibrationBlock; block <= kLastCalibrationBlock; ++block)
        checks[block] = [block](std::istream& stored) {
            CWizConfMonKindRecord kind;
            CWizConfMonRecord record(nullptr, CFileSpec(), block, kind);
            return record.Read(stored) != 0;
        };
}

// Every record of the unit's file that a part reads at the start and that can be read aside.
std::map<std::uint16_t, CDiagData::RecordCheck> StartRecordChecks()
{
    std::map<std::uint16_t, CDiagData::RecordCheck> checks = EvacRecordChecks();
    AddCalibrationRecordChecks(checks);
    for (const std::uint16_t block : {CInstrumentSystem4810::kFirstLogMonitorId, CInstrumentSystem4810::kSecondLogMonitorId})
        checks[block] = [](std::istream& stored) { return CScrLogMonitor::TakesStoredRecord(stored); };
    checks[CDegasBase::kBlockId] = [](std::istream& stored) { return CDegasBase::TakesStoredRecord(stored); };
    return checks;
}

}  // namespace

CInstrumentSystem4810::CInstrumentSystem4810(CCommInstInitBase* slots, CCommInstInitBase* startup,
                                             std::shared_ptr<CInstConfig4810> config)
    : CInstrumentSystemBase(slots), m_config(std::move(config)), m_unitStartup(startup)
{
    SetConfig(m_config, 0);
    m_gasConfig = std::make_unique<CInstGasConfig>(FileHub(), m_config);
    m_calibration = std::make_unique<CCalData4810>(GetInstrumentLog(), m_config);
}

CInstrumentSystem4810::~CInstrumentSystem4810()
{
    // The windows' views observe the instrument's channels: they go first.
    ReleaseControllers();
    if (IInstrumentShell* shell = Shell()) shell->RemoveMenuHandlers(&m_notInstalledListener);
    // The volume calibration works on the calibration: it goes with it.
    m_volumeCalibration.reset();
    // The diagnostic data observes the operation channel, which goes with the instrument.
    if (m_instrument) m_instrument->SetDiagData(nullptr);
    m_diagData.reset();
    m_calibration.reset();
    // The channels, which the instrument still holds, forget the monitors.
    if (m_instrument) {
        for (const int channel : {kFirstScriptChannel, kSecondScriptChannel})
            if (CScrCommTransport* script = m_instrument->GetScript(channel)) script->SetRunWatch(nullptr);
        if (CCommOperation* operation = m_instrument->GetOperation())
            for (CScrLogMonitor* monitor : {m_firstLogMonitor.get(), m_secondLogMonitor.get()})
                operation->RemovePortLogWatch(monitor);
    }
    m_firstLogMonitor.reset();
    m_secondLogMonitor.reset();
    m_gasConfig.reset();
    m_degasSystem.reset();
    // Its wizards observe the instrument's operation channel.
    m_evacController.reset();
    delete m_instrument;
    m_instrument = nullptr;
    m_prepStationChain.reset();
    m_config.reset();
}

void CInstrumentSystem4810::SetDegasSystem(std::unique_ptr<CDegasBase> degas) { m_degasSystem = std::move(degas); }

CScrLogMonitor* CInstrumentSystem4810::GetLogMonitor(int index) const
{
    return index == 0 ? m_firstLogMonitor.get() : index == 1 ? m_secondLogMonitor.get() : nullptr;
}

void CInstrumentSystem4810::Setup(CInstrument* instrument)
{
    m_instrument = instrument;
    if (!m_instrument) return;
    m_instrument->SetOwner(this);
    // The diagnostics first: when the unit's file cannot be read they ask whether to
    // replace it, and the unit's other records kept there then start in the new file.
    if (m_config) {
        // The log monitors' records are named by their script channel should the start's
        // question have to say that they cannot be read, the degas ports' record as theirs.
        const auto monitorPart = [](int channel) { return CStr(LoadFormat(kLogMonitorPartId) % channel); };
        // The windows made below read their records too: the window side knows how.
        std::map<std::uint16_t, CDiagData::RecordCheck> checks = StartRecordChecks();
        if (IInstrumentShell* shell = Shell()) checks.merge(shell->AnalyserWindowRecordChecks(*this));
        m_diagData = std::make_shared<CDiagData4810>(
            FileHub(), m_config, m_instrument,
            std::map<std::uint16_t, CStr>{{kFirstLogMonitorId, monitorPart(kFirstScriptChannel)},
                                          {kSecondLogMonitorId, monitorPart(kSecondScriptChannel)},
                                          {CDegasBase::kBlockId, CStr(kDegasPortsPartId)}},
            std::move(checks));
        m_instrument->SetDiagData(m_diagData);
        CreateLogMonitors();
    }
    m_gasConfig->AttachManual(m_instrument->GetManual());
    m_calibration->AttachInstrument(m_instrument);
    if (!m_config) return;
    // The unit's windows and their views are windows: the window side makes them.
    if (IInstrumentShell* shell = Shell()) shell->CreateAnalyserWindows(*this);
    // The service-test controllers on script channel 4 (they register the service commands).
    if (IInstrumentShell* shell = Shell()) shell->CreateServiceTestControllers(*this);
    if (IInstrumentShell* shell = Shell()) shell->CreateCalibrationControllers(*this);
    m_volumeCalibration = std::make_unique<CCalVolume>(m_instrument, m_calibration.get());
    // The port evacuation command and its windows, kept apart from the window list.
    if (IInstrumentShell* shell = Shell()) m_evacController = shell->MakeEvacController(*this);
    // The analysis controllers: the options the unit lacks answer as not installed.
    if (IInstrumentShell* shell = Shell()) shell->CreateAnalysisControllers(*this);
    if (!m_config->Has10Torr()) RegisterNotInstalled(k10TorrAnalysisOffset);
    if (!m_config->Has1Torr() && !m_config->Has100mT()) RegisterNotInstalled(kLowPressureAnalysisOffset);
    CreatePrepStationChain();
    // Only now, with everything that shows their lines in place, the monitors follow the logs.
    m_firstLogMonitor->Attach();
    m_secondLogMonitor->Attach();
}

void CInstrumentSystem4810::CreateLogMonitors()
{
    const auto make = [this](int channel, std::uint16_t id) {
        CScrCommTransport* script = m_instrument->GetScript(channel);
        auto monitor = std::make_unique<CScrLogMonitor>(script, id, m_config, GetInstrumentLog(), &FormatScriptLogItem);
        // The channel tells the monitor of its runs' starts and ends, the operation channel
        // of the sample logs of the ports' runs.
        if (script) script->SetRunWatch(monitor.get());
        if (CCommOperation* operation = m_instrument->GetOperation()) operation->AddPortLogWatch(monitor.get());
        return monitor;
    };
    m_firstLogMonitor = make(kFirstScriptChannel, kFirstLogMonitorId);
    m_secondLogMonitor = make(kSecondScriptChannel, kSecondLogMonitorId);
}

void CInstrumentSystem4810::CreatePrepStationChain()
{
    if (!IsOptionSet(kPrepStationOption) || m_config->IsDemo()) return;
    // A present but empty address stays empty: only a missing key takes the default.
    CStr address;
    GetProgramSettings().GetString(m_config->GetSectionName(), u"TCPAddr", address, kAddressWidth,
                                   CStr(kDefaultPrepStationAddress));
    const std::uint16_t unit = m_config->GetUnitNumber();
    const int commandId = kAnalyserIdBase + 100 * unit + kFirstPrepStationOffset;
    m_prepStationChain = CreateOxbelChain(commandId, unit, kPrepStationPort, address);
}

void CInstrumentSystem4810::RegisterNotInstalled(int offset)
{
    IInstrumentShell* shell = Shell();
    if (!shell) return;
    const unsigned id = static_cast<unsigned>(GetCommandBase() + offset);
    shell->AddMenuCommandHandler(&m_notInstalledListener, id, [this] { return ShowNotInstalled(); });
    shell->AddMenuUpdateHandler(&m_notInstalledListener, id, id, [this] { return UpdateOptionItems(); });
}

int CInstrumentSystem4810::ShowNotInstalled()
{
    if (IInstrumentShell* shell = Shell()) shell->ShowErrorText(kNotInstalledId);
    return 1;
}

int CInstrumentSystem4810::UpdateOptionItems()
{
    IInstrumentShell* shell = Shell();
    if (!shell || !m_config) return 0;
    const bool idle = m_config->IsIdle();
    const unsigned base = static_cast<unsigned>(GetCommandBase());
    shell->EnableMenuItem(base + k10TorrAnalysisOffset, m_config->Has10Torr() && idle);
    shell->EnableMenuItem(base + kLowPressureAnalysisOffset, (m_config->Has1Torr() || m_config->Has100mT()) && idle);
    return 0;
}

void CInstrumentSystem4810::RestoreCalibration(const CFileSpec& file)
{
    if (m_unitStartup) m_calibration->Restore(file, m_initChannel);
}

bool CInstrumentSystem4810::SaveCalibration(const CFileSpec& file) { return m_calibration->Save(file); }

bool CInstrumentSystem4810::CanRestoreCalibration(const CFileSpec& file) const
{
    return m_calibration->CanRestore(file);
}

bool CInstrumentSystem4810::HasCalibration() const { return m_calibration && m_calibration->IsValid(); }

void CInstrumentSystem4810::WriteInstrumentDetails(std::wostream& out)
{
    m_calibration->WriteDetails(out);
    HyphenLine(out);
    out << CStr(kBoardDetailsTitleId) << L"\n";
    HyphenLine(out);
    if (m_unitStartup) m_unitStartup->WriteDetails(out);
}

void CInstrumentSystem4810::UpdateMenus()
{
    IInstrumentShell* shell = Shell();
    if (shell && m_config && m_config->IsDemo()) {
        const int unitBase = kAnalyserIdBase + 100 * m_config->GetUnitNumber();
        for (int offset = kFirstPrepStationOffset; offset <= kLastPrepStationOffset; ++offset)
            shell->EnableMenuItem(static_cast<unsigned>(unitBase + offset), false);
    }
    // Without degas ports nothing answers the degas items of the unit's menu.
    if (shell && m_config && !m_degasSystem)
        for (const int offset : kDegasOffsets)
            shell->EnableMenuItem(static_cast<unsigned>(GetCommandBase() + offset), false);
    CInstrumentSystemBase::UpdateMenus();
}

void CInstrumentSystem4810::InstrumentLost(std::uint16_t unit, bool restart) { ::InstrumentLost(unit, restart); }

void InstrumentLost(std::uint16_t unit, bool restart)
{
    if (unit == 0) return;
    auto* system = dynamic_cast<CInstrumentSystem4810*>(GetInitStartupType(0).GetSystem(unit - 1));
    if (!system) return;
    if (restart && system->GetStartup()) {
        system->DropDiagnosticData();
        QueueUnitRestart(unit);
    }
    system->Shutdown(false, !restart);
}
