#pragma once
// The entry point of the log view settings fuzz target. libFuzzer drives it in the fuzz
// build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as the log view's stored settings record (block 1020 of a unit's "sst"
// file). A record that reads writes back in its current version, which reads again to
// the same values; one that does not leaves the defaults. Returns 0; a broken promise
// aborts.
int FuzzLogViewSettings(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeLogViewSettingsSeeds();
