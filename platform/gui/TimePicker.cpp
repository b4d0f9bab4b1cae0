/*
 * Joins the day of the last time set, or the day of construction before that, with the time of day
 * in the edit, in local time.
 */
#include "platform/gui/TimePicker.h"

#include <QDateTime>

#include "platform/gui/Placeholder.h"

namespace platform {

TimePicker::TimePicker(QWidget* parent) : QTimeEdit(QTime(0, 0, 0), parent), m_date(QDate::currentDate())
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
}

void TimePicker::SetTime(std::int64_t seconds)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(seconds);
    // The date is stored before setTime, whose change signal may lead a receiver to call GetTime
    // and must find the new day.
    m_date = local.date();
    setTime(local.time());
}

std::optional<std::int64_t> TimePicker::GetTime() const
{
    const QDateTime local(m_date, time());
    if (!time().isValid() || !local.isValid())
        return std::nullopt;
    return local.toSecsSinceEpoch();
}

TimePicker* TimePicker::ReplaceControl(QWidget* placeholder)
{
    if (!placeholder || !placeholder->parentWidget())
        return nullptr;
    auto* picker = new TimePicker(placeholder->parentWidget());
    ReplacePlaceholder(placeholder, picker);
    return picker;
}

}  // namespace platform
