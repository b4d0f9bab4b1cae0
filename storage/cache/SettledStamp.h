#pragma once
// Last-write times are kept in whole seconds, and file systems stamp them from
// a clock that may run a tick behind the system clock. So a file or folder
// written again within the second in which it was looked at keeps the stamp it
// was seen with: an equal stamp proves "unchanged" only when its second had
// ended before the look began.

#include <cstdint>

// The moment of a look: milliseconds since 1970-01-01 UTC. Take it before
// reading the stamp and what the stamp stands for.
std::int64_t LookMoment();

// True when a write after lookedAt will not carry stampSeconds: the stamp's
// second was over before the look, or the stamp lies far in the future.
bool IsSettledStamp(std::int64_t stampSeconds, std::int64_t lookedAt);
