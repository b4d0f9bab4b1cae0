#include "operation/analysis/gui/AnalysisWizard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <optional>

#include "app/accounts/AccountInfo.h"
#include "conditions/analysiscond/AnalysisCondMembers.h"
#include "conditions/pot/PoAndTDC.h"
#include "conditions/pot/PoTempOptions.h"
#include "conditions/adsorptive/GasAdsAdsorptiveData.h"
#include "conditions/points/PressureData.h"
#include "core/options/OptionFlags.h"
#include "core/text/Format.h"
#include "core/time/TimeStamp.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "isotherm/gas/GasCompressibilityTable.h"
#include "isotherm/numeric/PsatVsT.h"
#include "isotherm/models/PoLookups.h"
#include "operation/analysis/PoFromBathTemperature.h"
#include "operation/analysis/PoSaturationBand.h"
#include "operation/analysis/AnalysisTransducer.h"
#include "operation/analysis/RunReachChecks.h"
#include "operation/analysis/SetupBlock.h"
#include "operation/analysis/gui/AnalysisState.h"
#include "operation/analysis/gui/AnalysisWizardRecord.h"
#include "operation/analysis/gui/GasAdsStatusView.h"
#include "operation/analysis/gui/LiveGraphStatusView.h"
#include "operation/analysis/gui/SelectSampleState.h"
#include "operation/analysis/gui/SelectSamplesSubEditors.h"
#include "operation/analysis/gui/StatusViewSnk.h"
#include "operation/analysis/gui/UnrecordedRunSample.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "operation/gui/controllers/InstrumentControllerBase.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/subsystem/FileSubsystem.h"
#include "storage/selection/FileSelectorInfo.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "platform/WindowHandles.h"
#include "platform/gui/MessageOwner.h"
#include "platform/gui/Wnd.h"
#include "sample/info/SampleInformationBase.h"
#include "ui/dialogs/ModelessOwner.h"
#include "ui/dialogs/VXPostErrorDlg.h"
#include "ui/fields/VXField.h"
#include "ui/fields/choice/VXButtonField.h"
#include "ui/frames/WindowKeyboard.h"
#include "ui/runonce/RunOnceScope.h"
#include "ui/views/VXBaseView.h"
#include "ui/wizard/WizzardButtonView.h"
#include "ui/wizard/WizzardState.h"

namespace {

// Captions of the wizard bar.
constexpr unsigned kNextCaption = 2026;
// The start page's Cancel has a letter of its own (the page's other letter is Start's).
constexpr unsigned kCancelCaption = 38650;
constexpr unsigned kStartCaption = 2030;
// During a run the button that stops it says so (it asks whether to cancel the analysis),
// and the window's own button, greyed until the run ends, says that it closes the window.
constexpr unsigned kCancelAnalysisCaption = 36261;
constexpr unsigned kCloseCaption = 36262;
// Check texts.
constexpr unsigned kPortHeader = 8207;
constexpr unsigned kNoInlet = 6590;
constexpr unsigned kSaturationGasNoInlet = 6591;
constexpr unsigned kBackfillGasNoInlet = 6592;
constexpr unsigned kNoHelium = 6593;
constexpr unsigned kTargetFalls = 6594;
constexpr unsigned kTargetAboveHalf = 6595;
constexpr unsigned kNotBackfilled = 6606;
constexpr unsigned kMicroporeOnlyElsewhere = 30147;
constexpr unsigned kMicroporeOnlyMissing = 30148;
constexpr unsigned kGasConflict = 30151;
constexpr unsigned kNoAdsorptive = 41600;
constexpr unsigned kPoGasConflict = 30155;
constexpr unsigned kSampleHeader = 2633;
constexpr unsigned kKryptonGasElsewhere = 30153;
constexpr unsigned kKryptonGasMissing = 30154;
constexpr unsigned kKryptonByIncrements = 30436;
constexpr unsigned kNoDoseRows = 2638;
constexpr unsigned kNoPressureTargets = 2637;
constexpr unsigned kNoPropertyTable = 30435;
constexpr unsigned kTooManyPropertyRows = 6617;
constexpr unsigned kTooManyPropertyTemperatures = 6630;
constexpr unsigned kNeedsAbsoluteTable = 6614;
constexpr unsigned kPoNotAtBathTemperature = 36210;
constexpr unsigned kPoNotOfGasAtBathTemperature = 36237;
// The folder of the gas property files (the shipped gas data is installed there).
constexpr std::int32_t kGasPropertyCategory = 7;
constexpr unsigned kDoseBelowMinimum = 38178;
// The warnings dialog's buttons.
constexpr unsigned kConfirmCaption = 30191;
constexpr unsigned kDeclineCaption = 30192;
// What the warnings dialog's Yes does, below the warnings.
constexpr unsigned kStartAnywayQuestion = 36260;
// The adsorptive's first dosing option marks krypton.
constexpr std::uint16_t kKryptonMark = 1;
constexpr int kWizardShownPath = 54;

CStr Line(const CStr& text) { return text + CStr(u"\r\n"); }

// Whether the sample's analysis adsorptive names a gas (a new sample of the default method
// names none).
bool HasAdsorptive(CGasAdsSample& sample)
{
    const CAnalysisCondAdsorptiveData* adsorptive = sample.GetAnalysisAdsorptive();
    if (!adsorptive)
        return false;
    CStr name = adsorptive->GetAdsorptiveName();
    return !name.Trim().IsEmpty();
}

// The label of the pressure unit the program shows pressures in.
CStr PressureUnitLabel() { return DPressureAbs().GetUnitText(); }

template <class Quantity>
CStr TextWithUnits(double value)
{
    Quantity shown;
    shown.SetRawValue(value);
    return shown.FormatWithUnits();
}

// A quantity of gas dosed (cm3 STP, not per gram).
CStr DoseText(double dose)
{
    DQuantityDosed shown;
    shown.SetRawValue(dose);
    return shown.FormatWithUnits();
}

Hub* FileSubsystemHub()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

}  // namespace

