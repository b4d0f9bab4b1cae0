#include "operation/analysis/gui/SelectSampleState.h"

#include "instrument/channels/CommOperation.h"
#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/PortSampleTexts.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/SelectSamplesSubEditors.h"
#include "sample/document/GasAdsSample.h"
#include "sample/ports/OperationSamplesData.h"
#include "ui/frames/VXViewFrame.h"
#include "ui/wizard/WizzardHostFrame.h"
#include "ui/wizard/WizzardStateMgr.h"
#include "ui/wizard/WizzardView.h"

namespace {
constexpr int kForwardButton = 1;
constexpr int kSelectCloseKey = 3;
}  // namespace

// ---- CSelectSampleState ------------------------------------------------------------------

CSelectSampleState::CSelectSampleState(CWizzardState* wizard, const SSelectPageData& page, CInstrument* instrument,
                                       EAnalysisKind kind)
    : CWizzardState(wizard), m_instrument(instrument)
{
    if (kind == EAnalysisKind::Standard)
        m_selection = std::make_shared<CSelectSingleSample>(page, instrument);
    else
        m_selection = std::make_shared<CSelectMultiSample>(page, instrument, kind == EAnalysisKind::Krypton);
}

CSelectSampleState::~CSelectSampleState() = default;

CVXFrameInterface* CSelectSampleState::CreateView(CWizzardView* wizardView)
{
    CVXViewFrame* frame = wizardView ? wizardView->GetFrame() : nullptr;
    if (!frame)
        return nullptr;
    SWizzardViewRect place;
    if (auto* host = dynamic_cast<IWizzardHostFrame*>(frame))
        place = host->GetViewRect();
    return new CSelectSampleStateView(frame, this, m_instrument, place.left, place.top, place.right, place.bottom);
}

void CSelectSampleState::OnButton1()
{
    CSelectSampleStateView* view = GetView();
    if (CGasSelectSamplesSubEditor* editor = view ? view->GetSubEditor() : nullptr) {
        // Into the samples only: the wizard writes them once its checks have decided, so a
        // Po the operator refuses never reaches a file.
        // A start the checks refuse gives each sample back the Po it has now.
        if (auto* analysis = dynamic_cast<CAnalysisWizard*>(GetOwner()))
            analysis->KeepSamplesOwnPo();
        if (!editor->StoreIntoSamples())
            return;
        editor->Reload();
        editor->StorePorts();
    }
    if (CWizzardState* wizard = GetOwner())
        wizard->OnButton1();
}

void CSelectSampleState::OnButton3()
{
    if (CInstConfig4810* config = m_selection->GetConfig()) {
        config->ClearAnalysisGasName();
        config->ClearSecondAnalysisGasName();
    }
    m_selection->Abandon();
    if (auto* wizard = dynamic_cast<CWizzardStateMgr*>(GetOwner()))
        wizard->OnKey(kSelectCloseKey);
}

void CSelectSampleState::OnFrameNotify(std::intptr_t, std::intptr_t)
{
    if (CSelectSampleStateView* view = GetView())
        view->UpdateForwardButton();
}

void CSelectSampleState::Deactivate()
{
    m_selection->WithdrawPortSamples();
    m_selection->Leave();
    CWizzardState::Deactivate();
}

// ---- CSelectSample -----------------------------------------------------------------------

CSelectSample::CSelectSample(const SSelectPageData& page, CInstrument* instrument)
    : m_page(page), m_instrument(instrument)
{
}

CSelectSample::~CSelectSample() = default;

CInstConfig4810* CSelectSample::GetConfig() const
{
    return m_instrument ? m_instrument->GetConfig().get() : nullptr;
}

