#pragma once
// The date picker control: a date edit with a drop-down calendar that shows its date as
// month/day/year with a four-digit year. It can take the place of a placeholder control
// of a dialog template: same parent, rectangle, control id and tab order.

#include <QDateEdit>
#include <cstdint>

namespace platform {

class DatePicker : public QDateEdit {
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The local date of a time in seconds since 1970.
    void SetTime(std::int64_t seconds);
    // The date as the control shows it ("MM/dd/yyyy").
    QString GetText() const;

    // Replaces the placeholder (hidden and deleted later) by a visible picker showing today.
    static DatePicker* ReplaceControl(QWidget* placeholder);
};

}  // namespace platform