CAnalysisWizard::CAnalysisWizard(EAnalysisKind kind, int port, CInstrument* instrument,
                                 std::shared_ptr<NInstLog::CInstLogBase> instrumentLog,
                                 CUnrecordedRunSamples* unrecordedRuns)
    : m_destinationA(0, CFileSpec(), 1, 1, 0, 1),
      m_destinationB(0, CFileSpec(), 1, 1, 0, 1),
      m_port(port),
      m_kind(kind),
      m_instrument(instrument),
      m_instrumentLog(std::move(instrumentLog)),
      m_portCount(instrument && instrument->GetConfig() ? instrument->GetConfig()->GetNumPorts() : 6)
{
    m_constructing = 1;
    m_samples = std::make_shared<CGasAnalysisSamplesData>(m_portCount);
    const CFileSpec file = Config() ? Config()->GetScheduleFile() : CFileSpec();
    CAnalysisWizardRecord::SParts parts{m_samples, &m_destinationA, &m_destinationB, &m_po, &m_bathTemperature};
    m_record = std::make_unique<CAnalysisWizardRecord>(
        file.IsEmpty() ? nullptr : FileSubsystemHub(), file, CAnalysisWizardRecord::BlockIdOf(kind, port), parts,
        [this](int id) {
            m_readState.reset(CreateState(id));
            return m_readState.get();
        });
    AddTransition(0, 0, kSelection);
    AddTransition(kSelection, 3, 0);
    AddTransition(kSelection, 1, kRunning);
    AddTransition(kRunning, 2, kReview);
    AddTransition(kRunning, 1, kReview);
    AddTransition(kReview, 1, kSelection);
    AddTransition(kReview, 3, 0);
    // A start that found a port file it cannot open goes back to the selection.
    AddTransition(kRunning, 0, kSelection);
    SetState(nullptr, kNoStateId, false);
    if (!file.IsEmpty())
        m_record->Open();
    if (m_record->IsOpen() && m_record->GetStateId() == kRunning && m_readState) {
        SetState(m_readState.release(), kRunning, false);
        Resume();
    } else {
        m_readState.reset();
        MarkBusy(false);
        SetState(nullptr, kNoStateId, false);
        if (!m_record->WasRead())
            TakeUpUnrecordedRun(unrecordedRuns);
    }
    m_constructing = 0;
    Store();
}

CAnalysisWizard::~CAnalysisWizard() = default;

bool CAnalysisWizard::TakesStoredRecord(std::istream& stored, int portCount)
{
    // The parts as the constructor makes them; the run state a stored run makes reads its
    // part of the stream without a wizard, a header or an instrument.
    auto samples = std::make_shared<CGasAnalysisSamplesData>(portCount);
    samples->SetReadAside(true);
    CReportDest destinationA(0, CFileSpec(), 1, 1, 0, 1);
    CReportDest destinationB(0, CFileSpec(), 1, 1, 0, 1);
    DPoPress po;
    DBathTemp bathTemperature;
    std::unique_ptr<CAnalysisState> run;
    CAnalysisWizardRecord record(nullptr, CFileSpec(), 0, {samples, &destinationA, &destinationB, &po, &bathTemperature},
                                 [&](int) {
                                     run = std::make_unique<CAnalysisState>(nullptr, nullptr, samples, destinationA,
                                                                            destinationB, nullptr, nullptr,
                                                                            EAnalysisKind::Standard);
                                     return run.get();
                                 });
    return record.Read(stored) != 0;
}

void CAnalysisWizard::TakeUpUnrecordedRun(CUnrecordedRunSamples* unrecordedRuns)
{
    // The window of one port looks for its port's run; a run of several ports is one a
    // stored record alone can name.
    const CInstConfig4810* config = Config();
    if (m_kind != EAnalysisKind::Standard || !config || !m_samples)
        return;
    std::optional<CUnrecordedRunSamples> own;
    if (!unrecordedRuns)
        unrecordedRuns = &own.emplace(*config);
    const CFileSpec sample = unrecordedRuns->ForPort(m_port);
    if (sample.IsEmpty())
        return;
    m_samples->SetTakenUpPortFile(m_port, sample);
    auto* run = dynamic_cast<CAnalysisState*>(CreateState(kRunning));
    if (!run) {
        m_samples->SetDefaults();
        return;
    }
    run->TakeUpUnrecordedRun(m_port);
    SetState(run, kRunning, false);
    if (!Resume())
        m_samples->SetDefaults();
}

CInstConfig4810* CAnalysisWizard::Config() const
{
    return m_instrument ? m_instrument->GetConfig().get() : nullptr;
}

void CAnalysisWizard::OnStateChanged()
{
    Store();
    auto* frame = m_header ? dynamic_cast<CInstrumentSystemFrame*>(m_header->GetFrame()) : nullptr;
    if (CInstrumentControllerBase* controller = frame ? frame->GetController() : nullptr)
        controller->UpdateTitle();
}

int CAnalysisWizard::GetAnalysisPort() const
{
    const int state = GetStateId();
    if ((state != kRunning && state != kReview) || !m_samples)
        return -1;
    int found = -1;
    for (int port = 0; port < m_samples->GetPortCount(); ++port) {
        if (!m_samples->GetSample(port).lock())
            continue;
        if (found >= 0)
            return -1;
        found = port;
    }
    return found;
}

void CAnalysisWizard::Store()
{
    if (m_constructing || !m_record)
        return;
    HoldRunOnceScopeWhileRunning();
    // A run is stored once the analyser has taken it: a start cut short before that (the
    // program killed while the samples were being stamped) is not taken up as a run at
    // the next start, it leaves the selection stored.
    const auto* run = dynamic_cast<const CAnalysisState*>(GetState());
    if (GetStateId() == kRunning && run && !run->IsAccepted())
        m_record->SetCurrent(kSelection, nullptr);
    else
        m_record->SetCurrent(static_cast<std::int16_t>(GetStateId()), GetState());
    if (m_record->IsOpen()) {
        m_record->Save(CFileSpec::Empty());
        // On disk at once: a run is picked up after the program was killed, too.
        if (CSubsetFile* file = m_record->GetFile())
            file->Commit();
    }
}

void CAnalysisWizard::HoldRunOnceScopeWhileRunning()
{
    // Only a run going on brings the program back after a reboot (only state 2 is taken up
    // at a start), and only a run makes closing the program a question: the selection and
    // the review pages hold nothing that closing would end.
    const bool running = GetStateId() == kRunning;
    HoldRunOnceScope(m_inRunOnceScope, running);
}

int CAnalysisWizard::StatusMode() const
{
    switch (m_kind) {
    case EAnalysisKind::Standard: return kStandardMode;
    case EAnalysisKind::Krypton: return kKryptonMode;
    default: return kHighMode;
    }
}

void CAnalysisWizard::GiveLiveView(CWizzardState* state)
{
    auto* run = dynamic_cast<CAnalysisState*>(state);
    if (!run || !m_header || !m_header->GetFrame())
        return;
    auto* live = new CLiveGraphStatusView(m_header->GetFrame(), m_instrument, StatusMode(), m_portCount);
    run->SetLiveView(live);
    SetViewsPort(m_lastPointView, live);
}

CWizzardState* CAnalysisWizard::CreateState(int id)
{
    CWizzardState* state = nullptr;
    switch (id) {
    case kSelection:
        // A new choice: the band follows the analyser again, the last run's end let go.
        if (auto* sink = dynamic_cast<CStatusViewSnk*>(m_lastPointView))
            sink->LetGoOfRunEnds();
    {
        auto* selection = new CSelectSampleState(
            this, SSelectPageData{m_samples, &m_destinationA, &m_destinationB, &m_po, &m_bathTemperature},
            m_instrument, m_kind);
        if (auto* single = dynamic_cast<CSelectSingleSample*>(&selection->GetSelection()))
            single->SetPortChosen([this](int port) { ShowChosenPort(port); });
        state = selection;
        break;
    }
    case kRunning: {
        if (m_kind == EAnalysisKind::Standard)
            MarkBusy(true);
        auto* run = new CAnalysisState(this, m_header, m_samples, m_destinationA, m_destinationB, m_instrument,
                                       m_instrumentLog, m_kind);
        run->SetGasRules([this](CGasAdsSample& sample) {
            CStr ignored;
            return AddSample(sample, ignored);
        });
        run->SetRunEnds([this](int port, const CStr& how, bool finished) { HoldRunEnd(port, how, finished); });
        GiveLiveView(run);
        state = run;
        break;
    }
    case kReview: {
        if (m_kind == EAnalysisKind::Standard)
            MarkBusy(false);
        ReleaseFinishedRunGases();
        auto* review = new CGasReviewState(this, m_samples);
        PassLiveViewToReview(review);
        // The review's graph shows the run's points as the running graph did.
        if (const CInstConfig4810* config = Config())
            review->SetGraphUnit(config->GetUnitNumber());
        state = review;
        break;
    }
    default:
        return nullptr;
    }
    UpdateButtons(id);
    return state;
}

void CAnalysisWizard::ShowChosenPort(int port)
{
    if (m_kind != EAnalysisKind::Standard || port < 0 || port >= m_portCount)
        return;
    if (auto* sink = dynamic_cast<CStatusViewSnk*>(m_lastPointView))
        sink->ShowSinglePort(port);
    else if (m_lastPointView)
        m_lastPointView->SetSinglePort(port);
}

void CAnalysisWizard::HoldRunEnd(int port, const CStr& how, bool finished)
{
    const auto* run = dynamic_cast<const CGasReviewState*>(GetState());
    for (CGasAdsStatusView* view : {m_lastPointView, run ? run->GetStatusView() : nullptr})
        if (auto* sink = dynamic_cast<CStatusViewSnk*>(view))
            sink->HoldRunEnd(port, how, finished);
}

void CAnalysisWizard::PassLiveViewToReview(CWizzardState* review)
{
    // Still the run: the review is made before the run is left.
    auto* run = dynamic_cast<CGasReviewState*>(GetState());
    auto* next = dynamic_cast<CGasReviewState*>(review);
    if (!run || !next || !run->GetStatusView())
        return;
    next->SetLiveView(run->GetStatusView());
    run->SetLiveView(nullptr);
}

void CAnalysisWizard::ClearGasesWhenFree()
{
    if (CInstConfig4810* config = Config(); config && config->IsIdle()) {
        config->ClearAnalysisGasName();
        config->ClearSecondAnalysisGasName();
    }
}

// A finished run holds no gas: once no port of the unit runs an analysis, the next run on
// any port may take another adsorptive, while this window still shows the finished one.
void CAnalysisWizard::ReleaseFinishedRunGases()
{
    if (CInstConfig4810* config = Config(); config && config->CountAnalysisPortsInUse() == 0) {
        config->ClearAnalysisGasName();
        config->ClearSecondAnalysisGasName();
    }
}

void CAnalysisWizard::Activate()
{
    CWizzardHandler::Activate();
    m_samples->SetDefaults();
    ClearGasesWhenFree();
    SetState(CreateState(kSelection), kSelection, true);
    Store();
    if (m_kind != EAnalysisKind::Standard)
        MarkBusy(true);
}

void CAnalysisWizard::Deactivate()
{
    SetState(nullptr, kNoStateId, false);
    m_samples->SetDefaults();
    CWizzardHandler::Deactivate();
    Store();
    MarkBusy(false);
    ClearGasesWhenFree();
}

void CAnalysisWizard::OnFrameNotify(std::intptr_t first, std::intptr_t second)
{
    if (GetStateId() == kSelection && GetState())
        GetState()->OnFrameNotify(first, second);
}

void CAnalysisWizard::OnButton0() { OnKey(0); }

void CAnalysisWizard::OnButton1()
{
    if (GetStateId() == kSelection) {
        // A sample still open in an editor that will not commit stays where it is.
        if (!m_samples->CommitOpenSamples())
            return;
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const bool accepted = CheckSamples();
        QApplication::restoreOverrideCursor();
        // Written only once the checks have accepted the run: a refused start, and a
        // questioned Po the operator refused, leave the files as they were (a program killed
        // while a question was open too). The refusal keeps the keyboard over any box that
        // came with it.
        if (!accepted) {
            TakeKeyboardOffStart();
            KeepRefusalInFront();
            return;
        }
        SaveSamples();
        // With user accounts in force the operator signs for the run.
        if (IsOptionSet(kAccountsOption)) {
            CAccountInfo& accounts = CAccountInfo::Instance();
            if (!accounts.ConfirmUser(accounts.GetSignedInUser(), accounts.GetSignedInDomain()))
                return;
        }
        if (m_kind == EAnalysisKind::Standard)
            MarkBusy(false);
    }
    OnKey(1);
}

void CAnalysisWizard::SaveSamples()
{
    // A file that went after it was chosen is not made again from the window's copy: the run
    // refuses a port whose file it cannot open, and says so.
    for (int port = 0; port < m_samples->GetPortCount(); ++port)
        if (const auto sample = m_samples->GetSample(port).lock())
            if (sample->GetFileSpec().Exists())
                sample->Save(CFileSpec());
}

void CAnalysisWizard::OnButton3()
{
    m_samples->SetDefaults();
    Store();
    OnKey(3);
}

CVXFrameInterface* CAnalysisWizard::CreateView(CWizzardView* wizardView)
{
    const int id = GetStateId();
    if (id < kSelection || id > kReview)
        return nullptr;
    CVXFrameInterface* view = CWizzardHandler::CreateView(wizardView);
    // The page opens on a port of its choosing: the band shows that one.
    if (const auto* page = id == kSelection ? dynamic_cast<CSelectSampleStateView*>(view) : nullptr)
        if (const auto* single = dynamic_cast<const CSinglePortSubEditor*>(page->GetSubEditor()))
            ShowChosenPort(single->GetSelectedPort());
    UpdateButtons(id);
    Store();
    if (id == kReview)
        HandKeyboardToNextAfterRun();
    else if (id == kSelection && m_reviewShown)
        HandKeyboardToPageAfterNext(view);
    m_reviewShown = id == kReview;
    return view;
}

bool CAnalysisWizard::Resume()
{
    if (GetState() && GetState()->Resume()) {
        MarkBusy(true);
        CWizzardHandler::Resume();
        return true;
    }
    MarkBusy(false);
    SetState(nullptr, kNoStateId, false);
    return false;
}

void CAnalysisWizard::SetHeader(CWizardHeader* header)
{
    m_header = header;
    if (!header || GetStateId() != kRunning)
        return;
    if (auto* run = dynamic_cast<CAnalysisState*>(GetState())) {
        run->SetHeader(header);
        GiveLiveView(run);
    }
}

void CAnalysisWizard::SetViewsPort(CGasAdsStatusView* lastPointView, CGasAdsStatusView* liveView)
{
    if (m_kind != EAnalysisKind::Standard || m_samples->CountSamples() != 1)
        return;
    for (int port = 0; port < m_portCount; ++port) {
        if (!m_samples->GetSample(port).lock())
            continue;
        for (CGasAdsStatusView* view : {lastPointView, liveView}) {
            if (auto* sink = dynamic_cast<CStatusViewSnk*>(view))
                sink->ShowSinglePort(port);
            else if (view)
                view->SetSinglePort(port);
        }
        return;
    }
}

void CAnalysisWizard::MarkBusy(bool on)
{
    CInstConfig4810* config = Config();
    if (!config)
        return;
    if (m_kind != EAnalysisKind::Standard) {
        on ? config->SetAnalysisWizardBusy(static_cast<int>(m_kind))
           : config->ClearAnalysisWizardBusy(static_cast<int>(m_kind));
        return;
    }
    for (int port = 0; port < m_portCount; ++port) {
        if (!m_samples->GetSample(port).lock() && m_samples->GetPortFileSpec(port).IsEmpty())
            continue;
        on ? config->SetAnalysisPortInUse(port) : config->ClearAnalysisPortInUse(port);
    }
}

void CAnalysisWizard::UpdateButtons(int id)
{
    const auto show = [this](int button, bool visible, bool enabled) {
        SetButtonVisible(button, visible);
        SetButtonEnabled(button, enabled);
    };
    switch (id) {
    case kSelection:
        show(0, false, false);
        SetButtonText(1, CStr(kStartCaption));
        show(1, true, m_samples->CountSamples() > 0);
        show(2, false, false);
        SetButtonText(3, CStr(kCancelCaption));
        show(3, true, true);
        break;
    case kRunning:
        show(0, false, false);
        show(1, false, false);
        SetButtonText(2, CStr(kCancelAnalysisCaption));
        show(2, true, true);
        SetButtonText(3, CStr(kCloseCaption));
        show(3, true, false);
        break;
    case kReview:
        show(0, false, false);
        SetButtonText(1, CStr(kNextCaption));
        show(1, true, true);
        show(2, false, false);
        SetButtonText(3, CStr(kCloseCaption));
        show(3, true, true);
        break;
    default:
        break;
    }
}

