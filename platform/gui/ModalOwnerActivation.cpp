#include "platform/gui/ModalOwnerActivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/gui/MessageOwner.h"

namespace {

using platform::IsShownWindow;

class CModalOwnerActivation : public QObject {
public:
    CModalOwnerActivation() : QObject(QCoreApplication::instance())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Hide && type != QEvent::Show) || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->windowType() == Qt::Popup || window->windowType() == Qt::ToolTip)
            return false;
        if (type == QEvent::Show) {
            // A window the close made (a message about what the dialog did) is where the
            // user's next key belongs, not the window behind it.
            if (!window->testAttribute(Qt::WA_ShowWithoutActivating))
                m_shownSinceClose = window;
            return false;
        }
        if (window->windowModality() == Qt::NonModal)
            return false;
        m_shownSinceClose = nullptr;
        QPointer<QWidget> owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
        // Once the close has run its course: a dialog that closes right after its message
        // hands on to its own owner, and the window manager may have answered meanwhile.
        QTimer::singleShot(0, this, [this, owner] { ActivateOwner(owner); });
        return false;
    }

private:
    void ActivateOwner(const QPointer<QWidget>& owner)
    {
        if (IsShownWindow(QApplication::activeWindow()))
            return;  // a window of the program has the keyboard already
        QWidget* next = QApplication::activeModalWidget();
        if (!IsShownWindow(next))
            next = m_shownSinceClose.data();
        if (!IsShownWindow(next))
            next = IsShownWindow(owner) ? owner.data() : platform::MessageOwner();
        if (IsShownWindow(next))
            next->activateWindow();
    }

    QPointer<QWidget> m_shownSinceClose;
};

}  // namespace

namespace platform {

void InstallModalOwnerActivation()
{
    static QPointer<CModalOwnerActivation> installed;
    if (!installed && QCoreApplication::instance() != nullptr)
        installed = new CModalOwnerActivation;
}

}  // namespace platform
