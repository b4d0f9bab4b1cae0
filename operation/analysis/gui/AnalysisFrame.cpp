#include "operation/analysis/gui/AnalysisFrame.h"

#include <QApplication>
#include <QFontMetrics>

#include <algorithm>

#include "instrument/config/InstConfig4810.h"
#include "instrument/unit/Instrument.h"
#include "operation/analysis/gui/AnalysisControllers.h"
#include "operation/analysis/gui/AnalysisWizard.h"
#include "operation/analysis/gui/FullStatusView.h"
#include "operation/analysis/gui/LastPointStatusView.h"
#include "ui/wizard/WizzardView.h"

namespace {

constexpr unsigned kWizardCaption = 2171;
constexpr unsigned kLogCaption = 2172;
constexpr unsigned kManualCaption = 2173;
constexpr unsigned kStatusCaption = 2192;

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
    SetMinTrackSize(QRect(0, 0, GetPreferredClientWidth(), GetPreferredClientHeight()));
}

CAnalysisFrame::~CAnalysisFrame()
{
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
    const int own = 160 * QFontMetrics(QApplication::font()).averageCharWidth() + 20;
    const CAnalysisWizard* wizard = m_controller->GetAnalysisWizard();
    return std::max(own, wizard ? wizard->GetPreferredWidth() : 0);
}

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
    wizard->SetButtonVisible(3, !running);
    wizard->SetButtonVisible(2, running);
    // The instrument log's view and the manual-control schematic are not offered in this
    // window yet: their entries show an empty page.
    if (key == kStatusView)
        wizardView->SetView(new CFullStatusView(this, m_instrument));
    else
        wizardView->SetView(nullptr);
    return wizardView;
}