// ---- Checks ---------------------------------------------------------------------------------------

bool CAnalysisWizard::AddSample(CGasAdsSample& sample, CStr& text)
{
    CInstConfig4810* config = Config();
    if (!config || !sample.GetAnalysisAdsorptive() || !sample.GetAnalysisCond())
        return true;
    const CStr gas = sample.GetAnalysisAdsorptive()->GetAdsorptiveName();
    // A sample without a gas has nothing to compare with the inlets or another run's gas.
    if (!HasAdsorptive(sample)) {
        text += Line(CStr(kNoAdsorptive));
        return false;
    }
    bool fits = true;
    if (!config->HasInletName(gas))
        text += Line(CStr(kNoInlet));
    if (config->GetAnalysisGasName().IsEmpty()) {
        config->SetAnalysisGasName(gas);
    } else if (config->GetAnalysisGasName().CompareNoCase(gas) != 0) {
        text += Line(LoadFormat(kGasConflict) % gas % config->GetAnalysisGasName());
        fits = false;
    }
    const PoAndTDC& po = sample.GetAnalysisCond()->PoAndT;
    CStr poGas;
    if (po.PoType >= 4 && po.PoType <= 6) {
        poGas = config->GetAnalysisGasName();
    } else if (po.PoType == 2 && po.temperatureType == 1) {
        poGas = po.psatGasName;
        if (!config->HasInletName(poGas))
            text += Line(CStr(kSaturationGasNoInlet));
    }
    if (!poGas.IsEmpty()) {
        if (config->GetSecondAnalysisGasName().IsEmpty()) {
            config->SetSecondAnalysisGasName(poGas);
        } else if (config->GetSecondAnalysisGasName().CompareNoCase(poGas) != 0) {
            text += Line(LoadFormat(kPoGasConflict) % PressureUnitLabel());
            fits = false;
        }
    }
    return fits;
}

void CAnalysisWizard::AddPropertyTableFindings(const CAdsorptiveDataSubset& adsorptive, CStr& errors,
                                               CStr& warnings)
{
    // Only a gas whose properties come from its tabulated grid sends that grid along.
    if (adsorptive.GetData().compressibilityCorrection != CAdsorptiveDataSubset::eCorrectionFromCompressibility)
        return;
    const CGasCompressibilityTable& table = adsorptive.GetGasTable();
    if (table.IsEmpty())
        warnings += Line(LoadFormat(kNoPropertyTable) % adsorptive.GetAdsorptiveName());
    if (table.GetData().pressures.GetCount() > CGasCompressibilityTable::SetupMaxPressures)
        errors += Line(CStr(kTooManyPropertyRows));
    if (table.GetData().temperatures.GetCount() > CGasCompressibilityTable::SetupMaxTemperatures)
        errors += Line(CStr(kTooManyPropertyTemperatures));
}

void CAnalysisWizard::AddSaturationRangeErrors(const PoAndTDC& po, const CPsatVsT& table, CStr& errors)
{
    if (const std::optional<CStr> refusal = SaturationRangeRefusal(po, table))
        errors += Line(*refusal);
}

bool CAnalysisWizard::AddEnteredPoWarning(const PoAndTDC& po, const CPsatVsT& table, CStr& warnings)
{
    if (static_cast<PoEnum>(po.PoType) != PoEnum::Enter || static_cast<TempEnum>(po.temperatureType) != TempEnum::Entered)
        return false;
    const double temperature = po.enteredTemperature.GetValue();
    double atBath = 0.0;
    // Only a bath temperature the table spans tells which Po a bath can have.
    if (!table.PsatAtT(atBath, temperature))
        return false;
    double low = 0.0;
    double high = 0.0;
    table.PsatAtT(low, temperature - kSaturationBandKelvin);
    table.PsatAtT(high, temperature + kSaturationBandKelvin);
    const double entered = po.GetPo().GetValue();
    if (entered >= std::min(low, high) && entered <= std::max(low, high))
        return false;
    warnings += Line(LoadFormat(kPoNotAtBathTemperature) % TextWithUnits<DPoPress>(entered) %
                     TextWithUnits<DBathTemp>(temperature) % TextWithUnits<DPoPress>(atBath));
    return true;
}

namespace {

// The shipped property file of the gas: "<name>.FPI" in the gas property files' folder.
CStr ShippedPropertyFile(const CStr& gas)
{
    CFileSubsystem* files = GetFileSubsystem();
    if (!files || gas.IsEmpty())
        return CStr();
    CStr folder = files->GetSelectorInfo(kGasPropertyCategory).GetLocation();
    if (folder.IsEmpty())
        return CStr();
    if (folder.Text().back() != u'/')
        folder = folder + CStr(u"/");
    return folder + gas + CStr(u".FPI");
}

}  // namespace

