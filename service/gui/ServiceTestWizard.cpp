/*
 * Moves the operator between the file choice and the run with a table of button transitions, and
 * mirrors the current step into a stored block. The constructors install the start state without a
 * state object; CreateSamples then builds the samples data, ties it, the report destination and
 * the file counter to the record, and reads the block, which may bring back a run. CreateState
 * makes the states and sets the buttons, and SaveWizard stores the result. m_noPersist holds
 * saving back until loading is over and again during destruction.
 */
#include "service/gui/ServiceTestWizard.h"

#include <QCoreApplication>

#include "instrument/channels/ScrCommTransport.h"
#include "instrument/config/InstConfigBase.h"
#include "sample/ports/OperationSamplesData.h"
#include "service/gui/ServiceTestAnalysisState.h"
#include "service/gui/ServiceTestSelectSamplesState.h"
#include "service/gui/ServiceTestWizardRecord.h"
#include "storage/instrumentkinds/InstrumentFileNames.h"
#include "storage/manager/FileManager.h"
#include "storage/subset/SubsetFile.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/runonce/RunOnceScope.h"

namespace {

// A given manager wins over the program's own. Null comes back when there is neither, and the
// record then works in memory only.
Hub* HubOf(CFileManager* manager)
{
    if (manager)
        return manager;
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

}  // namespace

CServiceTestWizard::CServiceTestWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                                       bool create, CFileManager* manager)
    : CServiceTestWizard(mode, transport, std::move(config), kBlockId, manager)
{
    // Without this call m_samples stays null, so CreateState makes no state, and m_noPersist stays
    // 1, so SaveWizard returns at once.
    if (create)
        CreateSamples();
}

CServiceTestWizard::CServiceTestWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                                       std::uint16_t blockId, CFileManager* manager)
    : m_transport(transport), m_mode(mode), m_config(std::move(config)), m_blockId(blockId), m_manager(manager)
{
    AddTransitions();
    SetState(nullptr, kStartStateId, false);
}

CServiceTestWizard::~CServiceTestWizard()
{
    *m_alive = false;
    // The block keeps the state it was last saved with: a run goes on after the program.
    m_noPersist = 1;
}

void CServiceTestWizard::AddTransitions()
{
    // Each row is state, button, next state: (kSelectState, 1, kRunState) means that button 1 in
    // the file choice leads to the run. Button 0 in the run state leads to a run state again.
    AddTransition(0, 0, kSelectState);
    AddTransition(kSelectState, 3, 0);
    AddTransition(kSelectState, 1, kRunState);
    AddTransition(kRunState, 1, kSelectState);
    AddTransition(kRunState, 2, kSelectState);
    AddTransition(kRunState, 0, kRunState);
    AddTransition(kRunState, 3, 0);
}

// kBlockId is here this class's 1049, which hides the base's 1055, so the two wizards keep
// separate blocks.
CServiceTestDegasWizard::CServiceTestDegasWizard(int mode, CScrCommTransport* transport,
                                                 std::shared_ptr<CInstConfigBase> config, CFileManager* manager)
    : CServiceTestWizard(mode, transport, std::move(config), kBlockId, manager)
{
    CreateSamples();
}

CUserDiagWizard::CUserDiagWizard(int mode, CScrCommTransport* transport, std::shared_ptr<CInstConfigBase> config,
                                 CFileManager* manager)
    : CServiceTestWizard(mode, transport, std::move(config), kBlockId, manager)
{
    // Called in this body and not in the base constructor, because CreateSamples asks the virtual
    // UsesDiagnosticDestination: during base construction the base's answer, false, would be used.
    CreateSamples();
}

// ---- The samples data and the stored block -------------------------------------------------

namespace {

// Shared by CreateSamples and TakesStoredRecord, so that both read a block into samples data of
// the same kind. A null config counts as an analyser.
std::shared_ptr<CServiceTestSamplesData> MakeServiceTestSamples(const std::shared_ptr<CInstConfigBase>& config)
{
    const std::int32_t kind = config && config->IsDegasStation() ? kDegasStationKind : kAnalyserKind;
    auto samples = std::make_shared<CServiceTestSamplesData>(GetInstrumentFileNames(kind).GetServiceTestTypeId(), 1);
    samples->SetInstrumentKind(kind);
    return samples;
}

}  // namespace

