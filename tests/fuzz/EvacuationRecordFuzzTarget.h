#pragma once
// The entry point of the evacuation_record fuzz target and its seeds. libFuzzer drives it
// in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the wizard's slot (0-5); the rest is the port evacuation wizard's
// record as the unit's data file stores it (version byte and body). A record that reads
// writes back in its stored size and reads again to the same fields. Returns 0; a broken
// promise aborts.
int FuzzEvacuationRecord(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeEvacuationRecordSeeds();
