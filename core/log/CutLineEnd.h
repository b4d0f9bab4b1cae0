#pragma once
// The end of a UTF-16LE text file the program appends lines to (the message log, its
// archive) when its last line was cut, as a write broken off by a crash or a power loss
// leaves it: an odd last byte, or a last line without its line feed. A line appended
// after it would start inside a unit (every later character read across two) or on the
// cut line, so the file is ended first, its damaged bytes staying where they are: a zero
// byte makes an odd length whole (an odd last byte b reads as U+00bb) and a line feed ends
// the line, unless the padded unit is one already.

#include <sys/types.h>

#include <optional>
#include <string>

#include "core/log/AuditTrail.h"

namespace NAuditTrail {

// The bytes that end the last line of the file open for reading, of size bytes after the
// two bytes of its mark; empty when it ends with a whole line (or holds no text).
std::string CutLineEnding(int fd, off_t size);

// Where the last line of the file, ending before end, begins: just past the last line
// feed before it, or just past the mark.
off_t LastLineStart(int fd, off_t end);

// d extended over the line of the file's bytes [start, end) and its line feed, as
// ExtendChain over the line's text; none when the file cannot be read.
std::optional<Digest> ExtendChainOverBytes(const Digest& previous, int fd, off_t start, off_t end);

}  // namespace NAuditTrail
