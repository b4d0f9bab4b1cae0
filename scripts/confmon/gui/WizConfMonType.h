#pragma once
// CWizConfMonType: one kind of configure-and-monitor job (a calibration, a degas-station
// job). It describes the job's window, makes the operation the wizard runs, decides when
// the job may be opened, started and cancelled, makes the set-up and monitor pages, and
// is told of the script's ends. Its record is stored inside the wizard's; the base stores
// no body. Concrete kinds fill in the abstract operations.

#include <memory>

#include "core/text/Str.h"
#include "scripts/confmon/WizConfMonKindRecord.h"
#include "scripts/confmon/WizConfMonTypeDesc.h"

class CCalibConfirmCancel;
class CInstConfigBase;
class CVXFrameInterface;
class CWizConfMonOp;
class CWizConfMonWizard;
class CWizzardView;
class QWidget;
namespace NInstLog {
class CInstLogBase;
}

class CWizConfMonType : public CWizConfMonKindRecord {
public:
    // The default window: 65 average character widths by 22 lines of the dialog font.
    static constexpr int kWidthChars = 65;
    static constexpr int kHeightLines = 22;
    // The confirmation's title when the kind gives none.
    static constexpr unsigned kConfirmTitleId = 2283;

    CWizConfMonType(std::shared_ptr<CInstConfigBase> config, std::shared_ptr<NInstLog::CInstLogBase> log,
                    const SWizConfMonTypeDesc& desc);
    ~CWizConfMonType() override;

    // ---- The job ---------------------------------------------------------------------------
    virtual std::shared_ptr<CWizConfMonOp> CreateOperation() = 0;
    // Whether the job may be opened now.
    bool IsAvailable() const override = 0;
    // A kind the analyser does not have: its command answers that it is not installed.
    virtual bool IsInstalled() const { return true; }
    // Written to the event log when the user confirms a cancel; empty: no confirmation.
    virtual CStr GetCancelLogText() const = 0;
    virtual CStr GetCancelConfirmTitle() const { return CStr(); }
    virtual CStr GetCancelConfirmText() const { return CStr(); }
    virtual bool HasOperation() const { return true; }
    virtual bool MayStart() { return true; }
    // Marks the configuration busy while the window is open, and clears the mark.
    virtual void Reserve();
    virtual void Release();
    virtual bool MayCancelSetup(CWizConfMonWizard* /*wizard*/, QWidget* /*view*/) { return true; }
    virtual bool IsSetupValid() { return true; }
    virtual void OnSetupCancelled() {}
    // Whether a running job may be stopped now; asks first when the kind has a cancel text.
    virtual bool ConfirmCancel(CWizConfMonWizard* wizard, QWidget* view);
    virtual void OnScriptState3() {}
    virtual void OnScriptState4() {}
    virtual void OnRunEndedOpen() {}
    virtual bool CloseOnRunEnd() { return true; }
    virtual void OnClosed() {}
    // A form view from the set-up template in the host's frame, in its view rectangle.
    virtual CVXFrameInterface* CreateSetupView(CWizzardView* host, CWizConfMonWizard* wizard);
    virtual CVXFrameInterface* CreateRunView(CWizzardView* host, CWizConfMonWizard* wizard) = 0;
    virtual int GetPreferredWidth() const;
    virtual int GetPreferredHeight() const;

    // ---- Button helpers for concrete kinds (nothing without a wizard) --------------------
    void EnableStartButton(bool enable, CWizConfMonWizard* wizard);
    void EnableCancelButton(bool enable, CWizConfMonWizard* wizard);
    void SetStartButtonText(const CStr& text, CWizConfMonWizard* wizard);
    void SetCancelButtonText(const CStr& text, CWizConfMonWizard* wizard);

    const SWizConfMonTypeDesc& GetDesc() const { return m_desc; }
    const std::shared_ptr<CInstConfigBase>& GetConfig() const { return m_config; }
    const std::shared_ptr<NInstLog::CInstLogBase>& GetLog() const { return m_log; }
    CCalibConfirmCancel* GetConfirm() const { return m_confirm.get(); }
    // The running job's confirmation goes (its dialog closes with it).
    void DeleteConfirm();

    // The default size in pixels for a font's average width and line height.
    static int DefaultWidth(int averageCharWidth) { return kWidthChars * averageCharWidth; }
    static int DefaultHeight(int lineHeight) { return kHeightLines * lineHeight; }

private:
    SWizConfMonTypeDesc m_desc;
    std::shared_ptr<CInstConfigBase> m_config;
    std::shared_ptr<NInstLog::CInstLogBase> m_log;
    std::unique_ptr<CCalibConfirmCancel> m_confirm;
};
