#pragma once
// Reads a UTF-16 text file (the message log, its archive) line by line through a small
// buffer, so that a file of any size costs no more memory than its longest line. The
// lines are those SplitLines gives for the file's decoded text.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace NAuditTrail {

using LineSink = std::function<void(std::u16string_view line)>;

// Hands every line of the file to sink, in order: the byte order of its leading mark
// (big-endian without one, the mark consumed), lines split at line feeds (removed), a
// last line without a feed counted when not empty, an odd last byte dropped. A file that
// cannot be opened or is no regular file has no lines (false).
bool ForEachUtf16Line(const std::filesystem::path& file, const LineSink& sink);

// Called after each chunk with the bytes read so far; false stops the reading.
using ChunkDone = std::function<bool(std::uint64_t bytesRead)>;

// As ForEachUtf16Line, over the file's first `limit` bytes at most (lines a writer appends
// meanwhile wait for another reading), asking chunkDone after every chunk. False when the
// file has no lines or chunkDone stopped it (no line after the stop is handed on).
bool ForEachUtf16LineUpTo(const std::filesystem::path& file, std::uint64_t limit, const LineSink& sink,
                          const ChunkDone& chunkDone);

// The same over a regular file open for reading (its descriptor), from its first byte
// whatever the descriptor's offset: a file that another has since put in its place under its
// name is read as it was when it was opened.
bool ForEachUtf16LineOfOpenFile(int fd, std::uint64_t limit, const LineSink& sink, const ChunkDone& chunkDone);

}  // namespace NAuditTrail
