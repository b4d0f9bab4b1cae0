#pragma once
// CAnalysisEvacWizzard: evacuates one analysis port of the analyser on its own. States:
// 0 idle (window closed), 1 set-up page shown (a free port is taken and marked in use),
// 2 running (message 7 sent; the analyser's messages for the port are shown, the operator
// may suspend or resume (button 0), send the continue command (button 1) or cancel
// (button 3), each after a confirmation). The analyser's report of the port's end (state
// 2 or 3) is acknowledged with message 14 and closes the window. The wizard keeps its
// record in the unit's data file after every change, so that a running evacuation is taken
// up again at the next start while the analyser still reports its port active; every
// running evacuation is counted in the run-once scope.

#include <cstdint>
#include <memory>

#include <QPointer>

#include "instrument/channels/CommOperationNotify.h"
#include "operation/gui/evac/AnalysisEvacNotify.h"
#include "ui/wizard/WizzardHandler.h"

class CAnalysisEvacRecord;
class CInstConfig4810;
class CInstrument;
class CInstrumentControllerBase;
class CVXFormView;
class QWidget;
namespace NInstLog {
class CInstLogBase;
}

class CAnalysisEvacWizzard : public CWizzardHandler, public CCommOperationNotify, public CAnalysisEvacNotify {
public:
    enum : std::uint16_t { kIdle = 0, kSetup = 1, kRunning = 2 };
    // Confirmation types.
    enum : int { kConfirmCancel = 0, kConfirmSuspend = 1, kConfirmResume = 2, kConfirmContinue = 3 };
    static constexpr unsigned kRunningPageId = 30084;
    static constexpr int kRunningPortItem = 100;
    static constexpr int kRunningMessageItem = 101;

    // Opens the record in the unit's data file and takes a stored running evacuation up
    // when the analyser still reports its port active; otherwise the wizard is idle.
    CAnalysisEvacWizzard(CInstrumentControllerBase* controller, CInstrument* instrument,
                         std::shared_ptr<NInstLog::CInstLogBase> instrumentLog, std::uint8_t portSlot);
    ~CAnalysisEvacWizzard() override;

    // ---- Wizard ------------------------------------------------------------------------------
    void OnButton1() override;
    void OnButton0() override;
    void OnButton3() override;
    // Idle to set-up: takes the first free port below the port count.
    void Activate() override;
    // Back to idle: releases the port, logs the end of a running evacuation, closes the window.
    void Deactivate() override;
    // The set-up page in state 1, the running page in state 2, nothing otherwise.
    CVXFrameInterface* CreateView(CWizzardView* wizardView) override;

    // ---- Operation channel ---------------------------------------------------------------------
    void OnPortState(int port, std::int8_t code, std::uint8_t suspended) override;
    // The analyser's message for a port.
    void OnPortStatusText(int port, const CStr& text) override;

    // ---- CAnalysisEvacNotify --------------------------------------------------------------------
    void OnConfirm(bool confirmed, int type) override;

    // Ends an open confirmation, then asks the question modally.
    void ShowMonitor(QWidget* parent, const CStr& caption, const CStr& text, int type);
    void UpdateRunningPage(bool suspended);
    // The window's title names the port: "%s - %d" with the unit's evacuation title and the
    // port's number (nothing without a port).
    void ShowTitle();

    std::uint16_t GetEvacState() const;
    std::uint8_t GetEvacPort() const;
    std::uint8_t GetPortSlot() const { return m_portSlot; }
    bool IsSuspended() const { return m_suspended != 0; }
    bool IsCancelRequested() const { return m_cancelRequested != 0; }
    const CStr& GetPortMessage() const { return m_portMessage; }
    CAnalysisEvacRecord& GetRecord() const { return *m_record; }
    CInstConfig4810& GetConfig() const { return *m_config; }
    CInstrumentControllerBase* GetController() const { return m_controller; }
    CAnalysisEvacMonDlg* GetMonitorDialog() const { return monitorDialog; }
    // The running page while it is shown.
    CVXFormView* GetRunningPage() const;
    int GetPortCount() const;

private:
    // Writes the record to the unit's data file while it could be saved there at construction.
    void SaveRecord();
    // Button 3's text for the state: Close, or Cancel Evacuation... during a run.
    void UpdateCloseButton();
    void EndMonitor();
    void LogMessage(const CStr& text);
    CStr PortText(unsigned id) const;
    QWidget* WizardWindow() const;
    CVXFormView* CreateRunningPage(CWizzardView* wizardView);
    void ShowPortMessage();

    std::uint8_t m_portSlot;
    CStr m_portMessage;
    std::uint8_t m_suspended = 0;
    std::uint8_t m_cancelRequested = 0;
    QPointer<CVXFormView> m_runningPage;
    CInstrument* m_instrument;
    std::shared_ptr<NInstLog::CInstLogBase> m_instrumentLog;
    CInstrumentControllerBase* m_controller;
    std::shared_ptr<CInstConfig4810> m_config;
    std::unique_ptr<CAnalysisEvacRecord> m_record;
    // Cleared when the record could not be saved at construction: nothing is saved then.
    bool m_recordUsable = false;
};
