/*
 * Builds the window of one analysis around a wizard that belongs to the controller, so the window
 * can go while a run continues. The constructor registers the four pages, links the last-point
 * view and the header with the wizard, and only then selects the wizard page. CreateView takes a
 * wizard view for the chosen page and, for the log, manual and status pages, puts that page's own
 * view inside it. LeaveWizard undoes the links once, from whichever of OnDestroying and the
 * destructor comes first.
 */
#include "operation/analysis/gui/AnalysisFrame.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>
#include <utility>

#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "operation/manual/gui/ManualControlView4810.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "platform/gui/Wnd.h"
#include "ui/wizard/WizzardView.h"

namespace {

constexpr unsigned kWizardCaption = 2171;
constexpr unsigned kLogCaption = 2172;
constexpr unsigned kManualCaption = 2173;
constexpr unsigned kStatusCaption = 2192;
// The event-log view the unit's Log window shows.
constexpr int kUnitLogViewId = 0;

// Without an instrument or its configuration six ports are assumed, so the last-point view can
// still be built.
std::uint8_t PortCountOf(CInstrument* instrument)
{
    return instrument && instrument->GetConfig() ? instrument->GetConfig()->GetNumPorts() : 6;
}

}  // namespace

CAnalysisFrame::CAnalysisFrame(CAnalysisController* controller, CInstrument* instrument, int statusMode)
    : CWizardFrameBase(controller), m_controller(controller), m_instrument(instrument), m_statusMode(statusMode)
{
    AddView(CStr(kWizardCaption), kWizardView, 1);
    AddView(CStr(kLogCaption), kLogView, 0);
    AddView(CStr(kManualCaption), kManualView, 0);
    AddView(CStr(kStatusCaption), kStatusView, 0);
    CAnalysisWizard* wizard = controller->GetAnalysisWizard();
    m_lastPointView = new CLastPointStatusView(this, instrument, statusMode, PortCountOf(instrument));
    SetStatusView(m_lastPointView);
    if (wizard) {
        wizard->SetLastPointView(m_lastPointView);
        SetButtonView(wizard->CreateButtonView(this));
    }
    CreateHeader();
    SelectView(kWizardView);
    // Measured last because the height adds the last-point view, counted as 0 until it is set: 120
    // for it and 400 for the wizard give 520.
    SetMinTrackSize(QRect(0, 0, GetPreferredClientWidth(), GetPreferredClientHeight()));
}

CAnalysisFrame::~CAnalysisFrame() { LeaveWizard(); }

void CAnalysisFrame::OnDestroying()
{
    // The window itself goes later (deferred), possibly after its controller: the wizard
    // lets go of the header and the last-point view now.
    LeaveWizard();
    CWizardFrameBase::OnDestroying();
}

void CAnalysisFrame::LeaveWizard()
{
    // The exchange returns the old flag: the first call reads false and goes on, a later one
    // returns before touching m_controller, which may be gone by then.
    if (std::exchange(m_leftWizard, true))
        return;
    if (CAnalysisWizard* wizard = m_controller->GetAnalysisWizard()) {
        wizard->SetLastPointView(nullptr);
        wizard->SetHeader(nullptr);
    }
}

int CAnalysisFrame::GetPreferredClientHeight() const
{
    const CAnalysisWizard* wizard = m_controller->GetAnalysisWizard();
    return (m_lastPointView ? m_lastPointView->GetPreferredHeight() : 0) + (wizard ? wizard->GetPreferredHeight() : 0);
}

int CAnalysisFrame::GetPreferredClientWidth() const
{
    // With an average character 7 pixels wide this gives 160 * 7 + 20 = 1140; a wider wizard
    // overrides it.
    const int own = 160 * QFontMetrics(QApplication::font()).averageCharWidth() + 20;
    const CAnalysisWizard* wizard = m_controller->GetAnalysisWizard();
    return std::max(own, wizard ? wizard->GetPreferredWidth() : 0);
}

// The controller clears the wizard's header before making the new one, then gives that to both
// frame and wizard.
void CAnalysisFrame::CreateHeader() { m_controller->CreateHeader(this); }

CVXFrameInterface* CAnalysisFrame::CreateView(int key)
{
    CAnalysisWizard* wizard = m_controller->GetAnalysisWizard();
    if (!wizard)
        return nullptr;
    CWizzardView* wizardView = wizard->CreateWizzardView(this);
    if (key == kWizardView) {
        wizardView->Refresh();
        return wizardView;
    }
    if (key < kLogView || key > kStatusView)
        return nullptr;
    const bool running = wizard->IsAnalysing();
    wizard->SetButtonVisible(0, false);
    wizard->SetButtonVisible(1, false);
    // Buttons 2 and 3 exclude each other, by whether a run was going on when the page was made.
    wizard->SetButtonVisible(3, !running);
    wizard->SetButtonVisible(2, running);
    CVXFrameInterface* view = nullptr;
    if (key == kLogView)
        view = CreateLogView();
    else if (key == kManualView)
        view = CreateManualView();
    else
        view = new CFullStatusView(this, m_instrument);
    wizardView->SetView(view);
    return wizardView;
}

CVXFrameInterface* CAnalysisFrame::CreateLogView()
{
    NInstLog::CInstLogBase* log = m_controller->GetInstrumentLog();
    if (!log)
        return nullptr;
    CWnd parent(this);
    CWnd* window = log->CreateView(&parent, 0, 0, width(), height(), kUnitLogViewId);
    // A widget of another type yields null here, just as a missing log does.
    return window ? dynamic_cast<CVXFrameInterface*>(window->GetWidget()) : nullptr;
}

CVXFrameInterface* CAnalysisFrame::CreateManualView()
{
    if (!m_instrument || !m_instrument->GetManual() || !m_instrument->GetConfig())
        return nullptr;
    auto* view = new CManualControlView4810(this, 0, 0, width(), height(), m_instrument->GetManual(),
                                            m_instrument->GetConfig());
    // The widget the operator last worked keeps the focus when the page comes back.
    view->SelectControl(m_controller->GetManualFocus());
    // From here on the controller stores each focus index of 0 or more, which the next schematic's
    // SelectControl receives.
    m_controller->Attach(view);
    return view;
}
