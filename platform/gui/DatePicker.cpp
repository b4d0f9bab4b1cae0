/*
 * One format string serves both the display and GetText, so the text a caller reads has the layout
 * the control shows; a new picker starts at today's date.
 */
#include "platform/gui/DatePicker.h"

#include <QDateTime>

#include "platform/gui/Placeholder.h"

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
    // The picker is created in the placeholder's parent, so a placeholder without one gives null
    // and stays untouched.
    if (!placeholder || !placeholder->parentWidget())
        return nullptr;
    auto* picker = new DatePicker(placeholder->parentWidget());
    ReplacePlaceholder(placeholder, picker);
    return picker;
}

}  // namespace platform