void CSelectSample::ShowPortSample(int port, const std::shared_ptr<CSampleBase>& sample)
{
    CCommOperation* operation = m_instrument ? m_instrument->GetOperation() : nullptr;
    if (!operation || m_withdrawn || port < 0 || port >= CCommOperation::kMaxPorts)
        return;
    const std::uint32_t bit = std::uint32_t{1} << port;
    if (!sample && (m_announcedPorts & bit) == 0)
        return;
    AnnouncePortSample(*operation, port, sample.get());
    m_announcedPorts = sample ? m_announcedPorts | bit : m_announcedPorts & ~bit;
}

void CSelectSample::WithdrawPortSamples()
{
    // The base's own: the single kind's would take each port for its selected one.
    for (int port = 0; port < CCommOperation::kMaxPorts; ++port)
        CSelectSample::ShowPortSample(port, nullptr);
    m_withdrawn = true;
}

CSelectSingleSample::CSelectSingleSample(const SSelectPageData& page, CInstrument* instrument)
    : CSelectSample(page, instrument)
{
}

void CSelectSingleSample::Leave()
{
    if (!m_abandoned)
        return;
    if (CInstConfig4810* config = GetConfig())
        config->ClearAnalysisPortInUse(m_selectedPort);
}

CGasSelectSamplesSubEditor* CSelectSingleSample::CreateSubEditor(CSelectSampleStateView* view)
{
    return new CSinglePortSubEditor(view, *this);
}

void CSelectSingleSample::ShowPortSample(int port, const std::shared_ptr<CSampleBase>& sample)
{
    m_selectedPort = static_cast<std::uint8_t>(port);
    CSelectSample::ShowPortSample(port, sample);
    if (m_portChosen)
        m_portChosen(port);
}

CSelectMultiSample::CSelectMultiSample(const SSelectPageData& page, CInstrument* instrument, bool krypton)
    : CSelectSample(page, instrument), m_krypton(krypton)
{
}

CGasSelectSamplesSubEditor* CSelectMultiSample::CreateSubEditor(CSelectSampleStateView* view)
{
    return new CMultiPortSubEditor(view, *this);
}

// ---- CSelectSampleStateView ------------------------------------------------------------------

CSelectSampleStateView::CSelectSampleStateView(CVXViewFrame* frame, CSelectSampleState* state,
                                               CInstrument* instrument, int left, int top, int right, int bottom)
    : CVXFormView(frame, state->GetSelection().GetTemplateId(), left, top, right, bottom),
      m_state(state),
      m_selection(state->ShareSelection()),
      m_instrument(instrument)
{
    m_subEditor = m_selection->CreateSubEditor(this);
    InitFields();
    m_state->AttachView(this);
    LoadFields();
}

CSelectSampleStateView::~CSelectSampleStateView()
{
    if (m_state)
        m_state->DetachView(this);
}

void CSelectSampleStateView::UpdateForwardButton()
{
    if (!m_state)
        return;
    const auto& samples = m_selection->GetPage().samples;
    const bool anySample = samples && samples->CountSamples() > 0;
    m_state->SetButtonEnabled(kForwardButton, !HasActiveError() && anySample);
}

void CSelectSampleStateView::LoadFields()
{
    CVXFormView::LoadFields();
    if (m_subEditor)
        m_subEditor->Reload();
    UpdateForwardButton();
    ShowMessage(CStr());
}

void CSelectSampleStateView::OnFieldError(CVXField* field)
{
    CVXFormView::OnFieldError(field);
    UpdateForwardButton();
}

void CSelectSampleStateView::OnFieldErrorCleared(CVXField* field)
{
    CVXFormView::OnFieldErrorCleared(field);
    UpdateForwardButton();
}

void CSelectSampleStateView::OnViewDestroy()
{
    ShowMessage(CStr());
    // The Po and bath fields write into the state's page: once the state has gone (its
    // wizard deleted before the window) there is nothing left to write back to.
    if (m_subEditor && m_state)
        m_subEditor->StorePorts();
    if (m_state)
        m_state->DetachView(this);
    m_state = nullptr;
}