bool CServiceTestWizard::TakesStoredRecord(std::istream& stored, const std::shared_ptr<CInstConfigBase>& config,
                                           bool runGoingOn)
{
    // The parts as CreateSamples makes them; the run state reads its saved state without a
    // wizard, a header or a channel.
    const std::shared_ptr<CServiceTestSamplesData> samples = MakeServiceTestSamples(config);
    samples->SetReadAside(true);
    CReportDest reportDest;
    std::uint16_t fileCounter = 0;
    std::unique_ptr<CServiceTestAnalysisState> run;
    // A null hub and block 0 suffice, as the bytes come from the stream. The run pointer is
    // declared before the record, so the state it owns outlives the record that refers to it.
    CServiceTestWizardRecord record(nullptr, CFileSpec(), 0, {samples, &reportDest, &fileCounter, false},
                                    [&]() -> CWizzardState* {
                                        if (!runGoingOn)
                                            return nullptr;
                                        run = std::make_unique<CServiceTestAnalysisState>(
                                            nullptr, nullptr, samples, &reportDest, nullptr, config,
                                            CServiceTestAnalysisState::kServiceTest);
                                        return run.get();
                                    });
    return record.Read(stored) != 0;
}

void CServiceTestWizard::CreateSamples()
{
    m_samples = MakeServiceTestSamples(m_config);
    m_samples->SetOwnerBlockId(m_blockId);
    if (m_manager)
        m_samples->SetFileManager(m_manager);
    m_samples->Reset();

    const CFileSpec file = m_config ? m_config->GetScheduleFile() : CFileSpec();
    // Without a config, or with an empty schedule file, the hub stays null: Open is skipped below
    // and the defaults stand.
    Hub* hub = file.IsEmpty() ? nullptr : HubOf(m_manager);
    CServiceTestWizardRecord::SParts parts{m_samples, &m_reportDest, &m_fileCounter, UsesDiagnosticDestination()};
    // Called from ReadBody when the block holds state 2. A missing transport or run state 0 means
    // that no run goes on, and null leaves the saved run unread. The record gets a bare pointer;
    // m_readState keeps ownership until the wizard takes the state over.
    m_record = std::make_unique<CServiceTestWizardRecord>(hub, file, m_blockId, parts, [this]() -> CWizzardState* {
        if (!m_transport || m_transport->GetRunState() == 0)
            return nullptr;
        m_readState.reset(CreateState(kRunState));
        return m_readState.get();
    });
    // Defaults go in before the block is read, since ReadBody restores nothing from an older
    // layout and the parts must still hold usable values.
    m_record->SetDefaults();
    if (hub)
        m_record->Open();
    if (m_record->IsOpen() && m_record->GetReadState() && m_readState) {
        // Ownership passes to the wizard first, because Resume works on the installed state. If
        // the run refuses, Resume drops it and goes back to the start state.
        SetState(m_readState.release(), kRunState, false);
        Resume();
    } else {
        m_readState.reset();
    }
    // Saving is allowed only from here on: a save request during the read or Resume would
    // otherwise write a half-restored wizard over the block. The save that follows also replaces a
    // stored run that was not taken up.
    m_noPersist = 0;
    SaveWizard();
}

void CServiceTestWizard::SaveWizard()
{
    if (m_noPersist)
        return;
    HoldRunOnceScopeWhileRunning();
    if (!m_record)
        return;
    // Set before the IsOpen test, so that a record in memory follows the current state too. The
    // record keeps the bare state pointer, which is why it is renewed at every save.
    m_record->SetCurrent(static_cast<std::int16_t>(GetStateId()), GetState());
    if (!m_record->IsOpen())
        return;
    m_record->Save(CFileSpec::Empty());
    // On disk at once: a run is taken up after the program was killed, too.
    if (CSubsetFile* file = m_record->GetFile())
        file->Commit();
}

void CServiceTestWizard::HoldRunOnceScopeWhileRunning()
{
    // Only a test under way brings the program back after a reboot and makes closing the
    // program a question: the file choice, and a run that has ended, hold nothing that
    // closing would cut short.
    const auto* run = IsRunning() ? dynamic_cast<const CServiceTestAnalysisState*>(GetState()) : nullptr;
    const bool running = run && !run->IsRunEnded();
    HoldRunOnceScope(m_inRunOnceScope, running);
}

void CServiceTestWizard::MarkBusy(bool on)
{
    if (!m_config)
        return;
    if (on)
        m_config->SetBusy();
    else
        m_config->ClearBusy();
}

// ---- The wizard -----------------------------------------------------------------------------