bool CAnalysisWizard::AddPoWarning(CGasAdsSample& sample, CStr& warnings)
{
    const CGasAdsAnalysisCond* conditions = sample.GetAnalysisCond();
    const CAnalysisCondAdsorptiveData* adsorptive = sample.GetAnalysisAdsorptive();
    if (!conditions || !adsorptive || conditions->AbsolutePressure)
        return false;
    const PoAndTDC& po = conditions->PoAndT;
    const auto poType = static_cast<PoEnum>(po.PoType);
    const auto temperatureType = static_cast<TempEnum>(po.temperatureType);
    // Only a Po the run takes as entered is questioned: a measured one, or one calculated
    // from a second gas or from the temperature, is the run's own whatever the page held.
    // An entered Po with the temperature found from it has the saturation table's range
    // check instead.
    if (poType != PoEnum::Enter || temperatureType != TempEnum::Entered)
        return false;
    // The saturation pressure named is the one a run at the bath measures and reduces
    // with: the adsorptive's properties where they know the bath, else its table's.
    const CStr gas = adsorptive->GetAdsorptiveName();
    const CGasCompressibilityTable& properties = adsorptive->GetGasTable();
    const double temperature = po.enteredTemperature.GetValue();
    const bool propertiesKnowBath =
        !properties.IsEmpty() && NPoLookup::PsatAtTemperature(properties, temperature) > 0.0;
    if (!propertiesKnowBath && AddEnteredPoWarning(po, adsorptive->GetPsatVsT(), warnings))
        return true;
    const std::optional<SSaturationBand> band = SaturationBandAt(
        temperature, adsorptive->GetPsatVsT(), properties.IsEmpty() ? nullptr : &properties, ShippedPropertyFile(gas));
    const double entered = po.GetPo().GetValue();
    if (!band || band->Holds(entered))
        return false;
    warnings += Line(LoadFormat(kPoNotOfGasAtBathTemperature) % TextWithUnits<DPoPress>(entered) % gas %
                     TextWithUnits<DBathTemp>(temperature) % TextWithUnits<DPoPress>(band->atBath));
    return true;
}

namespace {

// The adsorptive's saturation pressure at the entered bath as a run there measures it: through
// the properties the run is sent and reduced with; without them (or where they know none)
// off the table the analyser holds, at the bath as it holds it (both in single precision).
std::optional<SSaturationBand> SaturationAtRunBath(const CGasAdsAnalysisCond& conditions,
                                                   const CAnalysisCondAdsorptiveData& adsorptive)
{
    const CGasCompressibilityTable& properties = adsorptive.GetGasTable();
    const float bath = static_cast<float>(conditions.PoAndT.enteredTemperature.GetValue());
    if (const double fromProperties = properties.IsEmpty() ? 0.0 : NPoLookup::PsatAtTemperature(properties, bath);
        fromProperties > 0.0)
        return SSaturationBand{fromProperties, fromProperties, fromProperties};
    return SaturationBandAt(bath, setup_block::AnalyserPsatTable(adsorptive.GetPsatVsT()),
                            properties.IsEmpty() ? nullptr : &properties,
                            ShippedPropertyFile(adsorptive.GetAdsorptiveName()));
}

}  // namespace

void CAnalysisWizard::AddReachWarnings(CGasAdsSample& sample, CStr& warnings) const
{
    const CGasAdsAnalysisCond* conditions = sample.GetAnalysisCond();
    const CAnalysisCondAdsorptiveData* adsorptive = sample.GetAnalysisAdsorptive();
    if (!conditions || !adsorptive)
        return;
    for (const CStr& warning : RunReachWarnings(*conditions, *adsorptive, SaturationAtRunBath(*conditions, *adsorptive),
                                                AnalysisTransducerFullScale(m_kind)))
        warnings += Line(warning);
}

void CAnalysisWizard::AddPoTransducerErrors(CGasAdsSample& sample, CStr& errors)
{
    const CGasAdsAnalysisCond* conditions = sample.GetAnalysisCond();
    const CAnalysisCondAdsorptiveData* adsorptive = sample.GetAnalysisAdsorptive();
    if (!conditions || !adsorptive)
        return;
    if (const std::optional<CStr> refusal =
            PoPastTransducerRefusal(*conditions, *adsorptive, SaturationAtRunBath(*conditions, *adsorptive)))
        errors += Line(*refusal);
}

void CAnalysisWizard::AddKindAndTableErrors(CGasAdsSample& sample, const CStr& header, CStr& errors,
                                            CStr& warnings) const
{
    const CAnalysisCondAdsorptiveData& adsorptive = *sample.GetAnalysisAdsorptive();
    const bool krypton = m_kind == EAnalysisKind::Krypton;
    const bool kryptonGas = adsorptive.GetData().dosingOptionA == kKryptonMark;
    if (!krypton && kryptonGas)
        errors += Line(CStr(kKryptonGasElsewhere));
    if (krypton && !kryptonGas)
        errors += Line(CStr(kKryptonGasMissing));
    const CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
    if (adsorptive.NeedsAbsoluteTable() && !conditions.AbsolutePressure)
        errors += Line(CStr(kNeedsAbsoluteTable));
    if (conditions.IsoCollectType == CGasAdsAnalysisCond::EIsoCollectType::Dosing) {
        if (krypton) {
            errors += Line(CStr(kKryptonByIncrements));
            return;
        }
        if (conditions.DoseOptions.GetRowCount() == 0)
            errors += Line(LoadFormat(kNoDoseRows) % header);
        const CSampleInformationBase* information = sample.GetSampleInformation();
        const double mass = information ? information->m_mass.m_sampleMass.GetValue() : 0.0;
        const CStr massText = information ? information->m_mass.m_sampleMass.FormatWithUnits() : CStr();
        for (std::uint16_t row : conditions.DoseOptions.RowsBelowMinimumDose(mass)) {
            // The minimum is a quantity of gas: the row's amount per gram times the mass.
            const DDoseIncrement perGram = conditions.DoseOptions.GetRow(row - 1)->GetDoseAmount();
            const double dose = perGram.GetValue() * mass;
            warnings += Line(LoadFormat(kDoseBelowMinimum) % row % perGram.FormatWithUnits().ToWide() %
                             massText.ToWide() % DoseText(dose).ToWide() %
                             DoseText(CGasAdsDoseOpt::kMinimumDose).ToWide());
        }
    } else if (conditions.PressureTable.GetCount() == 0) {
        errors += Line(LoadFormat(kNoPressureTargets) % header);
    }
}

