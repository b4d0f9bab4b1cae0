#pragma once
// The password prompts: the service password before service mode, and the web-service
// login before an analyser start while the web feature is on. Neither password field
// echoes what is typed.

#include "core/text/Str.h"
#include "ui/dialogs/MessageFormDlg.h"

class CVXTextEditField;
class QWidget;

class CTestPasswordDlg : public CMessageFormDlg {
public:
    static constexpr unsigned kServiceTemplateId = 1104;
    static constexpr unsigned kWebTemplateId = 1100;
    static constexpr unsigned kWebCaptionId = 3152;
    static constexpr unsigned kRefusedLoginId = 3153;
    static constexpr unsigned kWrongPasswordId = 1980;
    static constexpr int kUserNameField = 1013;
    static constexpr int kPasswordField = 1014;

    // The service-password form; the text is kept but not used by this form.
    CTestPasswordDlg(QWidget* parent, const CStr& caption, const CStr& text);
    // The web-login form.
    CTestPasswordDlg(QWidget* parent, const CStr& serial, const CStr& token, bool webForm);
    ~CTestPasswordDlg() override;

    bool InitFields() override;

protected:
    bool CanCloseOnOK() override;

private:
    CStr m_serial;
    CStr m_userName;
    CStr m_password;
    CStr m_token;
    CVXTextEditField* m_userNameField = nullptr;
    CVXTextEditField* m_passwordField = nullptr;
};

// True at once with option flag 4 or 5; otherwise whether the service-password form
// closed with OK.
bool PromptServicePassword(QWidget* parent, const CStr& caption, const CStr& text);

// The web login at an analyser start: only the first call in a process does anything.
// A stored login is tried without a form; otherwise the web-login form asks.
bool LoginAtStartup(QWidget* parent, const CStr& serial, const CStr& token);
// The next LoginAtStartup counts as the first of the process again (a test that starts
// the program's analysers anew).
void ForgetStartupLogin();
