#include "ui/dialogs/VXPostErrorDlg.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "core/gui/QtText.h"
#include "platform/gui/ProgramCaption.h"
#include "platform/gui/WindowText.h"
#include "ui/fields/edit/VXTextEditField.h"

CVXPostErrorDlg::CVXPostErrorDlg(QWidget* parent, const CStr& text, bool largeTemplate, bool showCancel,
                                 const CStr& okText, const CStr& cancelText)
    : CVXFormDialog(parent, largeTemplate ? kLargeTemplateId : kCompactTemplateId),
      m_text(text),
      m_okText(okText),
      m_cancelText(cancelText),
      m_showCancel(showCancel) {
    SetTitle(FromQString(platform::ProgramCaption()));
    // Any text may be shown, quotes and line breaks included: no character filter, no limit,
    // so a message never shows as an error that would disable OK.
    m_textField = AddField(std::make_unique<CVXTextEditField>(kTextId, &m_text, 0, 0u, 0, 0));
}

void CVXPostErrorDlg::SetButtonTexts(const CStr& okText, const CStr& cancelText) {
    m_okText = okText;
    m_cancelText = cancelText;
}

bool CVXPostErrorDlg::OnInitDialog() {
    const bool result = CVXFormDialog::OnInitDialog();
    QWidget* ok = GetDlgItem(IDOK);
    QWidget* cancel = GetDlgItem(IDCANCEL);
    if (ok && !m_okText.IsEmpty()) platform::SetWindowText(ok, ToQString(m_okText));
    if (cancel && !m_cancelText.IsEmpty()) platform::SetWindowText(cancel, ToQString(m_cancelText));
    if (!m_showCancel && ok && cancel) {
        // One button, in the middle of the two places.
        ok->move((ok->x() + cancel->x()) / 2, ok->y());
        ShowField(IDCANCEL, false);
    }
    if (m_cancelDefault && m_showCancel && cancel) {
        if (auto* button = qobject_cast<QPushButton*>(ok)) button->setDefault(false);
        if (auto* button = qobject_cast<QPushButton*>(cancel)) button->setDefault(true);
        cancel->setFocus();
        return false;  // the focus is set: the dialog does not move it to its first control
    }
    return result;
}
