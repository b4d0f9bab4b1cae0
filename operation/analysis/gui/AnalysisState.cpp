#include "operation/analysis/gui/AnalysisState.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>
#include <vector>

#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/collfreespace/GasCollFreespace.h"
#include "conditions/collpot/GasCollPoAndT.h"
#include "conditions/tables/PressureTable.h"
#include "core/io/BinaryIO.h"
#include "core/log/LogMessage.h"
#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/channels/CommManual.h"
#include "instrument/channels/CommOperation.h"
#include "instrument/channels/OperationReplies.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/config/ReplyTimeout.h"
#include "instrument/unit/Instrument.h"
#include "instrument/unit/InstrumentDiagData.h"
#include "isotherm/collected/AnalyserStoreEnd.h"
#include "isotherm/collected/GasAdsCollectedData.h"
#include "isotherm/collected/GasCollPressTable.h"
#include "isotherm/collected/LostRunEnd.h"
#include "isotherm/collected/PointsAbovePo.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/analysis/PortSampleTexts.h"
#include "operation/analysis/RefusedPortCommand.h"
#include "operation/analysis/SetupBlock.h"
#include "operation/analysis/AnalysisTransducer.h"
#include "operation/analysis/UnreachedTargetsNote.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "sample/ports/gui/VelmorPrompt.h"
#include "ui/dialogs/ModelessOwner.h"

static_assert(CAnalysisState::kAllPorts == CCommOperation::kAllPorts);

namespace {

constexpr unsigned kPortFileMissing = 3021;
constexpr unsigned kStartText = 30161;
constexpr unsigned kEndText = 30162;
constexpr unsigned kEndedByCode3Text = 30163;
// A run that ends with no point measured is no finished analysis.
constexpr unsigned kEndedWithoutPointText = 38179;
constexpr unsigned kContinuedText = 30168;
constexpr unsigned kCancelledText = 36211;
constexpr unsigned kSuspendedText = 30169;
constexpr unsigned kRunningAgainText = 30170;
// A run that filled the analyser's store, in the unit's log after its end: the sample, the
// port, the points held, the last point's pressure and p/p°, the targets left after it.
constexpr unsigned kEndedStoreFullText = 39984;
// The operator commands, as the prompt numbers them.
constexpr int kSuspendCommand = 1;
constexpr int kResumeCommand = 2;
constexpr int kContinueCommand = 3;
// A run taken up at a start that the analyser no longer runs: cut short (log, message), cut
// before its first point, or never started by it (log, message).
constexpr unsigned kInterruptedText = 36100;
constexpr unsigned kInterruptedMessage = 36101;
constexpr unsigned kNeverStartedText = 36102;
constexpr unsigned kNeverStartedMessage = 36103;
constexpr unsigned kLostBeforeFirstPointText = 36106;
constexpr unsigned kLostBeforeFirstPointMessage = 36107;
constexpr int kStateShownPath = 54;
// The dose form's micropore-only flag in the set-up block.
constexpr std::size_t kMicroporeOnlyAt = 324;
// How the run opens the samples: for writing.
constexpr int kRunOpenMode = 5;
// How a sample written by an editor is read back.
constexpr int kReloadMode = 3;
// Po calculated from the saturation pressure, temperature from the Po: the readings are
// bath temperatures.
constexpr std::uint16_t kPoFromSaturation = 2;
constexpr std::uint16_t kTemperatureFromPo = 1;

float FloatOf(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

CStr ApplicationName() { return CStr::FromUtf8(QCoreApplication::applicationName().toStdString()); }

CStr PortText(unsigned id, const CSampleBase& sample, int port)
{
    return LoadFormat(id) % sample.GetFileSpec().GetCompactPath(kStateShownPath) % (port + 1);
}

// Where and why a run that filled the analyser's store ended, for the unit's log (empty: it
// did not end so).
CStr StoreEndText(const CSampleBase& sample, int port, const std::optional<SAnalyserStoreEnd>& end)
{
    if (!end)
        return CStr();
    DPoPress last;
    last.SetRawValue(end->lastPressure);
    return LoadFormat(kEndedStoreFullText) % sample.GetFileSpec().GetCompactPath(kStateShownPath) % (port + 1) %
           end->points % last.FormatWithUnits().ToWide() % CStr(MakeFormat(CStr(u"%.6f")) % end->lastRelative).ToWide() %
           end->notComeTo.size();
}

}  // namespace

CAnalysisState::CAnalysisState(CWizzardState* wizard, CWizardHeader* header,
                               std::shared_ptr<CGasAnalysisSamplesData> samples, CReportDest& destinationA,
                               CReportDest& destinationB, CInstrument* instrument,
                               std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, EAnalysisKind kind)
    : CGasAnalysisState(wizard, std::move(samples), destinationA, destinationB, std::move(instrumentLog),
                        instrument ? instrument->GetConfig() : nullptr),
      m_kind(kind),
      m_instrument(instrument),
      m_portCount(static_cast<std::uint8_t>(
          std::min<int>(instrument && instrument->GetConfig() ? instrument->GetConfig()->GetNumPorts() : kPorts, kPorts)))
{
    m_previousStatus.fill(kNoDataStatus);
    m_replyTimer.SetHandler(this);
    if (header)
        SetHeader(header);
}

CAnalysisState::~CAnalysisState()
{
    *m_alive = false;
    m_replyTimer.Stop();
    CloseVelmorPrompt();
    DetachObservers();
}

// ---- Helpers ------------------------------------------------------------------------------

std::shared_ptr<CGasAdsSample> CAnalysisState::GasSample(int port) const
{
    return std::dynamic_pointer_cast<CGasAdsSample>(GetSample(port));
}

CGasAdsCollectedData* CAnalysisState::Collected(const CGasAdsSample& sample) const
{
    return sample.GetGasAdsCollectedData();
}

std::shared_ptr<CGasAdsSample> CAnalysisState::TakingSample(int port) const
{
    if (port < 0 || port >= kPorts || GetPortState(port) == kFinished)
        return nullptr;
    std::shared_ptr<CGasAdsSample> sample = GasSample(port);
    return sample && Collected(*sample) ? sample : nullptr;
}

CCommOperation* CAnalysisState::Operation() const { return m_instrument ? m_instrument->GetOperation() : nullptr; }

void CAnalysisState::SaveSample(CSampleBase& sample, bool flush)
{
    // Every write tells the sample-write observers, this state among them; only writes of
    // others (an editor) must rebuild the port's set-up block.
    const std::uint8_t outer = m_rebuilding;
    m_rebuilding = 1;
    sample.Save(CFileSpec::Empty());
    if (flush)
        sample.Flush();
    m_rebuilding = outer;
}

void CAnalysisState::LogToSample(CSampleBase& sample, const CStr& text) { sample.AddLogEntry(CTimeStamp(), text); }

void CAnalysisState::StoreWizard()
{
    if (CWizzardState* wizard = GetOwner())
        wizard->OnStateChanged();
}

void CAnalysisState::QueueKey(int key)
{
    // The key deletes this state (and may reset the header whose prompt is calling):
    // it is taken once the call in hand has returned.
    std::weak_ptr<bool> alive = m_alive;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive, key] {
            if (const auto living = alive.lock(); living && *living && IsActive())
                PassKeyToWizard(key);
        },
        Qt::QueuedConnection);
}

