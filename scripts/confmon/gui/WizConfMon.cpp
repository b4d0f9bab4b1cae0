#include "scripts/confmon/gui/WizConfMon.h"

#include "app/mainframe/MainFrameBase.h"
#include "core/text/Str.h"
#include "scripts/confmon/gui/WizConfMonFrame.h"
#include "scripts/confmon/gui/WizConfMonType.h"
#include "scripts/confmon/gui/WizConfMonWizard.h"
#include "ui/dialogs/VXPostErrorDlg.h"

CWizConfMon::CWizConfMon(std::shared_ptr<CInstConfigBase> config, std::shared_ptr<CWizConfMonType> type)
    : CInstrumentControllerBase(config, *type->GetDesc().windowDesc, false), m_config(std::move(config)),
      m_type(std::move(type))
{
    auto wizard = std::make_unique<CWizConfMonWizard>(this, m_type, m_config);
    const bool open = wizard->GetState() != CWizConfMonWizard::kIdle;
    // A job that was running when the program stopped opens its window at once.
    Start(open, std::move(wizard));
}

CWizConfMon::~CWizConfMon() = default;

CWizConfMonWizard* CWizConfMon::GetConfMonWizard() const { return static_cast<CWizConfMonWizard*>(GetWizard()); }

void CWizConfMon::OnUpdateCommand(int id)
{
    if (id != GetCommandId()) return;
    CWizConfMonWizard* wizard = GetConfMonWizard();
    const bool idle = wizard == nullptr || wizard->GetState() == CWizConfMonWizard::kIdle;
    SetCommandEnabled(id, !(idle && !m_type->IsAvailable()));
}

void CWizConfMon::OnUnavailableCommand(int id)
{
    if (m_type->IsInstalled()) {
        CInstrumentControllerBase::OnUnavailableCommand(id);
        return;
    }
    CVXPostErrorDlg dialog(CMainFrameBase::FromMainWindow(), CStr(kNotInstalledId));
    dialog.RunModal();
}

void CWizConfMon::CreateFrame()
{
    CWizConfMonWizard* wizard = GetConfMonWizard();
    if (wizard == nullptr) return;
    // The frame's window owns it.
    new CWizConfMonFrame(this, wizard, m_type->GetPreferredWidth(), m_type->GetPreferredHeight());
    wizard->OnWindowOpened();
}