CWizzardState* CServiceTestWizard::CreateState(int id)
{
    if (!m_samples)
        return nullptr;
    CWizzardState* state = nullptr;
    switch (id) {
    case kSelectState:
        // The file choice starts from emptied samples. The run state must not reset them, as it
        // works on the files just chosen.
        m_samples->Reset();
        state = new CServiceTestSelectSamplesState(this, m_samples, m_config, m_mode);
        break;
    case kRunState:
        state = new CServiceTestAnalysisState(this, m_header, m_samples, &m_reportDest, m_transport, m_config, m_mode);
        break;
    default:
        return nullptr;
    }
    UpdateButtons(id);
    return state;
}

void CServiceTestWizard::Activate()
{
    CWizzardHandler::Activate();
    // Starts at the file choice and replaces whatever state is installed; a stored run comes back
    // through Resume instead.
    SetState(CreateState(kSelectState), kSelectState, true);
    MarkBusy(true);
    SaveWizard();
}

void CServiceTestWizard::Deactivate()
{
    // The state goes before the samples are emptied, as it works on them. The save below then sees
    // kNoStateId, so the block no longer holds a run.
    SetState(nullptr, kNoStateId, false);
    CWizzardHandler::Deactivate();
    if (m_samples)
        m_samples->Reset();
    SaveWizard();
    MarkBusy(false);
}

bool CServiceTestWizard::Resume()
{
    if (!GetState())
        return false;
    if (GetState()->Resume()) {
        MarkBusy(true);
        // The state has been taken up: the wizard is active without resuming it again.
        m_status = kStatusActive;
        return true;
    }
    // A run that cannot go on gives up the busy mark and its state; the caller sees false and the
    // wizard is at its start state again.
    MarkBusy(false);
    SetState(nullptr, kStartStateId, false);
    return false;
}

void CServiceTestWizard::ActivateLater()
{
    const std::weak_ptr<bool> alive = m_alive;
    // The call is bound to the application object, so deleting the wizard does not cancel it. The
    // lambda therefore tests the weak flag before it touches this.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [this, alive] {
            if (const auto living = alive.lock(); living && *living)
                Activate();
        },
        Qt::QueuedConnection);
}

void CServiceTestWizard::OnFrameNotify(std::intptr_t first, std::intptr_t second)
{
    const int id = GetStateId();
    if (id != kSelectState && id != kRunState)
        return;
    if (GetState())
        GetState()->OnFrameNotify(first, second);
    // The state id is read again, because the notification may have moved the wizard to another
    // state.
    UpdateButtons(GetStateId());
    SaveWizard();
}

void CServiceTestWizard::SetHeader(CWizardHeader* header)
{
    // Kept for run states made later, which CreateState hands it to. A run taken up in
    // CreateSamples was made before any header was set and gets it here.
    m_header = header;
    if (GetStateId() != kRunState)
        return;
    if (auto* run = dynamic_cast<CServiceTestAnalysisState*>(GetState()))
        run->SetHeader(header);
}

void CServiceTestWizard::OnButton1()
{
    // If CloseSampleWindows returns false the key is not passed on, and the wizard stays at the
    // file choice.
    if (GetStateId() == kSelectState && m_samples && !m_samples->CloseSampleWindows())
        return;
    OnKey(1);
}

void CServiceTestWizard::OnButton3()
{
    if (m_samples)
        m_samples->Reset();
    SaveWizard();
    OnKey(3);
}

void CServiceTestWizard::UpdateButtons(int id)
{
    const auto show = [this](int button, bool visible, bool enabled) {
        SetButtonVisible(button, visible);
        SetButtonEnabled(button, enabled);
    };
    if (id == kSelectState) {
        SetButtonText(0, CStr(kRunAgainCaption));
        SetButtonText(1, CStr(kStartCaption));
        SetButtonText(3, CStr(kCancelCaption));
        SetButtonVisible(0, true);
        // Start needs samples data with a ready flag other than 0. For button 0 only visibility is
        // set above; whether it is enabled stays as it was.
        show(1, true, m_samples && m_samples->GetReadyFlag() != 0);
        SetButtonVisible(2, false);
        show(3, true, true);
    } else if (id == kRunState) {
        // CreateState calls this before the new state is installed, so the cast can give null.
        // That counts as a run under way: stop is on, the other buttons are off.
        const auto* run = dynamic_cast<const CServiceTestAnalysisState*>(GetState());
        if (run && run->IsRunEnded()) {
            SetButtonEnabled(0, true);
            SetButtonEnabled(1, true);
            SetButtonEnabled(2, false);
            SetButtonEnabled(3, true);
        } else {
            SetButtonText(2, CStr(kStopCaption));
            show(2, true, true);
            SetButtonEnabled(0, false);
            SetButtonEnabled(1, false);
            SetButtonEnabled(3, false);
        }
    }
}