void CAnalysisState::ShowPortSample(int port, const CGasAdsSample* sample)
{
    if (CCommOperation* operation = Operation())
        AnnouncePortSample(*operation, port, sample);
}

void CAnalysisState::SendSetupBlock(int port, CGasAdsSample& sample)
{
    CCommOperation* operation = Operation();
    if (!operation || !m_instrument->GetConfig())
        return;
    std::vector<std::uint8_t> block(setup_block::kSize);
    setup_block::SPortSource source;
    source.sample = &sample;
    source.port = port;
    source.kind = m_kind;
    if (m_gasRules)
        source.gasRules = [this](CGasAdsSample& s) { m_gasRules(s); };
    setup_block::BuildSetupBlock(source, *m_instrument->GetConfig(),
                                 std::span<std::uint8_t, setup_block::kSize>(block.data(), block.size()));
    if (m_rebuilding && m_kind != EAnalysisKind::Micropore)
        block[kMicroporeOnlyAt] = 0;
    operation->SendSetup(block.data());
}

void CAnalysisState::AttachObservers()
{
    if (!m_instrument)
        return;
    CManualNotify::Attach(m_instrument->GetManual());
    CCommOperationNotify::Attach(m_instrument->GetOperation());
}

void CAnalysisState::DetachObservers()
{
    if (CManualNotify::IsAttached())
        CManualNotify::Detach();
    if (CCommOperationNotify::IsAttached())
        CCommOperationNotify::Detach();
}

bool CAnalysisState::AllPortsFinished() const
{
    for (int port = 0; port < m_portCount; ++port)
        if (GetSample(port) && GetPortState(port) != kFinished)
            return false;
    return true;
}

void CAnalysisState::CloseVelmorPrompt()
{
    if (m_velmorPrompt)
        m_velmorPrompt->Close();
    m_velmorPrompt.reset();
}

// ---- Start ----------------------------------------------------------------------------------

bool CAnalysisState::CheckPortFiles(const std::vector<CFileSpec>& chosen) const
{
    // A port that cannot open its file has lost it from the list as well: the files as the
    // operator chose them tell which port that was.
    bool any = false;
    for (int port = 0; port < m_portCount && port < static_cast<int>(chosen.size()); ++port) {
        if (GetSample(port)) {
            any = true;
            continue;
        }
        if (chosen[port].GetFullPath().IsEmpty())
            continue;
        CLogMessage().Message(LoadFormat(kPortFileMissing) % chosen[port].GetFullPath(), 1);
        return false;
    }
    return any;
}

