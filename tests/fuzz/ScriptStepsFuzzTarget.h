#pragma once
// The entry point of the script_steps fuzz target: the versioned reads of the
// analyser's script steps, and its seeds. libFuzzer drives it in the fuzz build;
// the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The first byte picks the step kind (its low bits, among the built step kinds)
// and whether option flag 17 is set (bit 7); the rest is the step's stored
// record, version byte first, so every stored version is reached. Whatever was
// read is written (GetStoredSize bytes that read back to the same step),
// described and compiled into records. Returns 0; a broken promise aborts.
int FuzzScriptSteps(const std::uint8_t* data, std::size_t size);

std::vector<std::pair<std::string, std::string>> MakeScriptStepsSeeds();
