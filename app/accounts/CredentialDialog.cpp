/*
 * Asks for a password in a modal dialog built from a resource template and hands the input over in
 * fixed buffers. Ask makes a new window for each attempt, runs it and calls TakeCredentials only
 * when it was accepted. The window looks its controls up by id in the constructor and keeps a null
 * pointer for a field it cannot find, so later uses test for null.
 */
#include "app/accounts/CredentialDialog.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "app/accounts/AccountMessageIds.h"
#include "core/gui/QtText.h"
#include "core/text/Str.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "resources/ResourceModule.h"

namespace {

void Wipe(QByteArray& bytes)
{
    // explicit_bzero is used because the bytes are not read again, and a plain memset could be
    // optimised away.
    if (!bytes.isEmpty())
        explicit_bzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

void Wipe(QString& text)
{
    text.fill(QChar(u'\0'));
    text.clear();
}

}  // namespace

CCredentialDialogWindow::CCredentialDialogWindow(QWidget* parent, const CStr& caption, const CStr& message,
                                                 const CStr& shownName, int previousError)
    : QDialog(parent)
{
    if (const res::DialogTemplate* dialogTemplate = res::FindDialog(kCredentialDialog))
        m_instance = platform::BuildDialogTemplate(*dialogTemplate, this);
    if (!caption.IsEmpty())
        setWindowTitle(ToQString(caption));
    if (!m_instance)
        return;
    if (auto* label = qobject_cast<QLabel*>(m_instance->GetDlgItem(kMessageId)))
        label->setText(ToQString(message));
    m_name = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kNameId));
    m_password = qobject_cast<QLineEdit*>(m_instance->GetDlgItem(kPasswordId));
    m_reason = qobject_cast<QLabel*>(m_instance->GetDlgItem(kReasonId));
    if (m_name)
        m_name->setText(ToQString(shownName));
    if (m_reason) {
        // An earlier error of 2 shows text 3720 and 1 shows 3719; any other value, such as 0 on
        // the first attempt, empties the label.
        const unsigned int reasonId = previousError == kPromptAccountLocked   ? kMsgAccountLockedShort
                                      : previousError == kPromptWrongPassword ? kMsgWrongPassword
                                                                              : 0;
        m_reason->setText(reasonId ? ToQString(CStr(reasonId)) : QString());
    }
    if (m_password)
        m_password->setFocus();
    if (auto* ok = qobject_cast<QPushButton*>(m_instance->GetDlgItem(1)))
        connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    if (auto* cancel = qobject_cast<QPushButton*>(m_instance->GetDlgItem(2)))
        connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

CCredentialDialogWindow::~CCredentialDialogWindow()
{
    if (m_password)
        m_password->clear();
}

void CCredentialDialogWindow::TakeCredentials(CAccountNameBuffer& name, CSecretBuffer<kPasswordSize>& password)
{
    // Wiping first means a missing field yields an empty buffer, not the caller's old content.
    name.Wipe();
    password.Wipe();
    if (m_name) {
        const QByteArray text = m_name->text().toUtf8();
        name.Assign(text.constData(), static_cast<std::size_t>(text.size()));
    }
    if (m_password) {
        QString typed = m_password->text();
        QByteArray bytes = typed.toUtf8();
        // Assign refuses text that does not fit and leaves the buffer empty: 255 bytes of UTF-8
        // pass, 256 do not.
        password.Assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        Wipe(bytes);
        Wipe(typed);
        m_password->clear();
    }
}

bool CCredentialDialog::Ask(const CStr& caption, const CStr& message, const CStr& shownName, int previousError,
                            CAccountNameBuffer& name, CSecretBuffer<kPasswordSize>& password)
{
    CCredentialDialogWindow dialog(m_parent, caption, message, shownName, previousError);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // On cancel the caller's buffers keep what they held.
    if (accepted)
        dialog.TakeCredentials(name, password);
    return accepted;
}
