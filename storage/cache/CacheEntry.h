#pragma once
// SCacheEntry: what the attribute cache knows of one file.

#include <cstdint>

#include "core/text/Str.h"
#include "storage/attributes/FAttrGroup.h"

struct SCacheEntry {
    CStr fileName;                 // name with extension
    std::int64_t lastWriteTime = 0;  // seconds since 1970 UTC
    CFAttrGroup attributes;
    std::uint8_t present = 0;      // read from a file on disk, or loaded for a file that exists
};
