#pragma once
// The text a channel gives for an index it has no text for.

#include "core/text/Str.h"

inline const CStr& EmptyText()
{
    static const CStr empty;
    return empty;
}
