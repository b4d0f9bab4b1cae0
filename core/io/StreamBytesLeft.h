#pragma once
// How many bytes a stored record may still announce: the bytes between a stream's read
// position and its end, so that a count read from a file is checked against what the
// file really holds before anything is allocated for it.

#include <cstdint>
#include <iosfwd>
#include <optional>

// The bytes left after the read position, the position unchanged; none when the stream
// cannot tell (it cannot seek). Each reader decides what an unknown size allows.
std::optional<std::uint64_t> StreamBytesLeft(std::istream& in);
