#include "platform/gui/Placeholder.h"

#include <QWidget>

#include "platform/gui/ControlInfo.h"

namespace platform {

void ReplacePlaceholder(QWidget* placeholder, QWidget* control)
{
    control->setGeometry(placeholder->geometry());
    control->setFont(placeholder->font());
    const int id = ControlIdOf(placeholder);
    QWidget::setTabOrder(placeholder, control);
    SetControlInfo(placeholder, 0, ControlClass::None, 0);
    SetControlInfo(control, id, ControlClass::None, 0);
    placeholder->hide();
    placeholder->deleteLater();
    control->show();
}

}  // namespace platform
