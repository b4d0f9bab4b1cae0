#pragma once
// A text without its leading and trailing blanks, as a copy.

#include "core/text/Str.h"

inline CStr Trimmed(CStr text)
{
    text.Trim();
    return text;
}
