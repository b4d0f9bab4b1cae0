#pragma once
// The texts of one event in a log view's list and in the log report: the category's
// name and the list line (date and time, category, text, tab-separated).

#include "core/text/Str.h"

class CTimeStamp;

namespace NInstLog {

// Names of categories 0 to 6 are strings 2239 to 2245; any higher category is named
// as a Message (2241).
constexpr unsigned int kCategoryNameBase = 2239;
constexpr unsigned int kCategoryNameAbove = 2241;

CStr CategoryName(int category);

// "%-24s\t%-14s\t%s" of the date and time, the name and the text; with numbers the name
// is followed by the category in eight places ("%-8i", a blank up to category 5).
CStr FormatLogLine(int category, const CStr& text, CTimeStamp time, bool withNumbers);

// Left-justified in at least width characters (longer texts stay whole).
CStr PadRight(const CStr& text, int width);

}  // namespace NInstLog
