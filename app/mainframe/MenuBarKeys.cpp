#include "app/mainframe/MenuBarKeys.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QShortcut>

namespace {

// The program's style for the menu bar alone, with the Alt key's menu navigation on
// (the desktop styles here leave it off).
class CMenuKeyNavigationStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == QStyle::SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

QAction* FirstMenu(QMenuBar& bar)
{
    for (QAction* action : bar.actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator())
            return action;
    }
    return nullptr;
}

}  // namespace

void InstallMenuBarKeys(QMainWindow& frame, QMenuBar& bar)
{
    auto* style = new CMenuKeyNavigationStyle;
    style->setParent(&bar);
    bar.setStyle(style);
    auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), &frame);
    f10->setContext(Qt::WindowShortcut);
    QObject::connect(f10, &QShortcut::activated, &bar, [&bar] {
        if (QAction* first = FirstMenu(bar))
            bar.setActiveAction(first);
    });
}
