#pragma once
// COptionsPassword: the small dialog of the option-presentation password. Mode 0 sets
// the password (turning the restricted presentation on); any other mode checks it
// (leaving the restricted presentation), refusing a wrong entry with a warning and
// staying open for another try. Cancel gives a false result.

#include "core/text/Str.h"
#include "platform/PasswordHash.h"
#include "ui/dialogs/MessageFormDlg.h"

class COptionsPassword : public CMessageFormDlg {
public:
    static constexpr unsigned int kSetTemplateId = 1146;
    static constexpr unsigned int kCheckTemplateId = 1147;
    static constexpr int kPasswordControlId = 1021;
    static constexpr int kMaxChars = 32;
    static constexpr unsigned int kWrongPasswordText = 1980;

    COptionsPassword(QWidget* parent, int mode);

    bool GetResult() const { return m_result; }
    bool CheckPassword();
    void OnCancel() override;

    // The hash limits of every dialog from now on (tests pass low ones); the interactive
    // limits by default.
    static void SetHashLimits(const platform::SPasswordHashLimits& limits);

protected:
    bool CanCloseOnOK() override;

private:
    int m_mode;
    bool m_result = false;
    CStr m_entered;
};

// Runs the dialog over the main window and gives its result.
bool RunOptionsPassword(int mode);

// Installs the dialog as the file subsystem's password prompt.
void InstallOptionsPasswordPrompt();
