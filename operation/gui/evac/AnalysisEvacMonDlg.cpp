/*
 * Asks one yes/no question and hands the answer to the notify object instead of closing by itself.
 * While such an object is set, both close hooks return false after reporting, so the dialog stays
 * up until End is called. End raises a flag that lets the following cancel pass without a second
 * report.
 */
#include "operation/gui/evac/AnalysisEvacMonDlg.h"

#include <QAbstractButton>
#include <QWidget>

#include "core/gui/QtText.h"
#include "operation/gui/evac/AnalysisEvacNotify.h"
#include "platform/gui/WindowText.h"
#include "ui/dialogs/CancelDefaultButton.h"

CAnalysisEvacMonDlg::CAnalysisEvacMonDlg(QWidget* parent, const CStr& caption, const CStr& text, int type,
                                         CAnalysisEvacNotify* notify)
    : CVXFormDialog(parent, kTemplateId), m_text(text), m_type(type), m_notify(notify)
{
    SetTitle(caption);
}

void CAnalysisEvacMonDlg::End()
{
    // Set before OnCancel: with the flag still clear, CanCancel would report a refusal instead of
    // letting the dialog close.
    m_ending = true;
    OnCancel();
}

bool CAnalysisEvacMonDlg::OnInitDialog()
{
    const bool result = CVXFormDialog::OnInitDialog();
    if (QWidget* item = GetDlgItem(kTextId)) platform::SetWindowText(item, ToQString(m_text));
    if (QWidget* yes = GetDlgItem(IDOK)) platform::SetWindowText(yes, ToQString(CStr(kYesTextId)));
    if (QWidget* no = GetDlgItem(IDCANCEL)) platform::SetWindowText(no, ToQString(CStr(kNoTextId)));
    // Yes to the cancel question ends the evacuation: Enter keeps it going.
    if (m_type == kCancelType) {
        SetCancelAsDefault(*this);
        return false;
    }
    return result;
}

bool CAnalysisEvacMonDlg::CanCloseOnOK()
{
    if (m_notify == nullptr) return true;
    // Disabled before the report, so that a second click cannot confirm the same command twice.
    for (int id : {IDOK, IDCANCEL})
        if (QWidget* button = GetDlgItem(id)) button->setEnabled(false);
    // The wizard ends the dialog.
    m_notify->OnConfirm(true, m_type);
    return false;
}

bool CAnalysisEvacMonDlg::CanCancel()
{
    if (m_ending || m_notify == nullptr) return true;
    m_notify->OnConfirm(false, m_type);
    // The wizard has ended the dialog already.
    return false;
}
