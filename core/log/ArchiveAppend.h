#pragma once
// The append of a cut to the audit archive (AuditTrail.h), streamed: the cut lines go
// from the log to the archive in pieces, so a cut of any size costs a piece's memory.

#include <sys/types.h>

#include <cstddef>
#include <filesystem>

#include "core/log/AuditTrail.h"

namespace NAuditTrail {

// The cut is read and appended this many bytes at a time (even: whole UTF-16 units).
inline constexpr std::size_t kArchiveChunkBytes = 64 * 1024;

// Appends the cut lines, the UTF-16LE bytes [first, end) of the open file `from` (whole
// lines; a last one without a line feed gets one, an odd last byte is dropped), to the
// archive, with the archive's mark when it is new and a seal line after them; extends the
// seal's archived chain over each line (lines from before the chain extend nothing) and
// advances its archived state. A cut last line of the archive is ended first
// (CutLineEnd.h). The archive is writable only during the append. A failed
// read or write leaves the archive as it was (none when there was none) and the seal
// unchanged, and returns false.
bool AppendToArchive(const std::filesystem::path& log, int from, off_t first, off_t end, SSeal& seal);

// Ends the archive's cut last line (CutLineEnd.h), read-only again after; true when it
// did. Lines the archive did not take from the log are no part of the chain: the trail's
// check names the block they stand in as changed.
bool EndCutArchiveLine(const std::filesystem::path& log);

}  // namespace NAuditTrail
