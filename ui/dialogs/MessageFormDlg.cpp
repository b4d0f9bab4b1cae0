/*
 * Adds a status bar below the template's controls while the fields are initialised, then picks the
 * field that starts with the focus. OK is held disabled while an error is active and comes back
 * when the last one clears, except in a read-only dialog.
 */
#include "ui/dialogs/MessageFormDlg.h"

#include <QDialog>
#include <QPointer>
#include <QStatusBar>

#include "core/gui/QtText.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "ui/fields/VXField.h"
#include "ui/views/MainFrameHooks.h"

CMessageFormDlg::CMessageFormDlg(QWidget* parent, unsigned int templateId, bool readOnly, const CStr& captionArgument,
                                 bool showAtInit)
    : CVXFormDialog(parent, templateId, captionArgument), m_readOnly(readOnly), m_showAtInit(showAtInit) {}

CMessageFormDlg::CMessageFormDlg(QWidget* parent, const res::DialogTemplate& dialogTemplate, bool readOnly,
                                 const CStr& captionArgument, bool showAtInit)
    : CVXFormDialog(parent, dialogTemplate, captionArgument), m_readOnly(readOnly), m_showAtInit(showAtInit) {}

bool CMessageFormDlg::InitFields() {
    QWidget* window = GetWnd();
    // A repeated call on the same window must not add a second bar or grow it again. The parent is
    // compared because a bar of an earlier window, deleted later, may still exist.
    if (window && !(m_statusBar && m_statusBar->parentWidget() == window)) {
        const QRect client = window->rect();
        const int height = GetStatusBarSize().height();
        m_statusBar = new QStatusBar(window);
        m_statusBar->setSizeGripEnabled(false);
        // With a client height of 200 and a bar of 20, bottom() is 199, so the bar starts at 200
        // and the window becomes 220 high.
        m_statusBar->setGeometry(0, client.bottom() + 1, client.width(), height);
        m_statusBar->show();
        window->resize(client.width(), client.height() + height);
        // Replaces the template's visible style, which CreateWindow stored before this call;
        // CreateModeless reads it afterwards.
        m_visibleAfterInit = m_showAtInit;
    }
    CVXBaseView::InitFields();
    if (m_readOnly) {
        if (CVXField* ok = GetOkButtonField()) ok->Disable();
    }
    if (!m_currentField) {
        const auto* instance = platform::DialogTemplateInstance::FromHost(window);
        QWidget* first = instance ? instance->GetNextTabItem(nullptr) : nullptr;
        CVXField* field = FieldOfWindow(first, false);
        if (!field && !m_fields.empty() && m_fields.front().field && m_fields.front().field->GetWindow() == first)
            field = m_fields.front().field.get();
        if (!field) return true;  // the dialog places the focus
        m_currentField = field;
    }
    // False keeps CreateWindow from moving the focus to the first tab item.
    FocusCurrentField();
    return false;
}

QStatusBar* CMessageFormDlg::GetStatusBar() const { return GetWnd() ? m_statusBar.data() : nullptr; }

void CMessageFormDlg::ShowMessage(const CStr& text) {
    if (m_statusBar && GetWnd()) m_statusBar->showMessage(ToQString(text));
}

CStr CMessageFormDlg::GetStatusText() const {
    return m_statusBar && GetWnd() ? FromQString(m_statusBar->currentMessage()) : CStr();
}

void CMessageFormDlg::OnFieldErrorCleared(CVXField*) {
    if (HasActiveError() || m_readOnly) return;
    if (CVXField* ok = GetOkButtonField()) ok->Enable(true);
    ShowMessage(CStr());
}

// OnOK asks this after committing the current field, so an error raised by that commit still keeps
// the dialog open.
bool CMessageFormDlg::CanCloseOnOK() {
    if (!HasActiveError()) return true;
    if (CVXField* ok = GetOkButtonField()) ok->Disable();
    return false;
}
