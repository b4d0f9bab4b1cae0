#pragma once
// The date-and-time prefix with which the message logger begins every line it writes:
// "%m/%d/%y %I:%M:%S %p" and a blank before the text ("03/14/23 09:05:00 AM  text").
// Lines of a message that carry no prefix continue the message before them. The prefix
// counts only at the start of a line: a date quoted inside a message is text.

#include <ctime>
#include <optional>
#include <string_view>

struct SLogLinePrefix {
    std::u16string_view date;  // "03/14/23"
    std::u16string_view time;  // "09:05:00 AM"
    std::u16string_view rest;  // everything after the blank that follows the time
};

// The prefix of a line (digits/digits/digits, blank, digits:digits:digits, blank, AM or
// PM, blank); none when the line does not start with one.
std::optional<SLogLinePrefix> MatchLogLinePrefix(std::u16string_view line);

// The calendar time of a prefix's date and time as the logger's formats read them
// (month, day and two-digit year; hour 1 to 12): none for an impossible date or time.
std::optional<std::tm> ParseLogLineTime(std::u16string_view date, std::u16string_view time);
