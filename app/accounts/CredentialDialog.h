#pragma once
// The program's credential dialog (template 3718): the message, the user name shown and
// fixed, the password typed, and the reason the previous attempt failed. The password
// goes straight from the field into the caller's buffer; the field and the text copies
// Qt hands out are wiped at once.

#include <QDialog>
#include <memory>

#include "app/accounts/CredentialPrompt.h"

class QLabel;
class QLineEdit;

namespace platform {
class DialogTemplateInstance;
}

class CCredentialDialogWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMessageId = 10101;
    static constexpr int kNameId = 10102;
    static constexpr int kPasswordId = 10103;
    static constexpr int kReasonId = 10104;

    CCredentialDialogWindow(QWidget* parent, const CStr& caption, const CStr& message, const CStr& shownName,
                            int previousError);
    ~CCredentialDialogWindow() override;

    // Moves what was typed into the buffers and wipes the field.
    void TakeCredentials(CAccountNameBuffer& name, CSecretBuffer<kPasswordSize>& password);

    QLineEdit* NameField() const { return m_name; }
    QLineEdit* PasswordField() const { return m_password; }
    QLabel* ReasonLabel() const { return m_reason; }

private:
    std::unique_ptr<platform::DialogTemplateInstance> m_instance;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_password = nullptr;
    QLabel* m_reason = nullptr;
};

// The prompt through that dialog, modal over the parent.
class CCredentialDialog : public ICredentialPrompt {
public:
    explicit CCredentialDialog(QWidget* parent = nullptr) : m_parent(parent) {}
    bool Ask(const CStr& caption, const CStr& message, const CStr& shownName, int previousError,
             CAccountNameBuffer& name, CSecretBuffer<kPasswordSize>& password) override;

private:
    QWidget* m_parent;
};
