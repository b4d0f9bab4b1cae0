#pragma once
// CWizConfMonWizard: the four states of a configure-and-monitor job - 0 idle (window
// closed), 1 set-up, 2 running, 3 ended - with its buttons 0 (start) and 3 (cancel, or
// close once ended). Its record (version 1, the state as 4 bytes, the job kind's record)
// is a block of the unit's data file, saved when the wizard activates, starts a run and
// deactivates, so that a job whose script still runs on the analyser when the program
// starts again is taken up in state 2. Every started or resumed run is counted in the
// run-once scope until it is deactivated. The wizard's state lives in its record
// (CWizConfMonRecord).

#include <cstdint>
#include <memory>

#include "scripts/confmon/WizConfMonOp.h"
#include "scripts/confmon/WizConfMonRecord.h"
#include "ui/wizard/WizzardHandler.h"

class CInstConfigBase;
class CWizConfMon;
class CWizConfMonType;

class CWizConfMonWizard : public CWizzardHandler, public CWizConfMonOp::IWizard {
public:
    enum : int { kIdle = 0, kSetup = 1, kRunning = 2, kEnded = 3 };
    static constexpr unsigned kStartTextId = 2030;
    static constexpr unsigned kCancelTextId = 34650;
    static constexpr unsigned kCloseTextId = 2032;

    // Reads the stored record; a stored running state whose script still runs is resumed.
    CWizConfMonWizard(CWizConfMon* controller, std::shared_ptr<CWizConfMonType> type,
                      std::shared_ptr<CInstConfigBase> config);
    ~CWizConfMonWizard() override;

    // ---- Wizard states ----------------------------------------------------------------------
    void OnButton0() override;
    void OnButton3() override;
    void Activate() override;
    void Deactivate() override;
    // The set-up page in state 1, the monitor page in 2 and 3 (nothing otherwise).
    CVXFrameInterface* CreateView(CWizzardView* host) override;

    // ---- CWizConfMonOp::IWizard --------------------------------------------------------------
    void OnScriptRunState(signed char state) override;

    // Opening the window (the controller's CreateFrame): a fresh job activates, a resumed
    // one is shown, saved and attached.
    void OnWindowOpened();

    int GetState() const { return m_record->GetState(); }
    bool IsResumed() const { return m_resumed; }
    CWizConfMonType& GetType() const { return *m_type; }
    CWizConfMonOp* GetOperation() const { return m_op.get(); }
    CWizConfMon* GetController() const { return m_controller; }
    CWizConfMonRecord& GetRecord() { return *m_record; }
    std::size_t GetRecordSize() const { return m_record->GetStoredSize(); }

private:
    // Saves the record to the unit's data file while it is open there.
    void SaveRecord();
    QWidget* WizardWindow() const;

    CWizConfMon* m_controller;
    std::shared_ptr<CInstConfigBase> m_config;
    std::shared_ptr<CWizConfMonType> m_type;
    std::shared_ptr<CWizConfMonOp> m_op;
    bool m_resumed = false;
    std::unique_ptr<CWizConfMonRecord> m_record;
};
