#include "logs/gui/OptionsPassword.h"

#include <QApplication>
#include <QWidget>

#include "core/log/LogMessage.h"
#include "core/files/FileSpec.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "logs/view/OptionsPasswordStore.h"
#include "platform/gui/Wnd.h"
#include "storage/subsystem/FileSubsystemServices.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {

constexpr std::uint32_t kPasswordFilter = 0x10020;

platform::SPasswordHashLimits& HashLimits()
{
    static platform::SPasswordHashLimits limits = platform::InteractivePasswordLimits();
    return limits;
}

// The program's settings file as it stands now (the store reads the file every time).
CIniFile& Settings()
{
    static thread_local std::unique_ptr<CIniFile> settings;
    settings = std::make_unique<CIniFile>(GetProgramSettingsFile());
    return *settings;
}

}  // namespace

COptionsPassword::COptionsPassword(QWidget* parent, int mode)
    : CMessageFormDlg(parent, mode == 0 ? kSetTemplateId : kCheckTemplateId), m_mode(mode)
{
    AddField(std::make_unique<CVXTextEditField>(kPasswordControlId, &m_entered, kMaxChars, kPasswordFilter, 0, 0));
    InitFields();
}

void COptionsPassword::SetHashLimits(const platform::SPasswordHashLimits& limits)
{
    HashLimits() = limits;
}

bool COptionsPassword::CanCloseOnOK()
{
    if (!CMessageFormDlg::CanCloseOnOK())
        return false;
    if (m_mode != 0) {
        m_result = CheckPassword();
        return m_result;
    }
    m_result = NOptionsPassword::Store(Settings(), m_entered, HashLimits());
    return true;
}

bool COptionsPassword::CheckPassword()
{
    if (NOptionsPassword::Check(Settings(), m_entered, HashLimits()))
        return true;
    CWnd owner(GetWnd());
    CLogMessage().Warning(kWrongPasswordText, &owner);
    return false;
}

void COptionsPassword::OnCancel()
{
    m_result = false;
    CMessageFormDlg::OnCancel();
}

bool RunOptionsPassword(int mode)
{
    COptionsPassword dialog(QApplication::activeWindow(), mode);
    dialog.RunModal();
    return dialog.GetResult();
}

void InstallOptionsPasswordPrompt()
{
    SetOptionsPasswordPrompt(RunOptionsPassword);
}
