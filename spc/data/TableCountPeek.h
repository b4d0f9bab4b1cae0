#pragma once
// The count of the versioned table record at a stream's read position (its version byte,
// then a u16 count), the position left where it was; so a reader can check the count
// against the bytes left before it allocates anything. None when the head is not there.

#include <cstdint>
#include <iosfwd>
#include <optional>

std::optional<std::uint16_t> PeekTableCount(std::istream& in);

// Whether the table at the read position, with entries of at least entryBytes after
// headBytes, fits into what the stream holds; a stream that cannot tell is trusted.
bool TableCountFits(std::istream& in, std::uint64_t headBytes, std::uint64_t entryBytes);
