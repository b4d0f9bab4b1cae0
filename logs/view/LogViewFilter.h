#pragma once
// What a log view lists: the event filter its check boxes and filter text stand for,
// and which live events it takes while it is open.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/Str.h"
#include "logs/eventlog/EventTypes.h"

namespace NInstLog {

// A view's choices: one flag per check box (categories 0 to 5, 1 checked) and the
// filter text with whether its field is enabled.
struct SViewChoice {
    std::array<std::uint16_t, 6> flags{1, 1, 1, 1, 1, 1};
    bool filterEnabled = true;
    CStr filterText;
};

// The filter of a refresh (newest first, no times): categories 0 to 4 as checked; with
// box 5 checked and a filter text, the text's expression over the category numbers;
// with box 2 checked, every registered category from 5 up (those of kind 2 only for an
// expression). An expression that does not compile selects nothing beyond the checked
// categories; regexError then holds the compiler's message (else it is emptied).
SEventFilter BuildViewFilter(const SViewChoice& choice, const std::vector<EventDescPtr>& descs,
                             std::string& regexError);

// Whether a view with this filter takes an event written while it is open: a category
// in its list, or (with 7 in the list) a Message or one of 5 and from 8 up that is
// not of kind 2. The expression plays no part here.
bool ShowsLiveEvent(const SEventFilter& filter, const SEvent& event);

}  // namespace NInstLog
