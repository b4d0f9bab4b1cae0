/*
 * Holds the behaviour a job kind inherits unless it overrides it: marking the configuration busy,
 * asking before a running job is cancelled, building the set-up page and sizing the window. The
 * wizard calls these at its state changes, while a concrete kind calls the button helpers back on
 * the wizard it was given.
 */
#include "scripts/confmon/gui/WizConfMonType.h"

#include "instrument/config/InstConfigBase.h"
#include "logs/eventlog/InstLogInterfaces.h"
#include "operation/gui/frames/InstrumentSystemFrame.h"
#include "scripts/confmon/WizConfMonOp.h"
#include "scripts/confmon/gui/CalibConfirmCancel.h"
#include "scripts/confmon/gui/WizConfMonWizard.h"
#include "ui/frames/DialogFonts.h"
#include "ui/frames/VXFormView.h"
#include "ui/wizard/WizzardView.h"

CWizConfMonType::CWizConfMonType(std::shared_ptr<CInstConfigBase> config, std::shared_ptr<NInstLog::CInstLogBase> log,
                                 const SWizConfMonTypeDesc& desc)
    : m_desc(desc), m_config(std::move(config)), m_log(std::move(log))
{
}

CWizConfMonType::~CWizConfMonType() = default;

void CWizConfMonType::Reserve()
{
    if (m_config) m_config->SetBusy();
}

void CWizConfMonType::Release()
{
    if (m_config) m_config->ClearBusy();
}

bool CWizConfMonType::ConfirmCancel(CWizConfMonWizard* wizard, QWidget* view)
{
    const CStr logText = GetCancelLogText();
    if (logText.IsEmpty()) return true;
    // The confirmation is built at the first cancel request and kept until DeleteConfirm, so later
    // requests reuse its texts and parent view and ignore a new view argument.
    if (!m_confirm) {
        CStr title = GetCancelConfirmTitle();
        if (title.IsEmpty()) title = CStr(kConfirmTitleId);
        m_confirm = std::make_unique<CCalibConfirmCancel>(wizard, m_log, view, logText, GetCancelConfirmText(), title);
    }
    return m_confirm->Ask();
}

void CWizConfMonType::DeleteConfirm() { m_confirm.reset(); }

CVXFrameInterface* CWizConfMonType::CreateSetupView(CWizzardView* host, CWizConfMonWizard* /*wizard*/)
{
    // The page needs the frame's view rectangle, so a missing host or a frame of another class
    // yields no page.
    auto* frame = host != nullptr ? dynamic_cast<CInstrumentSystemFrame*>(host->GetFrame()) : nullptr;
    if (frame == nullptr) return nullptr;
    const SInstrumentFrameRect& r = frame->GetClientViewRect();
    return new CVXFormView(frame, m_desc.setupTemplate, r.left, r.top, r.right, r.bottom);
}

int CWizConfMonType::GetPreferredWidth() const { return DefaultWidth(GetDialogTextMetrics().averageCharWidth); }

int CWizConfMonType::GetPreferredHeight() const
{
    const SDialogTextMetrics& font = GetDialogTextMetrics();
    return DefaultHeight(font.height + font.externalLeading);
}

// Buttons are addressed by number: 0 starts, 3 cancels or closes, matching OnButton0 and OnButton3
// of the wizard.
void CWizConfMonType::EnableStartButton(bool enable, CWizConfMonWizard* wizard)
{
    if (wizard != nullptr) wizard->SetButtonEnabled(0, enable);
}

void CWizConfMonType::EnableCancelButton(bool enable, CWizConfMonWizard* wizard)
{
    if (wizard != nullptr) wizard->SetButtonEnabled(3, enable);
}

void CWizConfMonType::SetStartButtonText(const CStr& text, CWizConfMonWizard* wizard)
{
    if (wizard != nullptr) wizard->SetButtonText(0, text);
}

void CWizConfMonType::SetCancelButtonText(const CStr& text, CWizConfMonWizard* wizard)
{
    if (wizard != nullptr) wizard->SetButtonText(3, text);
}