void CAnalysisState::Activate()
{
    std::vector<CFileSpec> chosen;
    if (const auto samples = GetSamples()) {
        for (int port = 0; port < m_portCount; ++port)
            chosen.push_back(samples->GetPortFileSpec(port));
        samples->ReleaseAll();
        samples->OpenSamples(kRunOpenMode);
    }
    CWizzardState::Activate();
    StoreWizard();
    m_rebuilding = 0;
    std::uint8_t startPort = kAllPorts;
    std::array<std::uint8_t, kPorts> startFlags{};
    // A port whose file cannot be opened refuses the whole start before anything is
    // stamped or sent: the operator is back at the selection with every sample untouched
    // (let go again, for the page to hold them as it does).
    if (!GetSamples() || !CheckPortFiles(chosen)) {
        if (const auto samples = GetSamples())
            samples->ReleaseAll();
        QueueKey(kRefusedKey);
        return;
    }
    for (int port = 0; port < m_portCount; ++port)
        PreparePort(port, startPort, startFlags);
    StoreWizard();
    if (GetHeader())
        SetHeader(GetHeader());
    AttachObservers();
    SendStart(startPort, startFlags);
}

void CAnalysisState::PreparePort(int port, std::uint8_t& startPort, std::array<std::uint8_t, kPorts>& startFlags)
{
    m_previousStatus[port] = kNoDataStatus;
    m_reportedPoints[port] = m_reportedCompleted[port] = m_reportedReadings[port] = m_lastPoTag[port] = 0;
    m_cancelled[port] = 0;
    SetPortState(port, kNoRun);
    const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
    CGasAdsCollectedData* data = sample ? Collected(*sample) : nullptr;
    if (!data)
        return;
    ShowPortSample(port, sample.get());
    m_previousStatus[port] = sample->GetState();
    sample->SetState(kAnalysing);
    const CStr text = PortText(kStartText, *sample, port);
    const std::shared_ptr<CInstConfig4810> config = m_instrument ? m_instrument->GetConfig() : nullptr;
    SAnalyserIdentity identity;
    if (config) {
        identity.instrumentTypeCode = static_cast<std::uint8_t>(config->GetPressureRangeCode());
        identity.unitNumber = config->GetUnitNumber();
        identity.serialNumber = config->GetSerial();
    }
    data->BeginAnalysisRecord(identity, static_cast<std::uint16_t>(port), ApplicationName());
    data->SetFreeSpaceFactor(CGasAdsCollectedData::GetFreeSpaceFactorSetting());
    sample->GiveAnalysisConditions();
    data->GetFreeSpaceBlock().TakeEnteredPairUntilMeasured();
    SaveSample(*sample, true);
    LogToSample(*sample, text);
    if (const auto& log = GetInstrumentLog())
        log->LogAnalysisEvent(CTimeStamp(), text, false);
    if (CCommOperation* operation = Operation()) {
        operation->RaisePortEvent(port);
        operation->SetPortLog(port, sample->GetSampleLog());
    }
    SendSetupBlock(port, *sample);
    if (const auto diag = m_instrument ? m_instrument->GetDiagData() : nullptr)
        diag->RecordAnalysisStart();
    if (m_kind == EAnalysisKind::Standard)
        startPort = static_cast<std::uint8_t>(port);
    else
        startFlags[port] = 1;
}

void CAnalysisState::SendStart(std::uint8_t startPort, const std::array<std::uint8_t, kPorts>& startFlags)
{
    CCommOperation* operation = Operation();
    if (!operation)
        return;
    switch (m_kind) {
    case EAnalysisKind::Standard:
        operation->SendPort6(startPort);
        break;
    case EAnalysisKind::Krypton:
        operation->SendPortBytes9(startFlags.data());
        break;
    default:
        operation->SendPortBytes8(startFlags.data());
        break;
    }
}

// ---- Resync ---------------------------------------------------------------------------------

void CAnalysisState::Request(int id, int port, std::uint16_t index)
{
    CCommOperation* operation = Operation();
    if (!operation)
        return;
    m_requestPending = 1;
    m_replyTimer.Start(GetReplyTimeoutMs());
    switch (id) {
    case 1: operation->RequestPort1(port, index, this); break;
    case 2: operation->RequestPort2(port, this); break;
    case 3: operation->RequestPort3(port, index, this); break;
    default: operation->RequestPort4(port, this); break;
    }
}

void CAnalysisState::Answered()
{
    m_requestPending = 0;
    m_replyTimer.Stop();
    Resync();
}

void CAnalysisState::OnTimer()
{
    // The request or its answer was dropped on the way: ask again.
    m_requestPending = 0;
    Resync();
}

bool CAnalysisState::UsesBathTemperatures(const CGasAdsSample& sample) const
{
    const CGasAdsAnalysisCond* conditions = sample.GetAnalysisCond();
    return conditions && conditions->PoAndT.PoType == kPoFromSaturation &&
           conditions->PoAndT.temperatureType == kTemperatureFromPo;
}

void CAnalysisState::Resync()
{
    if (m_requestPending)
        return;
    for (int port = 0; port < m_portCount; ++port)
        if (ResyncPort(port))
            return;
}

bool CAnalysisState::ResyncPort(int port)
{
    const std::uint16_t state = GetPortState(port);
    const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
    CGasAdsCollectedData* data = sample ? Collected(*sample) : nullptr;
    if (!data || state == kNoRun || state == kFinished)
        return false;
    const CGasCollPoAndT& po = data->GetPoAndT();
    const bool bath = UsesBathTemperatures(*sample);
    const std::uint32_t n = bath ? po.psatTable.GetCount() : po.GetRunReadingsTable().GetCount();
    const std::uint16_t last = bath ? po.GetLastPsatMinutes() : po.GetLastRunReadingMinutes();
    const std::uint32_t readings = m_reportedReadings[port];
    if (readings > n + 1 || (readings == n && last != m_lastPoTag[port])) {
        Request(4, port, 0);
        return true;
    }
    if (readings == n + 1) {
        Request(3, port, static_cast<std::uint16_t>(readings - 1));
        return true;
    }
    const std::uint32_t points = m_reportedPoints[port];
    const std::uint32_t stored = data->GetPointCount();
    if (points > stored + 1) {
        Request(2, port, 0);
        return true;
    }
    if (points > stored) {
        Request(1, port, static_cast<std::uint16_t>(points - 1));
        return true;
    }
    if (state == kEnded3 || state == kEnded2) {
        FinishPort(port);
        if (CCommOperation* operation = Operation())
            SendCommand(*operation, &CCommOperation::SendPort14, port);
        return true;
    }
    return false;
}

// ---- Points and readings ----------------------------------------------------------------------

void CAnalysisState::OnReply101(int port, std::uint16_t index, std::uint32_t pressure, std::uint32_t dosed,
                                std::uint32_t time, std::uint32_t)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(port);
    if (!sample)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    // An index past the stored points would add empty rows (and 65,535 wraps the count).
    if (index <= data.GetPointCount() && index < kMaxEntries) {
        data.SuspendNotify();
        data.SetPoint(index, FloatOf(pressure), FloatOf(dosed), static_cast<std::uint16_t>(time),
                      index < m_reportedCompleted[port]);
        data.UpdateThermTransCorrection();
        data.ResumeNotify();
        SaveSample(*sample, true);
    }
    Answered();
}

void CAnalysisState::OnReply102(const SOperationPoints& reply)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(reply.port);
    if (!sample)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    data.SuspendNotify();
    for (std::uint16_t i = 0; i < reply.count && i < kMaxEntries; ++i) {
        const SOperationPoint& point = reply.points[i];
        data.SetPoint(i, point.value1, point.value2, point.word1, i < reply.first);
    }
    data.UpdateThermTransCorrection();
    data.ResumeNotify();
    SaveSample(*sample, true);
    Answered();
}

void CAnalysisState::StoreReading(CGasAdsSample& sample, std::uint16_t index, float value, std::uint16_t tag,
                                  bool single)
{
    CGasAdsCollectedData& data = *Collected(sample);
    if (UsesBathTemperatures(sample)) {
        data.AddAlternatePoReading(index, value, tag);
        return;
    }
    const CGasAdsAnalysisCond* conditions = sample.GetAnalysisCond();
    const std::uint16_t poType = conditions ? conditions->PoAndT.PoType : 0;
    const bool nitrogen = sample.GetAnalysisAdsorptive() &&
                          sample.GetAnalysisAdsorptive()->GetAdsorptiveName().CompareNoCase(CStr(u"N2")) == 0;
    if (single && (poType == 5 || poType == 6) && nitrogen && index >= data.GetPoAndT().measureEachTable.GetCount())
        if (const auto diag = m_instrument ? m_instrument->GetDiagData() : nullptr)
            diag->RecordNitrogenPo(value);
    data.AddPoReading(index, value, tag);
}

void CAnalysisState::OnReply103(int port, std::uint16_t index, std::uint32_t value, std::uint32_t tag)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(port);
    if (!sample)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    const CGasCollPoAndT& po = data.GetPoAndT();
    const std::uint32_t n =
        UsesBathTemperatures(*sample) ? po.psatTable.GetCount() : po.GetRunReadingsTable().GetCount();
    if (index <= n && index < kMaxEntries) {
        data.SuspendNotify();
        StoreReading(*sample, index, FloatOf(value), static_cast<std::uint16_t>(tag), true);
        data.ResumeNotify();
        SaveSample(*sample, true);
    }
    Answered();
}

void CAnalysisState::OnReply104(const SOperationSummaries& reply)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(reply.port);
    if (!sample)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    data.SuspendNotify();
    for (std::uint16_t i = 0; i < reply.count && i < kMaxEntries; ++i)
        StoreReading(*sample, i, reply.entries[i].value, reply.entries[i].word, false);
    data.ResumeNotify();
    SaveSample(*sample, true);
    Answered();
}

// ---- Status items -----------------------------------------------------------------------------

void CAnalysisState::OnPortState(int port, std::int8_t code, std::uint8_t suspended)
{
    const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
    if (!sample || port >= m_portCount)
        return;
    if (m_awaitingAnalyser[port]) {
        // Before the analyser's first status the channel holds a blank record, which
        // says nothing about the run.
        const CCommOperation* operation = Operation();
        if (!operation || !operation->IsStatusSeen())
            return;
        m_awaitingAnalyser[port] = 0;
        if (code == 0 && GetPortState(port) != kFinished) {
            EndRunTheAnalyserLost(port);
            if (AllPortsFinished())
                QueueKey(kFinishedKey);
            StoreWizard();
            return;
        }
    }
    if (code != 0 && !m_accepted) {
        // The analyser works on the run: from now on it is stored, and taken up at a start.
        m_accepted = 1;
    }
    const std::uint16_t state = GetPortState(port);
    unsigned textId = 0;
    if (state == kSuspended && !suspended) {
        SetPortState(port, kRunning);
        // The hold ends when the run goes on, and also when it ends (cancelled, or ended by
        // the analyser): only a run that goes on, not cancelled, runs again.
        if (code == 1 && m_cancelled[port] == 0)
            textId = kRunningAgainText;
    } else if (state == kRunning && suspended) {
        SetPortState(port, kSuspended);
        textId = kSuspendedText;
    }
    if (textId != 0) {
        LogToSample(*sample, LoadFormat(textId) % (port + 1));
        SaveSample(*sample, false);
    }
    switch (code) {
    case 0:
        if (GetPortState(port) != kNoRun) {
            if (AllPortsFinished()) {
                StoreWizard();
                QueueKey(kFinishedKey);
                return;
            }
            Resync();
        }
        break;
    case 1:
        if (!suspended)
            SetPortState(port, kRunning);
        Resync();
        break;
    // The analyser reports a port's last counters in the status that reports its end, and
    // the port's state comes before its counters: the port is looked at once the whole
    // status is in, or it would be finished without its last points.
    case 2:
        SetPortState(port, kEnded2);
        m_resyncAtStatusEnd = 1;
        break;
    case 3:
        SetPortState(port, kEnded3);
        m_resyncAtStatusEnd = 1;
        break;
    default:
        break;
    }
    StoreWizard();
}

void CAnalysisState::OnPortStatusText(int port, const CStr&)
{
    CCommOperation* operation = Operation();
    if (!operation || !TakingSample(port) || operation->GetPortMessageCode(port) != kTargetNotReachedEvent)
        return;
    m_unreachedTargets[port].push_back(operation->GetPortMessageValue(port, 1));
}

void CAnalysisState::OnStatusDone()
{
    if (!m_resyncAtStatusEnd)
        return;
    m_resyncAtStatusEnd = 0;
    Resync();
}

void CAnalysisState::OnValueC(int port, float value, std::uint16_t time)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(port);
    if (!sample || value == 0.0f)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    data.SuspendNotify();
    data.SetMeasuredPo(value, time);
    data.ResumeNotify();
    SaveSample(*sample, true);
}

void CAnalysisState::OnValueA(int port, float value, std::uint16_t time)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(port);
    if (!sample || value == 0.0f || Collected(*sample)->GetWarmFreeSpaceState() != 0)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    data.SuspendNotify();
    data.SetMeasuredWarmFreeSpace(value, time);
    data.ResumeNotify();
    SaveSample(*sample, true);
}

void CAnalysisState::OnValueB(int port, float value, std::uint16_t time)
{
    const std::shared_ptr<CGasAdsSample> sample = TakingSample(port);
    if (!sample || value == 0.0f || Collected(*sample)->GetColdFreeSpaceState() != 0)
        return;
    CGasAdsCollectedData& data = *Collected(*sample);
    data.SuspendNotify();
    data.SetMeasuredColdFreeSpace(value, time);
    data.ResumeNotify();
    SaveSample(*sample, true);
}

void CAnalysisState::OnCounters(int port, const std::uint16_t* four)
{
    if (!TakingSample(port) || port >= m_portCount)
        return;
    m_reportedPoints[port] = four[0];
    m_reportedCompleted[port] = four[1];
    m_reportedReadings[port] = four[2];
    m_lastPoTag[port] = four[3];
    StoreWizard();
    Resync();
}

// ---- The seal prompt --------------------------------------------------------------------------

void CAnalysisState::OnPortBytes(int port, bool prompt, std::uint8_t count, const std::uint8_t* ports)
{
    CPortSet bits(kPorts);
    const bool ask = prompt && GetSample(port) != nullptr;
    // The record holds six ports; other port numbers name no port of the analyser.
    for (int i = 0; i < std::min<int>(count, kPorts) && ports; ++i)
        if (ports[i] < kPorts)
            bits.Set(ports[i], ask);
    if (bits.Count() == 0)
        return;
    CloseVelmorPrompt();
    QWidget* parent = GetHeader() ? GetHeader()->window() : nullptr;
    const CStr title = m_instrument && m_instrument->GetConfig() ? m_instrument->GetConfig()->GetTitle() : CStr();
    m_velmorPrompt = CModelessOwner::Create(new CVelmorPrompt(parent, this, title, bits), parent);
}

void CAnalysisState::Confirm(const CPortSet& ports)
{
    CCommOperation* operation = Operation();
    if (!operation)
        return;
    if (m_kind == EAnalysisKind::Krypton) {
        SendCommand(*operation, &CCommOperation::SendPort10, kAllPorts);
        return;
    }
    for (int port = 0; port < m_portCount; ++port)
        if (GetSample(port) && ports.Test(port) && GetPortState(port) == kRunning)
            SendCommand(*operation, &CCommOperation::SendPort10, port);
}

// ---- Operator commands ------------------------------------------------------------------------

void CAnalysisState::OnButton2()
{
    if (CWizardHeader* header = GetHeader())
        header->OpenCommandPromptZero();
}

void CAnalysisState::CancelPorts()
{
    CCommOperation* operation = Operation();
    const auto samples = GetSamples();
    CPortSet cancelled(kPorts);
    for (int port = 0; port < m_portCount && samples; ++port) {
        const std::uint16_t state = GetPortState(port);
        if (samples->GetPortFlag(port) == 0 || (state != kRunning && state != kSuspended))
            continue;
        cancelled.Set(port);
        m_cancelled[port] = 1;
        if (operation)
            SendCommand(*operation, &CCommOperation::SendPort13, port);
    }
    if (m_velmorPrompt)
        if (auto* prompt = dynamic_cast<CVelmorPrompt*>(m_velmorPrompt->GetDialog()))
            prompt->RemovePorts(cancelled);
    if (AllPortsFinished())
        QueueKey(kCancelledKey);
}

bool CAnalysisState::SendCommand(CCommOperation& operation, bool (CCommOperation::*send)(int), int port)
{
    return SendPortCommand(operation, send, port, GetInstrumentLog().get());
}

void CAnalysisState::SendToTickedPorts(int command, bool (CCommOperation::*send)(int))
{
    CCommOperation* operation = Operation();
    const auto samples = GetSamples();
    if (!operation || !samples)
        return;
    // A krypton run is addressed as a whole: the command reaches every port it applies to,
    // whichever were ticked, and those are the ports it is logged for.
    if (m_kind == EAnalysisKind::Krypton) {
        for (int port = 0; port < m_portCount; ++port)
            samples->SetPortFlag(port, GetSample(port) && IsCommandApplicable(command, port) ? 1 : 0);
        SendCommand(*operation, send, kAllPorts);
        return;
    }
    for (int port = 0; port < m_portCount; ++port)
        if (samples->GetPortFlag(port) != 0)
            SendCommand(*operation, send, port);
}

void CAnalysisState::SuspendPorts() { SendToTickedPorts(kSuspendCommand, &CCommOperation::SendPort11); }

void CAnalysisState::ResumePorts() { SendToTickedPorts(kResumeCommand, &CCommOperation::SendPort12); }

void CAnalysisState::ContinuePorts()
{
    SendToTickedPorts(kContinueCommand, &CCommOperation::SendPort10);
    const auto samples = GetSamples();
    for (int port = 0; port < m_portCount && samples; ++port) {
        const std::shared_ptr<CSampleBase> sample = GetSample(port);
        if (!sample || samples->GetPortFlag(port) == 0)
            continue;
        LogToSample(*sample, LoadFormat(kContinuedText) % (port + 1));
        SaveSample(*sample, true);
    }
}

bool CAnalysisState::IsCommandApplicable(int command, int port)
{
    const std::uint16_t state = GetPortState(port);
    switch (command) {
    case 0: return state == kRunning || state == kSuspended;
    case 1:
    case 3: return state == kRunning;
    case 2: return state == kSuspended;
    default: return false;
    }
}

// ---- Manual commands and editors ----------------------------------------------------------------

void CAnalysisState::OnText(const CStr& text)
{
    for (int port = 0; port < m_portCount; ++port) {
        if (const std::shared_ptr<CSampleBase> sample = GetSample(port)) {
            LogToSample(*sample, text);
            SaveSample(*sample, false);
        }
    }
}

void CAnalysisState::OnSampleWritten(const CFileSpec&, const CFileSpec& written)
{
    if (m_rebuilding)
        return;
    m_rebuilding = 1;
    for (int port = 0; port < m_portCount; ++port) {
        const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
        CGasAdsCollectedData* data = sample ? Collected(*sample) : nullptr;
        // A finished port's run is over: the analyser takes no set-up block for it.
        if (!data || GetPortState(port) == kFinished ||
            sample->GetFileSpec().GetFullPath().CompareNoCase(written.GetFullPath()) != 0)
            continue;
        data->SuspendNotify();
        sample->Load(CFileSpec::Empty(), kReloadMode);
        SendSetupBlock(port, *sample);
        ShowPortSample(port, sample.get());
        data->UpdateThermTransCorrection();
        data->ResumeNotify();
    }
    m_rebuilding = 0;
}

// ---- Finishing --------------------------------------------------------------------------------

void CAnalysisState::FinishPort(int port)
{
    const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
    CGasAdsCollectedData* data = sample ? Collected(*sample) : nullptr;
    if (!data || GetPortState(port) == kFinished)
        return;
    if (sample->GetState() != kAnalysing) {
        sample->SetState(kComplete);
        return;
    }
    // A run the operator cancelled holds the points measured until then, but is not complete.
    const bool cancelled = m_cancelled[port] != 0;
    const bool measured = data->GetPointCount() > 0;
    if (measured) {
        sample->SetState(cancelled ? CSampleBase::kIncompleteState : kComplete);
        if (const auto diag = m_instrument ? m_instrument->GetDiagData() : nullptr; diag && !cancelled)
            diag->RecordAnalysisEnd();
    } else {
        sample->SetState(m_previousStatus[port]);
        data->SetDefaults();
    }
    if (CCommOperation* operation = Operation())
        operation->ClearPortLog(port);
    const unsigned endText = cancelled                        ? kCancelledText
                             : !measured                      ? kEndedWithoutPointText
                             : GetPortState(port) == kEnded3 ? kEndedByCode3Text
                                                              : kEndText;
    const CStr text = PortText(endText, *sample, port);
    data->EndAnalysisRecord(ApplicationName());
    if (const auto& log = GetInstrumentLog()) {
        log->LogAnalysisEvent(CTimeStamp(), text, false);
        // A run cut short by the analyser's store says so where its end is logged.
        const CGasAdsAnalysisCond* conditions = sample->GetAnalysisCond();
        if (const CStr storeEnd = StoreEndText(*sample, port,
                                               conditions && measured && !cancelled
                                                   ? AnalyserStoreEnd(*data, *conditions, m_unreachedTargets[port].size())
                                                   : std::nullopt);
            !storeEnd.IsEmpty())
            log->LogAnalysisEvent(CTimeStamp(), storeEnd, false);
    }
    LogToSample(*sample, text);
    LogRunNotes(*sample, *data, port);
    SaveSample(*sample, true);
    SetPortState(port, kFinished);
    StoreWizard();
    if (m_runEnds)
        m_runEnds(port, text, endText == kEndText);
}

// A run with points whose free space or Po was to be measured and was not (in whole or in
// part) says in the sample's log what the analyser did not report and which values stood
// in; it names its points that lie at or above the Po they are reduced with, and the
// targets the analyser could not reach, for which it stored no point (also when it could
// reach none: then that is why the run ended without a point).
void CAnalysisState::LogRunNotes(CGasAdsSample& sample, const CGasAdsCollectedData& data, int port)
{
    const bool absoluteTable = data.GetPressTable().GetPoints().IsAbsoluteOnly();
    const CAnalysisCondAdsorptiveData* adsorptive = sample.GetAnalysisAdsorptive();
    // A run that filled the analyser's store ended there, short of what was left of its plan.
    const CGasAdsAnalysisCond* conditions = sample.GetAnalysisCond();
    const std::optional<SAnalyserStoreEnd> storeEnd =
        conditions ? AnalyserStoreEnd(data, *conditions, m_unreachedTargets[port].size()) : std::nullopt;
    const CStr unreached = UnreachedTargetsNote(
        m_unreachedTargets[port], adsorptive ? adsorptive->GetData().maxManifoldPressure.GetValue() : 0.0,
        adsorptive ? adsorptive->GetAdsorptiveName() : CStr(), AnalysisTransducerFullScale(m_kind),
        data.GetPointCount(), storeEnd ? &*storeEnd : nullptr);
    const std::vector<CStr> notes =
        data.GetPointCount() == 0
            ? std::vector<CStr>{unreached}
            : std::vector<CStr>{data.GetFreeSpaceBlock().GetUnmeasuredNote(),
                                data.GetPoAndT().GetUnmeasuredPoNote(absoluteTable), PointsAbovePoNote(data), unreached};
    for (const CStr& note : notes)
        if (!note.IsEmpty())
            LogToSample(sample, note);
}

