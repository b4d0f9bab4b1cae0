#include "ui/dialogs/VXFormDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPointer>
#include <QStyle>
#include <QResizeEvent>
#include <algorithm>

#include "core/gui/QtText.h"
#include "core/log/LogMessage.h"
#include "core/text/Format.h"
#include "platform/gui/DialogTemplateBuilder.h"
#include "platform/gui/DialogTemplateInstance.h"
#include "platform/gui/MessageOwner.h"
#include "resources/ResourceModule.h"
#include "resources/StyleFlags.h"
#include "ui/dialogs/FormButtonField.h"

// The dialog window: routes the dialog's own ways of closing (Esc, the close box, Enter
// without a default button) to the form dialog's OK and Cancel.
class FormDialogWindow : public QDialog {
public:
    FormDialogWindow(CVXFormDialog* dialog, QWidget* parent) : QDialog(parent), m_dialog(dialog) {}
    // Deleted by its parent (a frame that closes) while its dialog still knew it: the dialog
    // lets go of the window, and a modeless one, which lives as long as its window, goes too.
    ~FormDialogWindow() override {
        if (m_dialog) m_dialog->OnWindowDeleted();
    }

    void Forget() { m_dialog = nullptr; }
    CVXFormDialog* Dialog() const { return m_dialog; }
    void EndModal(int result) { QDialog::done(result); }

    void accept() override {
        if (m_dialog) m_dialog->OnOK();
    }
    void reject() override {
        if (m_dialog) m_dialog->OnCancel();
    }
    void done(int result) override {
        if (!m_dialog) return QDialog::done(result);
        if (result == CVXFormDialog::IDOK || result == QDialog::Accepted)
            m_dialog->OnOK();
        else
            m_dialog->OnCancel();
    }

protected:
    // The close box is Cancel; the window stays while Cancel is refused. (Ending the modal
    // loop from inside QDialog's own close handling would leave the loop running.)
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (m_dialog)
            m_dialog->OnCancel();
        else
            event->accept();
    }
    void keyPressEvent(QKeyEvent* event) override {
        QDialog::keyPressEvent(event);
        // Enter where no default push button takes it is the dialog's OK, as on Windows.
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !event->isAccepted() && m_dialog && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            event->accept();
            m_dialog->OnOK();
        }
    }
    void resizeEvent(QResizeEvent* event) override {
        QDialog::resizeEvent(event);
        if (m_dialog) m_dialog->OnSize(event->size());
    }
    void changeEvent(QEvent* event) override {
        QDialog::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && m_dialog) m_dialog->OnActivateHook(isActiveWindow());
    }

private:
    CVXFormDialog* m_dialog;
};

CVXFormDialog::CVXFormDialog(QWidget* parent, unsigned int templateId, const CStr& captionArgument)
    : CVXBaseView(static_cast<int>(templateId)),
      m_parent(parent),
      m_captionArgument(captionArgument),
      m_dialogTemplateId(templateId) {}

CVXFormDialog::CVXFormDialog(QWidget* parent, const res::DialogTemplate& dialogTemplate, const CStr& captionArgument)
    : CVXFormDialog(parent, dialogTemplate.id, captionArgument) {
    m_ownTemplate = &dialogTemplate;
}

CVXFormDialog::~CVXFormDialog() {
    // Deleted while its window lives: the window goes without the dialog deleting itself
    // again, and the observers forget the dialog.
    m_modeless = false;
    if (m_window) DestroyWindowNow(true);
}

// ---- Window --------------------------------------------------------------------------

QWidget* CVXFormDialog::GetWnd() const { return m_window.data(); }

QDialog* CVXFormDialog::GetDialog() const { return m_window.data(); }

const res::DialogTemplate* CVXFormDialog::FindTemplate(unsigned int templateId) const {
    if (m_ownTemplate && m_ownTemplate->id == templateId) return m_ownTemplate;
    return res::FindDialog(templateId);
}

bool CVXFormDialog::CreateWindow(QWidget* parent, unsigned int templateId, bool modal) {
    if (m_window) return false;
    const res::DialogTemplate* dialogTemplate = FindTemplate(templateId);
    if (!dialogTemplate) return false;
    // A dialog its caller gave no owner opens over the window the user acted in, never as
    // a window of its own that the window manager may put behind the main window.
    auto* window = new FormDialogWindow(this, platform::MessageOwnerOr(parent));
    auto instance = platform::BuildDialogTemplate(*dialogTemplate, window);
    if (!instance) {
        delete window;
        return false;
    }
    window->setModal(modal);
    m_window = window;
    m_instance = std::move(instance);
    m_visibleAfterInit = (dialogTemplate->style.value & res::style::WS_VISIBLE) != 0;
    // A dialog run again after Cancel commits again.
    SetFieldsNotify(true);
    if (m_minTrackSize.width() > 0) window->setMinimumWidth(m_minTrackSize.width());
    if (m_minTrackSize.height() > 0) window->setMinimumHeight(m_minTrackSize.height());
    if (OnInitDialog() && m_instance) {
        if (QWidget* first = m_instance->GetNextTabItem(nullptr)) first->setFocus();
    }
    return m_window != nullptr;
}

