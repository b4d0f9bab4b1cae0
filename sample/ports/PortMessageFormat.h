#pragma once
// The messages of the per-port sample lists: a format id whose one placeholder takes a
// file's name or path.

#include "core/text/Format.h"
#include "core/text/Str.h"

inline CStr FormatPortMessage(unsigned id, const CStr& argument)
{
    return CStr(LoadFormat(id) % argument.ToWide());
}
