#pragma once
// The parts of the bytes of a whole bitmap file (a 14-byte file header, the bitmap
// information, the pixel bits at the offset stored at byte 10) that drawing hands to the
// bitmap stretcher. The stored offset and sizes are checked against the bytes held, so
// that a damaged file never sends the drawing outside them: such a file has no parts.

#include <cstdint>
#include <span>

struct SBitmapParts {
    const std::uint8_t* info = nullptr;  // the bitmap information, byte 14
    const std::uint8_t* bits = nullptr;  // the pixel bits
};

// Both pointers null unless the information header (core or newer form) lies inside the
// bytes, its width and height are positive (the height may be negative: top-down), its
// bit count is 1, 4, 8, 16, 24 or 32, the colour table lies before the bits and the bits
// of an uncompressed bitmap lie inside the bytes.
SBitmapParts FindBitmapParts(std::span<const std::uint8_t> file);
