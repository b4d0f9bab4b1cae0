#pragma once
// CAnalysisFrame: the window of one analysis. Its header chooses between the wizard, the
// instrument log, the manual-control schematic and every port's full status; the ports'
// last-point lines sit at its bottom.

#include "operation/analysis/gui/WizardFrameBase.h"

class CAnalysisController;
class CGasAdsStatusView;
class CInstrument;

class CAnalysisFrame : public CWizardFrameBase {
public:
    enum : int { kWizardView = 0, kLogView = 1, kManualView = 2, kStatusView = 3 };

    CAnalysisFrame(CAnalysisController* controller, CInstrument* instrument, int statusMode);
    ~CAnalysisFrame() override;

    int GetPreferredClientHeight() const override;
    int GetPreferredClientWidth() const override;
    void CreateHeader() override;
    CVXFrameInterface* CreateView(int key) override;
    void OnDestroying() override;

private:
    void LeaveWizard();
    // The unit's event log as its Log window shows it; null without a log.
    CVXFrameInterface* CreateLogView();
    // The manifold's schematic with the focus where the operator left it.
    CVXFrameInterface* CreateManualView();

    CAnalysisController* m_controller;
    CInstrument* m_instrument;  // not owned
    int m_statusMode;
    CGasAdsStatusView* m_lastPointView = nullptr;  // owned by the window
    bool m_leftWizard = false;
};
