#pragma once
// A text cut to at most `most` characters by taking out its middle: its first and last
// characters stay, joined by an ellipsis ("…"). A message quoting what someone typed keeps
// its own words in sight so, however long the text (a word wider than any window).
// A character of two UTF-16 units is never cut in half.

#include <cstddef>

#include "core/text/Str.h"

CStr MiddleEllipsis(const CStr& text, std::size_t most);
