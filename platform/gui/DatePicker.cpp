#include "platform/gui/DatePicker.h"

#include <QDateTime>

#include "platform/gui/ControlInfo.h"

namespace platform {

namespace {

const QString kDisplayFormat = QStringLiteral("MM/dd/yyyy");

}  // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(QDate::currentDate(), parent)
{
    setDisplayFormat(kDisplayFormat);
    setCalendarPopup(true);
}

void DatePicker::SetTime(std::int64_t seconds)
{
    setDate(QDateTime::fromSecsSinceEpoch(seconds).date());
}

QString DatePicker::GetText() const
{
    return date().toString(kDisplayFormat);
}

DatePicker* DatePicker::ReplaceControl(QWidget* placeholder)
{
    if (!placeholder || !placeholder->parentWidget())
        return nullptr;
    auto* picker = new DatePicker(placeholder->parentWidget());
    picker->setGeometry(placeholder->geometry());
    picker->setFont(placeholder->font());
    const int id = ControlIdOf(placeholder);
    QWidget::setTabOrder(placeholder, picker);
    SetControlInfo(placeholder, 0, ControlClass::None, 0);
    SetControlInfo(picker, id, ControlClass::None, 0);
    placeholder->hide();
    placeholder->deleteLater();
    picker->show();
    return picker;
}

}  // namespace platform
