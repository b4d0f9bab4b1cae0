#pragma once
// How list boxes and combo boxes compare item texts: sorting (LBS_SORT, CBS_SORT) and the
// exact and prefix searches ignore case, as the Windows lists do.

#include <QString>
#include <functional>

namespace platform {

// Negative, zero or positive as a sorts before, with or after b (locale order, case ignored).
int CompareItemTexts(const QString& a, const QString& b);

// Where a text goes into a sorted list of count items read by textAt: after every item that
// does not sort after it.
int SortedInsertPosition(int count, const std::function<QString(int)>& textAt, const QString& text);

// The first item after start (start -1: from the first), wrapping round, whose text equals
// the text (exact) or begins with it; -1 when none does.
int FindItemText(int count, const std::function<QString(int)>& textAt, int start, const QString& text, bool exact);

}  // namespace platform
