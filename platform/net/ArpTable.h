#pragma once
// The system's address-resolution (neighbour) table. Before each connect to the analyser
// its own stale entry is removed, so a unit that came back with a new network card (or was
// replaced at the same address) is found again at once.

#include <cstdint>

namespace platform::net {

// Removes every IPv4 neighbour entry of the address (host byte order) on any interface.
// Answers 0 when done or when there was nothing to remove; a refusal for lack of
// privilege also answers 0, as it changes nothing the caller could act on. Otherwise the
// C library's error number.
int RemoveArpEntry(std::uint32_t ipv4);

} // namespace platform::net
