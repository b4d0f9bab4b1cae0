#pragma once
// Reads a UTF-16 text file (the message log, its archive) line by line through a small
// buffer, so that a file of any size costs no more memory than its longest line. The
// lines are those ForEachUtf16LineBetween (Utf16LineSpan.h) gives for the whole file.

#include <filesystem>
#include <functional>
#include <string_view>

namespace NAuditTrail {

using LineSink = std::function<void(std::u16string_view line)>;

// Hands every line of the file to sink, in order: the byte order of its leading mark
// (big-endian without one, the mark consumed), lines split at line feeds (removed), a
// last line without a feed counted when not empty, an odd last byte dropped. False for a
// file that cannot be opened or is no regular file (no lines).
bool ForEachUtf16Line(const std::filesystem::path& file, const LineSink& sink);

}  // namespace NAuditTrail
