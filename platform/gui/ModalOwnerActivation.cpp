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
        if (event->type() != QEvent::Hide || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (!window->isWindow() || window->windowModality() == Qt::NonModal || window->windowType() == Qt::Popup)
            return false;
        QPointer<QWidget> owner = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr;
        // Once the close has run its course: a dialog that closes right after its message
        // hands on to its own owner, and the window manager may have answered meanwhile.
        QTimer::singleShot(0, this, [owner] { ActivateOwner(owner); });
        return false;
    }

private:
    static void ActivateOwner(const QPointer<QWidget>& owner)
    {
        if (IsShownWindow(QApplication::activeWindow()))
            return;  // a window of the program has the keyboard already
        QWidget* next = QApplication::activeModalWidget();
        if (!IsShownWindow(next))
            next = IsShownWindow(owner) ? owner.data() : platform::MessageOwner();
        if (IsShownWindow(next))
            next->activateWindow();
    }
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
