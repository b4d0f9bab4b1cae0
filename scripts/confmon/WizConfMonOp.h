#pragma once
// CWizConfMonOp: the job that a configure-and-monitor wizard runs once its set-up page is
// accepted - for the calibrations and degas-station jobs, one instrument script. The
// wizard hears the job's run states through the small interface below (the operation sits
// below the window side that holds the wizard).

class CWizConfMonOp {
public:
    // The wizard that runs the operation, as the operation sees it.
    class IWizard {
    public:
        // A run state of the job's script (0 over, 3 and 4 the analyser's two ends).
        virtual void OnScriptRunState(signed char state) = 0;

    protected:
        ~IWizard() = default;
    };

    CWizConfMonOp() = default;
    CWizConfMonOp(const CWizConfMonOp&) = delete;
    CWizConfMonOp& operator=(const CWizConfMonOp&) = delete;
    virtual ~CWizConfMonOp();

    virtual bool IsRunning() const = 0;
    virtual void Start() = 0;
    virtual void Attach() = 0;
    virtual void Stop() = 0;
    virtual void Acknowledge(int result) = 0;
    virtual void Detach() = 0;

    // Set by the wizard that makes the operation, cleared when that wizard goes.
    void SetWizard(IWizard* wizard) { m_wizard = wizard; }
    IWizard* GetWizard() const { return m_wizard; }

private:
    IWizard* m_wizard = nullptr;
};
