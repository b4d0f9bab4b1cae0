#include "instrument/gui/TestPasswordDlg.h"

#include <QLineEdit>
#include <QWidget>

#include <memory>

#include "core/log/LogMessage.h"
#include "core/options/OptionFlags.h"
#include "core/settings/IniFile.h"
#include "core/settings/ProgramSettings.h"
#include "instrument/web/WebLogin.h"
#include "instrument/web/WebSecrets.h"
#include "platform/gui/Wnd.h"
#include "ui/fields/edit/VXTextEditField.h"

namespace {
constexpr std::uint32_t kPrintable = 0x20;
constexpr int kPasswordLength = 32;
constexpr int kUserNameLength = 60;
bool g_firstStartupLogin = true;
}  // namespace

CTestPasswordDlg::CTestPasswordDlg(QWidget* parent, const CStr& caption, const CStr& text)
    : CMessageFormDlg(parent, kServiceTemplateId, false, caption), m_serial(text) {
    m_passwordField = (
        AddField(std::make_unique<CVXTextEditField>(kPasswordField, &m_password, kPasswordLength, kPrintable, 0, 0)));
}

CTestPasswordDlg::CTestPasswordDlg(QWidget* parent, const CStr& serial, const CStr& token, bool /*webForm*/)
    : CMessageFormDlg(parent, kWebTemplateId, false, CStr(kWebCaptionId)),
      m_serial(serial),
      m_token(token) {
    m_userNameField = (
        AddField(std::make_unique<CVXTextEditField>(kUserNameField, &m_userName, kUserNameLength, kPrintable, 0, 0)));
    m_passwordField = (
        AddField(std::make_unique<CVXTextEditField>(kPasswordField, &m_password, kPasswordLength, kPrintable, 0, 0)));
}

CTestPasswordDlg::~CTestPasswordDlg() { m_password = CStr(); }

bool CTestPasswordDlg::InitFields() {
    const bool result = CMessageFormDlg::InitFields();
    // A password leaves no trace on the screen, not even its length.
    if (auto* edit = qobject_cast<QLineEdit*>(GetDlgItem(kPasswordField))) edit->setEchoMode(QLineEdit::NoEcho);
    return result;
}

bool CTestPasswordDlg::CanCloseOnOK() {
    if (!CMessageFormDlg::CanCloseOnOK()) return false;
    if (m_userNameField) {
        if (CWebLogin::Get().Login(m_userName, m_password, m_serial, m_token)) return true;
        CWnd owner(GetWnd());
        CLogMessage().Warning(kRefusedLoginId, &owner);
        return false;
    }
    if (instrument::web::IsServicePassword(m_password, GetProgramSettings())) return true;
    CWnd owner(GetWnd());
    CLogMessage().Warning(kWrongPasswordId, &owner);
    m_password = CStr();
    m_passwordField->Load();
    if (QWidget* edit = GetDlgItem(kPasswordField)) edit->setFocus();
    return false;
}

bool PromptServicePassword(QWidget* parent, const CStr& caption, const CStr& text) {
    if (IsOptionSet(4) || IsOptionSet(5)) return true;
    CTestPasswordDlg dialog(parent, caption, text);
    return dialog.RunModal();
}

bool LoginAtStartup(QWidget* parent, const CStr& serial, const CStr& token) {
    if (!g_firstStartupLogin) return false;
    g_firstStartupLogin = false;
    CIniFile& settings = GetProgramSettings();
    CStr user;
    settings.GetString(CStr(u"private"), CStr(u"WEBLogin"), user, 512);
    const CStr password = instrument::web::ReadWebPassword(settings);
    if (!user.IsEmpty() && !password.IsEmpty()) return CWebLogin::Get().Login(user, password, serial, token);
    CTestPasswordDlg dialog(parent, serial, token, true);
    return dialog.RunModal();
}

void ForgetStartupLogin() { g_firstStartupLogin = true; }
