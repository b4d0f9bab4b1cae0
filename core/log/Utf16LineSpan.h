#pragma once
// Reads the lines of an open UTF-16 file between two byte offsets, each with the offset it
// begins at, so that a reader may come back later to any line it met and read on from
// there. The lines are those ForEachUtf16Line gives for the same bytes.

#include <cstdint>
#include <functional>
#include <string_view>

namespace NAuditTrail {

// How the file's text is stored: its byte order and where its first line begins (after
// the mark, when it has one).
struct SUtf16Text {
    bool bigEndian = true;
    std::uint64_t start = 0;
};

// The text of a file of that many bytes, open for reading as fd (a file of fewer than two
// bytes has no lines: its start is its end).
SUtf16Text Utf16TextOf(int fd, std::uint64_t bytes);

using SpanLineSink = std::function<void(std::uint64_t offset, std::u16string_view line)>;
// Called after each piece read with the offset reached; false stops the reading.
using SpanReadDone = std::function<bool(std::uint64_t reached)>;

// Every line that begins at or after `from` (a line's beginning: the text's start or just
// after a line feed) and before `to` (a line's beginning, or the end of the bytes to read),
// line feeds removed; a last line without a feed is handed on when not empty, an odd last
// byte dropped; a failed read ends the lines there. False when done stopped it.
bool ForEachUtf16LineBetween(int fd, const SUtf16Text& text, std::uint64_t from, std::uint64_t to,
                             const SpanLineSink& sink, const SpanReadDone& done = {});

}  // namespace NAuditTrail
