#include "app/mainframe/HelpKey.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

class CHelpKeyFilter : public QObject {
public:
    CHelpKeyFilter(QObject& owner, std::function<void()> openHelp) : QObject(&owner), m_openHelp(std::move(openHelp)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A key press reaches the filter only when no shortcut took it, first at the window
        // and then at the widget with the focus: the widget's turn is taken, once.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        if (!key->isAutoRepeat() && m_openHelp)
            m_openHelp();
        return true;
    }

private:
    std::function<void()> m_openHelp;
};

}  // namespace

void InstallHelpKey(QObject& owner, std::function<void()> openHelp)
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(new CHelpKeyFilter(owner, std::move(openHelp)));
}
