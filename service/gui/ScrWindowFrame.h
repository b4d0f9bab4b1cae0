#pragma once
// CScrWindowFrame: the script window of a service-test program. Its header chooses between
// three pages, the run (the wizard's state view), the unit's event log and the manual-
// control schematic, which its controller makes; the run's status strip sits at its bottom.

#include <memory>

#include "operation/analysis/gui/WizardFrameBase.h"

class CInstConfigBase;
class CScrWndStatus;
class CServiceTestController;

class CScrWindowFrame : public CWizardFrameBase {
public:
    enum : int { kRunView = 0, kLogView = 1, kManualView = 2 };
    static constexpr unsigned kRunCaption = 2171;
    static constexpr unsigned kLogCaption = 2172;
    static constexpr unsigned kManualCaption = 2173;
    static constexpr int kMinWidth = 800;
    static constexpr int kMinHeight = 565;

    CScrWindowFrame(CServiceTestController* controller, std::shared_ptr<CInstConfigBase> config);
    ~CScrWindowFrame() override;

    int GetPreferredClientHeight() const override { return kMinHeight; }
    int GetPreferredClientWidth() const override { return kMinWidth; }
    void CreateHeader() override;
    // The controller makes the page's view.
    CVXFrameInterface* CreateView(int key) override;
    void OnDestroying() override;

    // The status model of the run; null once the window is going.
    CScrWndStatus* GetStatus() const { return m_status.get(); }
    CServiceTestController* GetServiceController() const { return m_controller; }

private:
    void LeaveWizard();

    CServiceTestController* m_controller;
    std::shared_ptr<CInstConfigBase> m_config;
    std::unique_ptr<CScrWndStatus> m_status;
    bool m_leftWizard = false;
};
