#include "operation/analysis/gui/GasReviewState.h"

#include <istream>
#include <ostream>

#include "core/io/BinaryIO.h"
#include "core/options/OptionFlags.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/web/WebLogin.h"
#include "operation/analysis/gui/GasAdsStatusView.h"
#include "operation/analysis/gui/GasAnalysisStateView.h"
#include "operation/analysis/gui/GasAnalysisStateGraphView.h"
#include "operation/analysis/gui/WizardHeader.h"
#include "reports/output/export/ReportOutputRun.h"
#include "sample/base/SampleBase.h"
#include "sample/base/SampleReports.h"
#include "sample/ports/OperationSamplesData.h"
#include "storage/manager/FileManager.h"
#include "storage/reportservices/ReportDestRecord.h"
#include "ui/frames/VXFrameInterface.h"
#include "ui/wizard/WizzardStateMgr.h"
#include "ui/wizard/WizzardView.h"

namespace {
constexpr std::uint16_t kRunning = 1;
constexpr std::uint16_t kSuspended = 2;
constexpr int kNewSelectionKey = 1;
constexpr int kReviewCloseKey = 3;
constexpr int kWizardButton2 = 2;
}  // namespace

CGasReviewState::CGasReviewState(CWizzardState* wizard, std::shared_ptr<CGasAnalysisSamplesData> samples)
    : CWizzardState(wizard), m_samples(std::move(samples))
{
}

CGasReviewState::~CGasReviewState()
{
    if (m_stateView)
        m_stateView->ForgetState();
    // The status view's window goes once the event in hand is done, as a posted close does.
    if (m_liveView)
        m_liveView->deleteLater();
}

void CGasReviewState::SetHeader(CWizardHeader* header)
{
    m_header = header;
    if (!m_header)
        return;
    RefreshHeaderCommands();
    m_header->SetSamples(m_samples);
}

void CGasReviewState::RefreshHeaderCommands()
{
    if (m_header)
        m_header->ShowCommands(nullptr, m_samples);
}

std::uint16_t CGasReviewState::GetPortState(int port) const { return m_samples ? m_samples->GetPortResult(port) : 0; }

void CGasReviewState::SetPortState(int port, std::uint16_t value)
{
    if (m_samples)
        m_samples->SetPortResult(port, value);
    UpdateCommandButtons();
}

std::shared_ptr<CSampleBase> CGasReviewState::GetSample(int port) const
{
    return m_samples ? m_samples->GetSample(port).lock() : nullptr;
}

bool CGasReviewState::AnyPortIn(std::uint16_t state) const
{
    if (!m_samples)
        return false;
    // Ports a single-port list does not hold read 0, so only its own port counts.
    for (int port = 0; port < m_samples->GetPortCount(); ++port)
        if (m_samples->GetPortResult(port) == state)
            return true;
    return false;
}

void CGasReviewState::UpdateCommandButtons()
{
    if (!m_header)
        return;
    const bool running = AnyPortIn(kRunning);
    m_header->SetCommandsEnabled(running && !IsOptionSet(kAccountsOption), running, AnyPortIn(kSuspended));
}

void CGasReviewState::SetStateView(CGasAnalysisStateView* view)
{
    m_stateView = view;
    if (m_header)
        m_header->SetLiveGraph(view ? view->GetGraphView() : nullptr);
    else if (CGasAnalysisStateGraphView* graph = view ? view->GetGraphView() : nullptr; graph && m_graphUnit != 0)
        graph->SetUnit(m_graphUnit);
}

CVXFrameInterface* CGasReviewState::CreateView(CWizzardView* wizardView)
{
    if (!wizardView)
        return nullptr;
    auto* view = new CGasAnalysisStateView(wizardView->GetFrame(), this);
    return view;
}

void CGasReviewState::Activate()
{
    SetButtonEnabled(kWizardButton2, true);
    if (m_samples) {
        m_samples->ReleaseAll();
        m_samples->OpenSamples(kReviewOpenMode);
    }
    if (m_header) {
        RefreshHeaderCommands();
        m_header->SetSamples(m_samples);
    }
    CWizzardState::Activate();
}

void CGasReviewState::Deactivate()
{
    // The view may stay an event longer than the state; it must not follow samples
    // released here.
    if (m_stateView)
        m_stateView->ForgetState();
    if (m_samples)
        m_samples->ReleaseAll();
    SetStateView(nullptr);
    if (m_header) {
        m_header->Reset();
        m_header->ClearSamples();
    }
    CWizzardState::Deactivate();
    if (CWizzardState* wizard = GetOwner())
        wizard->OnStateChanged();
}

void CGasReviewState::OnButton1()
{
    if (m_stateView)
        m_stateView->StopLiveUpdates();
    if (m_samples) {
        m_samples->ReleaseAll();
        m_samples->SetDefaults();
    }
    PassKeyToWizard(kNewSelectionKey);
}

void CGasReviewState::OnButton3() { PassKeyToWizard(kReviewCloseKey); }

void CGasReviewState::PassKeyToWizard(int key)
{
    if (auto* wizard = dynamic_cast<CWizzardStateMgr*>(GetOwner()))
        wizard->OnKey(key);
}

void CGasReviewState::Load(std::istream& in)
{
    std::uint16_t version = 0;
    if (ReadLE(in, version) && version != kStreamVersion)
        in.setstate(std::ios::failbit);
}

void CGasReviewState::Save(std::ostream& out) const { WriteLE(out, kStreamVersion); }

// ---- CGasAnalysisState ----------------------------------------------------------------------

CGasAnalysisState::CGasAnalysisState(CWizzardState* wizard, std::shared_ptr<CGasAnalysisSamplesData> samples,
                                     CReportDest& destinationA, CReportDest& destinationB,
                                     std::shared_ptr<NInstLog::CInstLogBase> instrumentLog,
                                     std::shared_ptr<CInstConfig4810> config)
    : CGasReviewState(wizard, std::move(samples)),
      m_destinationA(destinationA),
      m_destinationB(destinationB),
      m_instrumentLog(std::move(instrumentLog)),
      m_config(std::move(config))
{
}

void CGasAnalysisState::RefreshHeaderCommands()
{
    if (CWizardHeader* header = GetHeader())
        header->ShowCommands(this, GetSamples());
    UpdateCommandButtons();
}

void CGasAnalysisState::Deactivate()
{
    if (const auto samples = GetSamples()) {
        // The ports' reports go out together when the run ends: two samples of one name
        // (from two folders) never write one report file.
        const CReportOutputRun run;
        for (int port = 0; port < samples->GetPortCount(); ++port)
            AfterRun(port);
    }
    CGasReviewState::Deactivate();
}

void CGasAnalysisState::AfterRun(int port)
{
    const std::shared_ptr<CSampleBase> sample = GetSample(port);
    if (!sample)
        return;
    if (IsOptionSet(kWebOption))
        UploadSample(sample);
    if (m_destinationA.GetOutputSwitch() != 0) {
        if (CFileManager* manager = GetSamples()->GetFileManager())
            OpenAndShowSampleReports(*manager, sample->GetFileSpec(), &m_destinationA, false);
    }
    if (m_destinationB.GetExportSwitch() != 0)
        sample->Print(&m_destinationB);
}

void CGasAnalysisState::UploadSample(const std::shared_ptr<CSampleBase>& sample)
{
    CWebLogin::Get().UploadSample(sample, m_config ? m_config->GetApiToken() : CStr());
}
