#pragma once
// SFileListingRecord: one file of a folder listing, as the attribute cache
// delivers it; the file manager fills in the folder and the file selector the
// status text.

#include <cstdint>
#include <vector>

#include "core/text/Str.h"

struct SFileListingRecord {
    CStr fileName;        // name with extension
    CStr folder;          // empty here
    CStr description;     // attribute 4
    CStr identity;        // attribute 0
    CStr furtherText;     // attribute 9
    std::int64_t lastWriteTime = 0;
    std::uint16_t status = 0;  // decimal value of attribute 3 (0 when absent or not a number)
    std::uint8_t selected = 0;
    CStr statusText;      // empty here
    // 0: a file the folder's cache does not hold, listed by its name alone (its attributes
    // unknown, not empty).
    std::uint8_t held = 1;
};

using FileListing = std::vector<SFileListingRecord>;
