#pragma once
// The time picker control: an up-down time edit showing a time of day as "HH:mm:ss". It
// keeps the date of the time it was given, so that reading it back gives that day at the
// edited time of day. It can take the place of a placeholder control of a dialog template.

#include <QDate>
#include <QTimeEdit>
#include <cstdint>
#include <optional>

namespace platform {

class TimePicker : public QTimeEdit {
public:
    explicit TimePicker(QWidget* parent = nullptr);

    // Shows the local time of day of a time in seconds since 1970.
    void SetTime(std::int64_t seconds);
    // The given time's local day at the shown time of day; none when the control holds no
    // valid time.
    std::optional<std::int64_t> GetTime() const;

    // Replaces the placeholder (hidden and deleted later) by a visible picker at 00:00:00.
    static TimePicker* ReplaceControl(QWidget* placeholder);

private:
    QDate m_date;
};

}  // namespace platform