namespace {

// Where the user was when a modal form opened: the field with the focus and its document
// window, given back when the form ends (whatever existing window came forward meanwhile).
// A window that the form's command opened meanwhile (a report it generated) keeps the front
// instead: the user goes on there.
class CFocusReturn {
public:
    CFocusReturn() : m_field(QApplication::focusWidget()) {
        for (QWidget* w = m_field; w != nullptr && m_window == nullptr; w = w->parentWidget())
            m_window = qobject_cast<QMdiSubWindow*>(w);
        if (m_window != nullptr && m_window->mdiArea() != nullptr)
            for (QMdiSubWindow* window : m_window->mdiArea()->subWindowList()) m_existing.emplace_back(window);
    }
    void Restore() const {
        if (m_window != nullptr && m_window->mdiArea() != nullptr) {
            QMdiSubWindow* active = m_window->mdiArea()->activeSubWindow();
            if (active != nullptr && active->isVisible() &&
                std::find(m_existing.begin(), m_existing.end(), QPointer<QMdiSubWindow>(active)) == m_existing.end())
                return;
        }
        if (m_window != nullptr && m_window->mdiArea() != nullptr && m_window->isVisible())
            m_window->mdiArea()->setActiveSubWindow(m_window);
        if (m_field == nullptr || !m_field->isVisible() || !m_field->isEnabled()) return;
        if (QWidget* top = m_field->window(); top != nullptr && top->isVisible()) QApplication::setActiveWindow(top);
        m_field->setFocus(Qt::ActiveWindowFocusReason);
    }

private:
    QPointer<QWidget> m_field;
    QPointer<QMdiSubWindow> m_window;
    std::vector<QPointer<QMdiSubWindow>> m_existing;
};

}  // namespace

bool CVXFormDialog::RunModal() {
    int result = -1;
    const CFocusReturn focus;
    if (CreateWindow(m_parent, m_dialogTemplateId, true)) {
        result = m_window->exec();
        if (m_window) DestroyWindowNow(false);
        focus.Restore();
    }
    if (result == -1 || result == IDABORT) {
        CLogMessage().Warning(CStr(LoadFormat(1403) % m_dialogTemplateId));
    }
    const bool ok = result == IDOK;
    m_cancelled = !ok;
    return ok;
}

bool CVXFormDialog::CreateModeless(QWidget* parent) { return CreateModeless(parent, m_dialogTemplateId); }

bool CVXFormDialog::CreateModeless(QWidget* parent, unsigned int templateId) {
    m_modeless = true;
    if (!CreateWindow(parent, templateId, false)) return false;
    if (m_visibleAfterInit) m_window->show();
    return true;
}

bool CVXFormDialog::DestroyWindow() {
    if (!m_window) return false;
    DestroyWindowNow(true);
    return true;
}

void CVXFormDialog::DestroyWindowNow(bool deferWidgetDelete) {
    FormDialogWindow* window = m_window.data();
    if (!window) return;
    ReleaseWindow();
    window->hide();
    // The window may be deleting itself from one of its own handlers (a button's click).
    if (deferWidgetDelete)
        window->deleteLater();
    else
        delete window;
    PostNcDestroy();
}

void CVXFormDialog::ReleaseWindow() {
    FormDialogWindow* window = m_window.data();
    OnDestroyHook();
    UnsubclassFields();
    m_currentField = nullptr;
    ForgetFieldWindows();
    window->Forget();
    m_window = nullptr;
    m_instance.reset();
}

void CVXFormDialog::OnWindowDeleted() {
    if (!m_window) return;
    ReleaseWindow();
    PostNcDestroy();
}

void CVXFormDialog::PostNcDestroy() {
    const std::vector<IObserver*> observers = m_observers;
    for (IObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->OnDialogDestroyed();
    if (m_modeless) delete this;
}

void CVXFormDialog::EndDialog(int result) {
    if (!m_window) return;
    if (!m_modeless) {
        m_window->EndModal(result);
        return;
    }
    // A modeless dialog goes once the event that closed it is handled.
    m_window->hide();
    // Through the window, which forgets the dialog when something else destroys it first.
    FormDialogWindow* window = m_window.data();
    QMetaObject::invokeMethod(
        window,
        [window] {
            if (CVXFormDialog* dialog = window->Dialog()) dialog->DestroyWindow();
        },
        Qt::QueuedConnection);
}

void CVXFormDialog::AddObserver(IObserver* observer) {
    if (observer) m_observers.push_back(observer);
}

void CVXFormDialog::RemoveObserver(IObserver* observer) {
    m_observers.erase(std::remove(m_observers.begin(), m_observers.end(), observer), m_observers.end());
}

void CVXFormDialog::SetMinTrackSize(const QSize& size) {
    m_minTrackSize = size;
    if (m_window) {
        if (size.width() > 0) m_window->setMinimumWidth(size.width());
        if (size.height() > 0) m_window->setMinimumHeight(size.height());
    }
}

CVXField* CVXFormDialog::GetOkButtonField() const { return m_okField; }

CVXField* CVXFormDialog::GetCancelButtonField() const { return m_cancelField; }

// ---- Initialisation ----------------------------------------------------------------------

bool CVXFormDialog::OnInitDialog() {
    if (!m_title.IsEmpty()) SetTitle(m_title);
    m_cancelled = true;
    if (!m_okField) {
        const int okId = GetDlgItem(kOkButtonId) ? kOkButtonId : GetDlgItem(IDOK) ? IDOK : 0;
        if (okId != 0) {
            auto* field = new CFormButtonField(okId, CFormButtonField::Role::Ok);
            if (AddField(field)) {
                m_okField = field;
                field->AddClickHandler(this, &CVXFormDialog::OnOkClicked, okId, okId);
            } else {
                delete field;  // a field of the derived dialog holds the id already
            }
        }
    }
    if (!m_cancelField && GetDlgItem(IDCANCEL)) {
        auto* field = new CFormButtonField(IDCANCEL, CFormButtonField::Role::Cancel);
        if (AddField(field)) {
            m_cancelField = field;
            field->AddClickHandler(this, &CVXFormDialog::OnCancelClicked, IDCANCEL, IDCANCEL);
        } else {
            delete field;
        }
    }
    const bool result = InitFields();
    if (!m_captionArgument.IsEmpty()) {
        CStr caption(MakeFormat(GetWindowText()) % m_captionArgument.ToWide());
        if (caption.IsEmpty()) caption = m_captionArgument;
        SetTitle(caption);
    }
    WidenToTitle();
    return result;
}

void CVXFormDialog::WidenToTitle() {
    QWidget* window = m_window;
    if (!window || !window->isWindow()) return;
    const QString title = window->windowTitle();
    if (title.isEmpty()) return;
    // Beside its text a title bar holds the window's icon and its buttons, each about a bar
    // high, and margins; window managers draw the text in a bold face.
    QFont font = QApplication::font();
    font.setBold(true);
    const int bar = std::max(window->style()->pixelMetric(QStyle::PM_TitleBarHeight), QFontMetrics(font).height() + 8);
    const int needed = QFontMetrics(font).horizontalAdvance(title) + 3 * bar + 16;
    const int width = window->width();
    if (needed <= width) return;
    // The controls keep their places relative to the middle of the wider window.
    const int shift = (needed - width) / 2;
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) child->move(child->x() + shift, child->y());
    window->resize(needed, window->height());
}

// ---- OK and Cancel -------------------------------------------------------------------

int CVXFormDialog::OnOkClicked(zEvent*) {
    OnOK();
    return 1;
}

int CVXFormDialog::OnCancelClicked(zEvent*) {
    OnCancel();
    return 1;
}

void CVXFormDialog::OnOK() {
    if (!m_window) return;
    // Refused: the field's message tells the user why the dialog stays open.
    if (RefuseForFieldError(false)) return;
    if (m_currentField && m_currentField->IsModified()) m_currentField->Commit();
    if (!CanCloseOnOK()) return;
    m_cancelled = false;
    EndDialog(IDOK);
}

void CVXFormDialog::OnCancel() {
    if (!m_window) return;
    if (!CanCancel()) return;
    m_cancelled = true;
    SetFieldsNotify(false);
    EndDialog(IDCANCEL);
}

bool CVXFormDialog::CanCloseOnOK() { return true; }

bool CVXFormDialog::CanCancel() { return true; }

void CVXFormDialog::OnActivateHook(bool) {}

void CVXFormDialog::OnDestroyHook() {}

void CVXFormDialog::OnSize(const QSize&) {}

// ---- Errors --------------------------------------------------------------------------

void CVXFormDialog::SetOkEnabled(bool enable) {
    if (m_okField) m_okField->Enable(enable);
}

void CVXFormDialog::OnFieldError(CVXField*) { SetOkEnabled(false); }

void CVXFormDialog::OnFieldErrorCleared(CVXField*) {
    if (m_okField && !HasActiveError()) SetOkEnabled(true);
}
