#include "ui/picture/PictureExDlg.h"

#include <QDialog>
#include <QEvent>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPointer>

namespace {

// A left button press anywhere on the dialog (the picture control passes its presses on).
class ClickFilter : public QObject {
public:
    explicit ClickFilter(CPictureEx& picture) : m_picture(picture) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            m_picture.NotifyListeners();
        return false;
    }

private:
    CPictureEx& m_picture;
};

}  // namespace

CPictureExDlg::CPictureExDlg(QWidget* parent, const CFileSpec& directory)
    : CVXFormDialog(parent, kTemplateId), m_picture(directory) {}

// A window still open goes with the form dialog; the picture's and the click filter's hold
// on it ends with them.
CPictureExDlg::~CPictureExDlg() = default;

void CPictureExDlg::Notify() {
    QPointer<QDialog> dialog = GetDialog();
    if (!dialog) return;
    QMetaObject::invokeMethod(
        dialog.data(),
        [dialog] {
            if (dialog) dialog->close();
        },
        Qt::QueuedConnection);
}

void CPictureExDlg::CloseUnseen() {
    // The modal loop still shows the window for the moment until the close arrives: shown
    // as a transparent point without a frame, it is not seen. (A window kept off the screen
    // altogether could not be closed.)
    if (QDialog* dialog = GetDialog()) {
        dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
        dialog->setWindowOpacity(0.0);
        dialog->resize(1, 1);
    }
    Notify();
}

bool CPictureExDlg::OnInitDialog() {
    if (!m_picture.GetPictureFile().Exists() || !m_picture.GetSoundFile().Exists()) {
        CloseUnseen();
        return false;
    }
    const bool result = CVXFormDialog::OnInitDialog();
    QDialog* dialog = GetDialog();
    dialog->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_picture.SubclassWidget(GetDlgItem(kPictureControlId));
    // A picture that cannot be shown must not leave a window that nothing closes.
    if (!m_picture.Load(m_picture.GetPictureFile())) {
        CloseUnseen();
        return false;
    }
    m_picture.AddListener(this);
    m_picture.Draw();
    m_clickFilter = std::make_unique<ClickFilter>(m_picture);
    dialog->installEventFilter(m_clickFilter.get());
    dialog->resize(m_picture.GetSize());
    return result;
}

void CPictureExDlg::OnDestroyHook() {
    m_picture.Stop();
    if (QDialog* dialog = GetDialog(); dialog && m_clickFilter) dialog->removeEventFilter(m_clickFilter.get());
    m_clickFilter.reset();
}
