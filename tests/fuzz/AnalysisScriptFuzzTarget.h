#pragma once
// The entry point of the analysis_script fuzz target and its seeds: the versioned
// record of a whole analyser script over the real step catalogue (every step kind and
// version), the show-if set, and the report-item reader over test makers. libFuzzer
// drives it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte picks the record (its value mod 3: script, show-if set, report item)
// and whether option flag 17 is set (bit 7); the rest is the record. Whatever was read
// is written (GetStoredSize bytes that read back to the same record), compiled and
// described. Returns 0; a broken promise aborts.
int FuzzAnalysisScript(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeAnalysisScriptSeeds();
