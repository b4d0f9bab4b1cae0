#include "operation/analysis/gui/AnalysisControllers.h"

#include <QMdiArea>

#include <optional>
#include <vector>

#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "core/options/OptionFlags.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/analysis/AnalyserHeldReason.h"
#include "operation/analysis/RunWindowOrder.h"
#include "operation/analysis/gui/AnalysisFrame.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/UnrecordedRunSample.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "sample/ports/OperationSamplesData.h"
#include "sample/document/InstrumentWindowDesc.h"
#include "ui/frames/MdiClient.h"

namespace {

constexpr std::uint32_t kIcon = 4070;
// The standard windows' rows (one per port) and their title once the port is known.
constexpr int kStandardRows = 6;
constexpr unsigned kControllerPortTitle = 36301;
// Why the 10-torr and low-pressure commands are grayed on a unit without the transducer.
constexpr unsigned kNo10TorrText = 39608;
constexpr unsigned kNoLowPressureText = 39609;
// The standard command with a run going on: its window, or another port's for a new run?
constexpr unsigned kRunningWindowQuestion = 39610;
// The same about a run the analyser holds suspended.
constexpr unsigned kSuspendedWindowQuestion = 39614;
// A port's run state while the analyser holds it.
constexpr std::uint16_t kSuspendedPort = 2;

SInstrumentWindowDesc Desc(std::uint16_t offset, const char16_t* name, std::uint32_t title, std::uint32_t minimized)
{
    return SInstrumentWindowDesc{offset, 0, CStr(name), title, kIcon, minimized};
}

const SInstrumentWindowDesc kPortDescs[] = {
    Desc(60, u"StandardAnalysisWindow1", 30156, 30187), Desc(60, u"StandardAnalysisWindow2", 30156, 30187),
    Desc(60, u"StandardAnalysisWindow3", 30156, 30187), Desc(60, u"StandardAnalysisWindow4", 30156, 30187),
    Desc(60, u"StandardAnalysisWindow5", 30156, 30187), Desc(60, u"StandardAnalysisWindow6", 30156, 30187),
    Desc(32, u"HighAnalysisWindow", 30157, 30188),      Desc(31, u"KryptonAnalysisWindow", 30158, 30189),
    Desc(33, u"MicroporeAnalysisWindow", 30159, 30190),
};

const SAnalysisTableRow kTable[kAnalysisTableRows] = {
    {0, EAnalysisKind::Standard, &kPortDescs[0]},  {1, EAnalysisKind::Standard, &kPortDescs[1]},
    {2, EAnalysisKind::Standard, &kPortDescs[2]},  {3, EAnalysisKind::Standard, &kPortDescs[3]},
    {4, EAnalysisKind::Standard, &kPortDescs[4]},  {5, EAnalysisKind::Standard, &kPortDescs[5]},
    {6, EAnalysisKind::High, &kPortDescs[6]},      {7, EAnalysisKind::Krypton, &kPortDescs[7]},
    {8, EAnalysisKind::Micropore, &kPortDescs[8]},
};

CInstConfig4810* ConfigOf(CInstrument* instrument)
{
    return instrument ? instrument->GetConfig().get() : nullptr;
}

}  // namespace

const SInstrumentWindowDesc kStandardAnalysisCommandDesc = Desc(30, u"StandardAnalysisWindow", 30156, 30187);

const SAnalysisTableRow& GetAnalysisTableRow(int row) { return kTable[row < 0 || row >= kAnalysisTableRows ? 0 : row]; }

// ---- One analysis window ------------------------------------------------------------------

CAnalysisController::CAnalysisController(CInstrument* instrument,
                                         std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, int row,
                                         CUnrecordedRunSamples* unrecordedRuns)
    : CInstrumentControllerBase(instrument ? instrument->GetConfig() : nullptr, *GetAnalysisTableRow(row).desc, false),
      m_instrument(instrument),
      m_instrumentLog(std::move(instrumentLog)),
      m_row(row)
{
    const SAnalysisTableRow& entry = GetAnalysisTableRow(row);
    auto wizard =
        std::make_unique<CAnalysisWizard>(entry.kind, entry.portIndex, instrument, m_instrumentLog, unrecordedRuns);
    // A window whose wizard is past its idle state (a run was going on) opens at once.
    const bool open = wizard->IsActive();
    Start(open, std::move(wizard));
}

// The window asks this controller for its wizard while it closes.
CAnalysisController::~CAnalysisController() { CloseDown(); }

CInstConfig4810* CAnalysisController::Config() const { return ConfigOf(m_instrument); }

CAnalysisWizard* CAnalysisController::GetAnalysisWizard() const
{
    return dynamic_cast<CAnalysisWizard*>(GetWizard());
}

int CAnalysisController::GetStatusMode() const
{
    if (m_row == 7)
        return CAnalysisWizard::kKryptonMode;
    return m_row >= 6 ? CAnalysisWizard::kHighMode : CAnalysisWizard::kStandardMode;
}

void CAnalysisController::CreateFrame()
{
    new CAnalysisFrame(this, m_instrument, GetStatusMode());
    if (CAnalysisWizard* wizard = GetAnalysisWizard(); wizard && !wizard->IsActive())
        wizard->Activate();
}

void CAnalysisController::OnUpdateCommand(int id)
{
    CInstConfig4810* config = Config();
    const CAnalysisWizard* wizard = GetAnalysisWizard();
    bool enabled = (config && config->IsIdle()) || (wizard && wizard->IsActive());
    // A grayed command says why: the transducer the unit lacks, else what holds the analyser.
    CStr why = !enabled && config ? WhyAnalyserHeld(*config, true) : CStr();
    if (!IsOptionSet(kAllKindsOption) && config) {
        if ((m_row == 7 && !config->Has10Torr()) || (m_row == 8 && !config->HasLowPressureGauge())) {
            enabled = false;
            why = CStr(LoadFormat(m_row == 7 ? kNo10TorrText : kNoLowPressureText) % config->GetUnitNumber());
        }
    }
    SetCommandEnabled(id, enabled, why);
}

void CAnalysisController::UpdateTitle()
{
    const CAnalysisWizard* wizard = GetAnalysisWizard();
    const int port = m_row < kStandardRows && wizard ? wizard->GetAnalysisPort() : -1;
    const CInstConfig4810* config = Config();
    CInstrumentSystemFrame* frame = GetFrame();
    if (port < 0 || !config || !frame || frame->IsMinimized()) {
        CInstrumentControllerBase::UpdateTitle();
        return;
    }
    SetTitleText(CStr(LoadFormat(kControllerPortTitle) % config->GetUnitNumber() % (port + 1)));
}

void CAnalysisController::OnFrameOpened(int atStart)
{
    if (atStart != 0)
        return;
    if (CInstConfig4810* config = Config())
        config->LogCalibrationNotice(m_instrumentLog.get(), config->IsCalibrationValid() || config->IsDemo());
}

CWizardHeader* CAnalysisController::CreateHeader(CWizardFrameBase* frame)
{
    CAnalysisWizard* wizard = GetAnalysisWizard();
    if (wizard)
        wizard->SetHeader(nullptr);
    auto* header = new CWizardHeader(frame, m_instrument ? m_instrument->GetConfig() : nullptr, m_instrumentLog);
    frame->SetHeader(header);
    if (wizard)
        wizard->SetHeader(header);
    return header;
}

// ---- The standard command ------------------------------------------------------------------

CStandardAnalysisController::CStandardAnalysisController(CInstrument* instrument,
                                                         std::shared_ptr<NInstLog::CInstLogBase> instrumentLog)
    : CInstrumentControllerBase(instrument ? instrument->GetConfig() : nullptr, kStandardAnalysisCommandDesc, false),
      m_instrument(instrument),
      m_instrumentLog(std::move(instrumentLog))
{
    const CInstConfig4810* config = ConfigOf(instrument);
    const int ports = config ? config->GetNumPorts() : 0;
    // The port windows are made together: one look through the samples serves them all.
    std::optional<CUnrecordedRunSamples> unrecordedRuns;
    if (config)
        unrecordedRuns.emplace(*config);
    for (int port = 0; port < 6 && port < ports; ++port)
        m_portControllers[port] = std::make_unique<CAnalysisController>(
            instrument, m_instrumentLog, port, unrecordedRuns ? &*unrecordedRuns : nullptr);
    StartFromPlacement();
}

CStandardAnalysisController::~CStandardAnalysisController() = default;

CAnalysisController* CStandardAnalysisController::GetPortController(int port) const
{
    return port >= 0 && port < 6 ? m_portControllers[port].get() : nullptr;
}

CAnalysisController* CStandardAnalysisController::RunningController() const
{
    std::vector<SRunWindow> runs;
    std::vector<CAnalysisController*> controllers;
    const QMdiArea* area = GetViewFrameMdiArea();
    for (const auto& controller : m_portControllers) {
        if (!controller)
            break;
        const CAnalysisWizard* wizard = controller->GetAnalysisWizard();
        if (!wizard || !wizard->IsAnalysing())
            continue;
        const bool inFront = area && controller->GetFrame() && controller->GetFrame()->GetSubWindow() &&
                             area->activeSubWindow() == controller->GetFrame()->GetSubWindow();
        runs.push_back({wizard->GetAnalysisPort(), inFront});
        controllers.push_back(controller.get());
    }
    const int meant = NextRunWindow(runs);
    return meant >= 0 ? controllers[static_cast<std::size_t>(meant)] : nullptr;
}

int CStandardAnalysisController::OnCommand(zEvent*)
{
    // A port between its idle state and a run (choosing its samples) is shown first.
    for (const auto& controller : m_portControllers) {
        if (!controller)
            break;
        const CAnalysisWizard* wizard = controller->GetAnalysisWizard();
        if (wizard && wizard->IsActive() && !wizard->IsAnalysing()) {
            controller->Show();
            return 1;
        }
    }
    const CInstConfig4810* config = ConfigOf(m_instrument);
    bool allInUse = true;
    for (int port = 0; port < 6 && m_portControllers[port]; ++port)
        allInUse = allInUse && config && config->IsAnalysisPortInUse(port);
    // With a run going on the operator may mean its window, or another port's for a new run:
    // he is asked, its window the default; with no port free its window comes at once. A run
    // whose window is already in front is not asked about: the command then means a new run.
    // Esc (Cancel) closes the question and does nothing else.
    if (CAnalysisController* running = RunningController()) {
        if (allInUse) {
            running->Show();
            return 1;
        }
        const CAnalysisWizard* wizard = running->GetAnalysisWizard();
        const int port = wizard->GetAnalysisPort();
        // A suspended run is not said to run.
        const bool suspended = wizard->GetSamples() && wizard->GetSamples()->GetPortResult(port) == kSuspendedPort;
        CLogMessage question;
        question.AskYesNoCancel(
            CStr(LoadFormat(suspended ? kSuspendedWindowQuestion : kRunningWindowQuestion) % (port + 1)));
        if (question.IsYes())
            running->Show();
        if (!question.IsNo())
            return 1;
    }
    if (allInUse) {
        CLogMessage().Message(CAnalysisController::kAllPortsInUseMessage, 1);
        return 1;
    }
    for (const auto& controller : m_portControllers) {
        const CAnalysisWizard* wizard = controller ? controller->GetAnalysisWizard() : nullptr;
        if (wizard && !wizard->IsActive()) {
            controller->Show();
            break;
        }
    }
    return 1;
}

void CStandardAnalysisController::OnUpdateCommand(int id)
{
    const CInstConfig4810* config = ConfigOf(m_instrument);
    bool enabled = config && config->IsIdle();
    if (config && config->AnyAnalysisPortInUse())
        for (const auto& controller : m_portControllers)
            if (controller && controller->GetAnalysisWizard() && !controller->GetAnalysisWizard()->IsAnalysing())
                enabled = true;
    // A run's window is always there to bring forward.
    if (RunningController())
        enabled = true;
    CStr why;
    if (!enabled && config) {
        why = WhyAnalyserHeld(*config, false);
        if (why.IsEmpty())
            why = CStr(CAnalysisController::kAllPortsInUseMessage);
    }
    SetCommandEnabled(id, enabled, why);
}

std::unique_ptr<CInstrumentControllerBase> CreateAnalysisController(
    CInstrument* instrument, std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, int kind)
{
    switch (kind) {
    case 0: return std::make_unique<CStandardAnalysisController>(instrument, std::move(instrumentLog));
    case 1:
    case 2:
    case 3: return std::make_unique<CAnalysisController>(instrument, std::move(instrumentLog), 5 + kind);
    default: return nullptr;
    }
}
