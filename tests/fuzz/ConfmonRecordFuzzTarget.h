#pragma once
// The entry point of the confmon_record fuzz target and its seeds. libFuzzer drives it in
// the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the job kind inside the configure-and-monitor wizard's record:
// even the base kind (no body), odd a kind with a 16-bit and a 32-bit field. The rest is
// the record as the unit's data file stores it (version byte and body). A record that
// reads writes back in its stored size and reads again to the same state. Returns 0; a
// broken promise aborts.
int FuzzConfmonRecord(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeConfmonRecordSeeds();
