#pragma once
// A report text (a title or a row name) whose text id is a format with one argument,
// the unit label.

#include "core/text/Format.h"
#include "core/text/Str.h"

inline CStr TextWithUnit(unsigned int formatId, const CStr& unit)
{
    return CStr(LoadFormat(formatId) % unit);
}