void CAnalysisWizard::CheckSample(int port, CGasAdsSample& sample, CStr& errors, CStr& warnings)
{
    CInstConfig4810* config = Config();
    const CGasAdsAnalysisCond& conditions = *sample.GetAnalysisCond();
    const CStr header = LoadFormat(kSampleHeader) % sample.GetFileSpec().GetCompactPath(kWizardShownPath);
    CStr e;
    CStr w;
    // A file this program does not accept, or one the run could not take (another run or
    // holder keeps it), is checked no further.
    if (!sample.CheckFileAccess(CGasAnalysisSamplesData::kRunOpenMode, e)) {
        errors += Line(LoadFormat(kPortHeader) % (port + 1)) + e;
        return;
    }
    // Every later check names or needs the gas: without one the sample is refused for that.
    if (!HasAdsorptive(sample)) {
        errors += Line(LoadFormat(kPortHeader) % (port + 1)) + Line(CStr(kNoAdsorptive));
        return;
    }
    AddPropertyTableFindings(*sample.GetAnalysisAdsorptive(), e, w);
    AddKindAndTableErrors(sample, header, e, w);
    const bool backfill = conditions.Backfill.BackfillOn != 0 || conditions.Backfill.BackfillGasOn != 0;
    if (backfill && config && !config->HasInletName(conditions.Backfill.BackfillGasName))
        e += Line(CStr(kBackfillGasNoInlet));
    const bool byIncrements = conditions.IsoCollectType != CGasAdsAnalysisCond::EIsoCollectType::PressureTable;
    const bool microporeOnly = byIncrements ? conditions.DoseOptions.LowPressureDoseOn != 0
                                            : conditions.PressureOptions.SecondDoseOn != 0;
    if (microporeOnly && m_kind != EAnalysisKind::Micropore)
        w += Line(CStr(kMicroporeOnlyElsewhere));
    if (!microporeOnly && m_kind == EAnalysisKind::Micropore)
        w += Line(CStr(kMicroporeOnlyMissing));
    if (m_kind == EAnalysisKind::Krypton) {
        const CPressureTable& table = conditions.PressureTable;
        for (std::uint16_t i = 1; i < table.GetCount(); ++i) {
            const double before = *table[static_cast<std::uint16_t>(i - 1)].GetColumn(NPressureData::relativePressure);
            const double target = *table[i].GetColumn(NPressureData::relativePressure);
            if (target < before) {
                w += Line(CStr(kTargetFalls));
                break;
            }
            if (target > 0.5) {
                w += Line(CStr(kTargetAboveHalf));
                break;
            }
        }
    }
    if (!conditions.AbsolutePressure) {
        const CPsatVsT& saturation = sample.GetAnalysisAdsorptive()->GetPsatVsT();
        CStr rangeErrors;
        AddSaturationRangeErrors(conditions.PoAndT, saturation, rangeErrors);
        e += rangeErrors;
    }
    AddPoTransducerErrors(sample, e);
    AddPoWarning(sample, w);
    AddReachWarnings(sample, w);
    if (conditions.Backfill.BackfillOn == 0)
        w += Line(LoadFormat(kNotBackfilled) % header);
    const auto freeSpace = conditions.FreeSpace.GetType();
    if ((freeSpace == EnumFreeSpaceType::Measured || freeSpace == EnumFreeSpaceType::MeasuredPreset) && config &&
        !config->HasInletName(CStr(u"He")))
        e += Line(LoadFormat(kNoHelium) % CStr(u"He"));
    AddSample(sample, e);
    const CStr portLine = Line(LoadFormat(kPortHeader) % (port + 1));
    if (!w.IsEmpty()) {
        warnings += portLine + w;
        sample.AddLogEntry(CTimeStamp(), w);
    }
    if (!e.IsEmpty())
        errors += portLine + e;
}

bool CAnalysisWizard::CheckSamples()
{
    CInstConfig4810* config = Config();
    const int n = m_samples->CountSamples();
    if (n == 0 || n > m_portCount || (m_kind == EAnalysisKind::Standard && n > 1))
        return false;
    if (config && (m_kind != EAnalysisKind::Standard || config->CountAnalysisPortsInUse() == 1)) {
        config->ClearAnalysisGasName();
        config->ClearSecondAnalysisGasName();
    }
    CStr errors;
    CStr warnings;
    for (int port = 0; port < m_portCount; ++port) {
        const auto sample = std::dynamic_pointer_cast<CGasAdsSample>(m_samples->GetSample(port).lock());
        if (!sample || !sample->GetAnalysisCond() || !sample->GetAnalysisAdsorptive())
            continue;
        CheckSample(port, *sample, errors, warnings);
    }
    bool accepted = errors.IsEmpty();
    if (!accepted) {
        m_errorPost = CModelessOwner::Create(new CVXPostErrorDlg(nullptr, errors), nullptr);
    } else if (!warnings.IsEmpty()) {
        // The operator reads the warnings and starts (Yes) or stays in the selection (No),
        // which Enter answers.
        CWnd* main = platform::GetMainWnd();
        CVXPostErrorDlg question(main ? main->GetWidget() : nullptr, warnings + Line(CStr()) + CStr(kStartAnywayQuestion),
                                 true, true, CStr(kConfirmCaption), CStr(kDeclineCaption));
        question.MakeCancelTheDefault();
        accepted = question.RunModal();
    }
    if (!accepted)
        GiveBackSamplesOwnPo();
    m_samplesOwnPo.clear();
    return accepted;
}

void CAnalysisWizard::KeepSamplesOwnPo()
{
    m_samplesOwnPo.clear();
    for (int port = 0; port < m_portCount; ++port)
        if (const auto sample = std::dynamic_pointer_cast<CGasAdsSample>(m_samples->GetSample(port).lock()))
            if (const CGasAdsAnalysisCond* conditions = sample->GetAnalysisCond())
                m_samplesOwnPo.emplace_back(port, conditions->PoAndT.GetPo().GetValue());
}

void CAnalysisWizard::GiveBackSamplesOwnPo()
{
    // A start refused leaves every sample with the Po it had, and the page shows it: a Po
    // typed on the page reaches a sample only with the run that uses it.
    bool shown = false;
    for (const auto& [port, own] : m_samplesOwnPo) {
        const auto sample = std::dynamic_pointer_cast<CGasAdsSample>(m_samples->GetSample(port).lock());
        CGasAdsAnalysisCond* conditions = sample ? sample->GetAnalysisCond() : nullptr;
        if (!conditions)
            continue;
        conditions->PoAndT.SetPo(own);
        if (!shown) {
            m_po.SetRawValue(own);
            shown = true;
        }
    }
    if (!shown)
        return;
    if (auto* page = dynamic_cast<CVXBaseView*>(GetCurrentView()))
        if (CVXField* field = page->FindField(CGasSelectSamplesSubEditor::kPoField))
            field->Load();
}

void CAnalysisWizard::TakeKeyboardOffStart()
{
    // Left on Start, the keyboard would bring the same refusal back with the next Enter once
    // the refusal is closed: it goes to the page's first control (the chosen port) instead.
    CVXFrameInterface* page = GetCurrentView();
    if (!page || !page->AcceptsFocus())
        return;
    page->FocusFirstField();
    if (CVXViewFrame* frame = page->GetFrame())
        frame->SetActiveView(page);
    page->ActivateView();
}

void CAnalysisWizard::HandKeyboardToNextAfterRun()
{
    // The run's end takes its commands and its page away, the keyboard with them (the
    // workspace passes it on to whatever control comes next, the view list as a rule): it
    // goes to Next >, which leads to the next run's choice of samples, once the review page
    // is in place (queued); not out of a field the user types in, nor from the bar's Close,
    // nor into this window while another one is in front.
    CWizzardButtonView* bar = GetButtonView();
    CVXButtonField* next = bar ? bar->GetButton(1) : nullptr;
    QPointer<QWidget> button = next ? next->GetWindow() : nullptr;
    if (!button)
        return;
    QTimer::singleShot(0, button, [button] {
        if (!button || !button->isVisible() || !button->isEnabled() || !window_keyboard::WindowInFront(button))
            return;
        QWidget* at = window_keyboard::KeyboardIn(button);
        const bool usersPlace = !window_keyboard::OnNoCommand(at) &&
                                (window_keyboard::TakesTyping(at) || at->parentWidget() == button->parentWidget());
        if (!usersPlace) {
            button->setFocus(Qt::OtherFocusReason);
            window_keyboard::ShowKeyboardPlace(button);
        }
    });
}

void CAnalysisWizard::HandKeyboardToPageAfterNext(CVXFrameInterface* page)
{
    // Next > turns into the new choice's Start, greyed until a sample is chosen, and the
    // keyboard it had is left on nothing: it goes to the page's first control (the chosen
    // port), queued, once the page is in place, unless it is on a control again or another
    // window is in front.
    QPointer<QWidget> window = page ? page->GetViewWindow() : nullptr;
    if (!window)
        return;
    QTimer::singleShot(0, window, [window, page] {
        if (!window || !window->isVisible() || !page->AcceptsFocus() || !window_keyboard::WindowInFront(window))
            return;
        if (!window_keyboard::OnNoCommand(window_keyboard::KeyboardIn(window)))
            return;
        page->FocusFirstField();
        if (CVXViewFrame* frame = page->GetFrame())
            frame->SetActiveView(page);
        page->ActivateView();
        window_keyboard::ShowKeyboardPlace(window_keyboard::KeyboardIn(window));
    });
}

void CAnalysisWizard::KeepRefusalInFront()
{
    // A box that came with the refusal (a file that could not be read whole) hands the
    // keyboard back to its owner once its close has run its course, queued; the refusal
    // asks for it after that, so Enter reaches the refusal, never Start behind it.
    CVXFormDialog* dialog = m_errorPost ? m_errorPost->GetDialog() : nullptr;
    QPointer<QWidget> window = dialog ? dialog->GetWnd() : nullptr;
    if (!window)
        return;
    QTimer::singleShot(0, window, [window] {
        if (platform::IsShownWindow(window)) {
            window->raise();
            window->activateWindow();
        }
    });
}

CStr CAnalysisWizard::GetPostedErrors() const
{
    const auto* dialog = m_errorPost ? dynamic_cast<const CVXPostErrorDlg*>(m_errorPost->GetDialog()) : nullptr;
    return dialog ? dialog->GetText() : CStr();
}

int CAnalysisWizard::GetPreferredHeight() const
{
    static const int line = [] {
        const QFontMetrics metrics(QApplication::font());
        return metrics.height() + metrics.leading();
    }();
    int n = m_portCount;
    if (m_kind == EAnalysisKind::Standard)
        n = 1;
    else if (m_kind == EAnalysisKind::Krypton)
        n = m_portCount - 1;
    return (n < 5 ? 42 : 52) * line;
}

int CAnalysisWizard::GetPreferredWidth() const
{
    static const int width = QFontMetrics(QApplication::font()).averageCharWidth();
    return 160 * width;
}
