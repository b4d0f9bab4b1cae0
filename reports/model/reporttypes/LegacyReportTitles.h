#pragma once
// Report-type records written before the current layouts begin with two title texts and
// an 8-byte block that nothing uses any more; the readers of those versions skip them.

#include <iosfwd>

// The byte that starts a text in the stored text form.
inline constexpr unsigned char kStoredTextMarker = 0xE0;
// The width of each title in the oldest records: fixed narrow text, zero-padded.
inline constexpr int kLegacyTitleBytes = 80;

// Reads and drops the two titles (stored texts when the next byte is 0xE0, otherwise
// two 80-byte narrow texts) and the 4, 2 and 2 bytes after them. True when all of it
// was there; false, with the stream failed, on a short stream.
bool SkipLegacyReportTitles(std::istream& in);