// A run that was taken up at a start is ended here when the analyser runs nothing on the
// port (the program was killed or closed and the analyser restarted, as the simulated one
// does with the program). A port the analyser had reported ended, with every point it
// reported stored, finishes as usual. A port it never took (the run was stored before the
// analyser accepted the start) gives its sample back in its former state. Any other run was
// cut short: its points are kept, the sample is marked incomplete, not complete, so that no
// report takes a cut isotherm for a whole one. The sample log and the unit's log say so, and
// a message names the sample.
void CAnalysisState::EndRunTheAnalyserLost(int port)
{
    const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
    CGasAdsCollectedData* data = sample ? Collected(*sample) : nullptr;
    const std::uint16_t state = GetPortState(port);
    if (!data || state == kFinished)
        return;
    const std::uint16_t points = data->GetPointCount();
    if ((state == kEnded2 || state == kEnded3) && points >= m_reportedPoints[port]) {
        FinishPort(port);
        return;
    }
    const bool taken = state != kNoRun;
    // Only measured points make a cut-short run: without any the sample is as it was.
    const bool kept = taken && points > 0;
    if (kept) {
        sample->SetState(CSampleBase::kIncompleteState);
        // No program saw the run end: its end is the last the program knew of it (the
        // restart's time only when that is not known).
        if (m_lastSeenRunning[port] != 0) {
            CTimeStamp lastSeen;
            lastSeen.SetTime(m_lastSeenRunning[port]);
            EndLostRunRecord(*data, lastSeen);
        } else {
            data->EndAnalysisRecord(ApplicationName());
        }
    } else {
        sample->SetState(m_previousStatus[port]);
        data->SetDefaults();
    }
    if (CCommOperation* operation = Operation())
        operation->ClearPortLog(port);
    const CStr path = sample->GetFileSpec().GetCompactPath(kStateShownPath);
    CStr text;
    CStr message;
    if (kept) {
        text = LoadFormat(kInterruptedText) % path % (port + 1) % points;
        message = LoadFormat(kInterruptedMessage) % path % (port + 1) % points;
    } else if (taken) {
        text = LoadFormat(kLostBeforeFirstPointText) % path % (port + 1);
        message = LoadFormat(kLostBeforeFirstPointMessage) % path % (port + 1);
    } else {
        text = LoadFormat(kNeverStartedText) % path % (port + 1);
        message = LoadFormat(kNeverStartedMessage) % path % (port + 1);
    }
    if (const auto& log = GetInstrumentLog())
        log->LogAnalysisEvent(CTimeStamp(), text, false);
    LogToSample(*sample, text);
    if (kept)
        LogRunNotes(*sample, *data, port);
    SaveSample(*sample, true);
    SetPortState(port, kFinished);
    if (m_runEnds)
        m_runEnds(port, text, false);
    CLogMessage().Message(message, 1);
}

void CAnalysisState::Deactivate()
{
    m_replyTimer.Stop();
    CloseVelmorPrompt();
    DetachObservers();
    for (int port = 0; port < m_portCount; ++port)
        if (GetSample(port))
            ShowPortSample(port, nullptr);
    CGasAnalysisState::Deactivate();
}

// ---- Stream and resume ------------------------------------------------------------------------

void CAnalysisState::Save(std::ostream& out) const
{
    CGasReviewState::Save(out);
    for (const auto* table : {&m_previousStatus, &m_reportedPoints, &m_reportedCompleted, &m_reportedReadings,
                              &m_lastPoTag})
        for (std::uint16_t value : *table)
            WriteLE(out, value);
    for (int port = 0; port < kPorts; ++port)
        WriteLE(out, static_cast<std::uint16_t>(port < m_portCount ? GetPortState(port) : 0));
}

void CAnalysisState::Load(std::istream& in)
{
    CGasReviewState::Load(in);
    for (auto* table : {&m_previousStatus, &m_reportedPoints, &m_reportedCompleted, &m_reportedReadings,
                        &m_lastPoTag})
        for (std::uint16_t& value : *table)
            ReadLE(in, value);
    for (int port = 0; port < kPorts; ++port) {
        std::uint16_t state = 0;
        ReadLE(in, state);
        if (in && port < m_portCount)
            SetPortState(port, state);
    }
}

void CAnalysisState::TakeUpUnrecordedRun(int port)
{
    if (port < 0 || port >= m_portCount)
        return;
    // What the sample held before the run is not known: without a point it keeps none.
    m_previousStatus[port] = kNoDataStatus;
    m_reportedPoints[port] = m_reportedCompleted[port] = m_reportedReadings[port] = m_lastPoTag[port] = 0;
    SetPortState(port, kRunning);
}

bool CAnalysisState::Resume()
{
    m_rebuilding = 0;
    const auto samples = GetSamples();
    if (!samples)
        return false;
    // The run's sample was written with every point, reading and change of the run: when
    // it was last written is the last the program knew of the run, before anything of
    // this start writes it.
    for (int port = 0; port < m_portCount; ++port)
        m_lastSeenRunning[port] = samples->GetPortFileSpec(port).GetLastWriteTime();
    samples->ReleaseAll();
    samples->OpenSamples(kRunOpenMode);
    bool any = false;
    for (int port = 0; port < m_portCount; ++port)
        any = any || GetSample(port) != nullptr;
    if (!any)
        return false;
    // A stored run was taken by the analyser; whether it still runs it, its first status
    // tells.
    m_accepted = 1;
    for (int port = 0; port < m_portCount; ++port) {
        const std::shared_ptr<CGasAdsSample> sample = GasSample(port);
        if (!sample)
            continue;
        m_awaitingAnalyser[port] = GetPortState(port) != kFinished ? 1 : 0;
        if (m_gasRules)
            m_gasRules(*sample);
        ShowPortSample(port, sample.get());
        if (CCommOperation* operation = Operation())
            operation->SetPortLog(port, sample->GetSampleLog());
    }
    CWizzardState::Resume();
    AttachObservers();
    return true;
}
