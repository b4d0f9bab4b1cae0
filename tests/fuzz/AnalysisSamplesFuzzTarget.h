#pragma once
// The entry point of the analysis_samples fuzz target and its seeds. libFuzzer drives it in
// the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte chooses the port count (1 to 6); the rest is the analysis wizard's sample
// list as the unit's data file stores it (version byte and body). A list that reads writes
// back in its stored size, ends in the byte 1 and reads again. Returns 0; a broken promise
// aborts.
int FuzzAnalysisSamples(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeAnalysisSamplesSeeds();
