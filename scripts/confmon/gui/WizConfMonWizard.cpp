/*
 * Drives a job from set-up through its run to its end, with the state kept in the stored record so
 * that CreateView, the buttons and the script reports all consult the same value. The constructor
 * reads that record and either takes up a run still in progress or falls back to idle;
 * OnWindowOpened then completes whichever was chosen. Button 0 starts the operation, button 3
 * cancels or closes according to the state, and OnScriptRunState reacts to what the script
 * reports. Paths that close the job end in Deactivate, which undoes the reservation and the
 * run-once count.
 */
#include "scripts/confmon/gui/WizConfMonWizard.h"

#include "instrument/config/InstConfigBase.h"
#include "scripts/confmon/gui/WizConfMon.h"
#include "scripts/confmon/gui/WizConfMonType.h"
#include "storage/manager/FileManager.h"
#include "storage/subsystem/FileSubsystem.h"
#include "ui/runonce/RunOnceScope.h"
#include "ui/wizard/WizzardView.h"

namespace {

Hub* FileSubsystemHub()
{
    CFileSubsystem* files = GetFileSubsystem();
    return files ? &files->GetFileManager() : nullptr;
}

CFileSpec ScheduleFileOf(const std::shared_ptr<CInstConfigBase>& config)
{
    return config ? config->GetScheduleFile() : CFileSpec();
}

}  // namespace

// ---- The wizard ------------------------------------------------------------------------------

CWizConfMonWizard::CWizConfMonWizard(CWizConfMon* controller, std::shared_ptr<CWizConfMonType> type,
                                     std::shared_ptr<CInstConfigBase> config)
    : m_controller(controller), m_config(std::move(config)), m_type(std::move(type))
{
    m_record = std::make_unique<CWizConfMonRecord>(FileSubsystemHub(), ScheduleFileOf(m_config),
                                                   m_type->GetDesc().blockId, *m_type);
    m_op = m_type->CreateOperation();
    if (m_op) m_op->SetWizard(this);

    m_record->Open();
    if (m_record->IsOpen()) SaveRecord();

    // Both tests are needed: a run that ended with its window left open is still stored as
    // kRunning, and only the operation can tell that its script has stopped. Such a record drops
    // to idle below.
    if (m_record->GetState() == kRunning && m_op && m_op->IsRunning()) {
        Resume();
        m_type->Reserve();
        EnterRunOnceScope();
        SetButtonEnabled(0, false);
        // Attaching waits for OnWindowOpened, which reads this flag to tell a resumed job from a
        // fresh one.
        m_resumed = true;
    } else {
        // A stored set-up or ended state is not kept.
        m_record->SetState(kIdle);
    }
    SetButtonVisible(1, false);
    SetButtonVisible(2, false);
    SetButtonText(0, CStr(kStartTextId));
    SetButtonText(3, CStr(kCancelTextId));
}

CWizConfMonWizard::~CWizConfMonWizard()
{
    // The operation is shared and may outlive the wizard, so its back pointer is cleared after
    // detaching; otherwise it could call a destroyed object.
    if (m_op) {
        m_op->Detach();
        m_op->SetWizard(nullptr);
    }
}

void CWizConfMonWizard::SaveRecord()
{
    if (m_record->IsOpen()) m_record->Save(CFileSpec());
}

QWidget* CWizConfMonWizard::WizardWindow() const
{
    CWizzardView* view = GetWizzardView();
    return view != nullptr ? view->GetViewWindow() : nullptr;
}

void CWizConfMonWizard::OnWindowOpened()
{
    if (GetState() == kIdle) {
        Activate();
    } else if (m_resumed) {
        UpdateViews();
        SaveRecord();
        m_resumed = false;
        if (m_op) m_op->Attach();
    }
}

void CWizConfMonWizard::Activate()
{
    CWizzardHandler::Activate();
    SetButtonText(0, CStr(kStartTextId));
    SetButtonText(3, CStr(kCancelTextId));
    SetButtonEnabled(0, false);
    m_type->Reserve();
    // The state changes before UpdateViews because CreateView chooses the page by it, and before
    // SaveRecord so that the new state is what gets stored.
    m_record->SetState(kSetup);
    SetButtonEnabled(0, true);
    UpdateViews();
    SaveRecord();
}

void CWizConfMonWizard::OnButton0()
{
    if (GetState() != kSetup) return;
    if (!m_type->IsSetupValid()) return;
    // A kind without an operation has nothing to run: a valid set-up completes the job, and Start
    // simply closes it.
    if (!m_type->HasOperation()) {
        Deactivate();
        return;
    }
    // MayStart is asked last among the kind's checks, and a refusal leaves the job in set-up with
    // nothing changed.
    if (!m_type->MayStart() || !m_op) return;
    m_op->Start();
    m_op->Attach();
    m_record->SetState(kRunning);
    EnterRunOnceScope();
    SetButtonEnabled(0, false);
    UpdateViews();
    SaveRecord();
}

void CWizConfMonWizard::OnButton3()
{
    switch (GetState()) {
    case kSetup:
        if (m_type->MayCancelSetup(this, WizardWindow())) {
            m_type->OnSetupCancelled();
            Deactivate();
        }
        break;
    case kRunning:
        // The window stays until the script reports its end.
        if (m_type->ConfirmCancel(this, WizardWindow()) && m_op) m_op->Stop();
        break;
    case kEnded:
        // A run that ended with the window open was left attached by OnScriptRunState, so the
        // detaching is made up for here.
        if (m_op) m_op->Detach();
        Deactivate();
        break;
    default:
        break;
    }
}

void CWizConfMonWizard::OnScriptRunState(signed char state)
{
    // Reports outside a run are dropped, so a repeated end report after kEnded or kIdle cannot
    // close the job twice.
    if (GetState() != kRunning || !m_op) return;
    switch (state) {
    case 3:
        m_type->OnScriptState3();
        m_op->Acknowledge(1);
        break;
    case 4:
        m_type->OnScriptState4();
        m_op->Acknowledge(0);
        break;
    case 0: {
        // The script is over, so a cancel question still open has lost its purpose and is removed
        // whether or not the window closes.
        const bool close = m_type->CloseOnRunEnd();
        m_type->DeleteConfirm();
        if (close) {
            // Detaching here, inside the channel's call, is safe: its observer table is fixed.
            m_op->Detach();
            Deactivate();
        } else {
            m_type->OnRunEndedOpen();
            SetButtonText(3, CStr(kCloseTextId));
            m_record->SetState(kEnded);  // not saved: a restart does not take up an ended job
        }
        break;
    }
    default:
        break;
    }
}

void CWizConfMonWizard::Deactivate()
{
    m_type->DeleteConfirm();
    m_type->Release();
    m_type->OnClosed();
    // This must be tested before the state is reset: only kRunning and kEnded have entered the
    // run-once scope. Leaving set-up therefore skips it, which keeps enters and leaves paired.
    if (GetState() == kRunning || GetState() == kEnded) LeaveRunOnceScope();
    m_record->SetState(kIdle);
    CWizzardHandler::Deactivate();
    SaveRecord();
}

CVXFrameInterface* CWizConfMonWizard::CreateView(CWizzardView* host)
{
    switch (GetState()) {
    case kSetup:
        return m_type->CreateSetupView(host, this);
    case kRunning:
    case kEnded:
        return m_type->CreateRunView(host, this);
    default:
        return nullptr;
    }
}
