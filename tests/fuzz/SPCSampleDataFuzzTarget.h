#pragma once
// The entry point of the spc_sample_data fuzz target. libFuzzer drives it in the fuzz
// build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as block 578 (the SPC values of a sample). A record that reads holds
// no more entries than the input can hold and writes back to an image of its stated
// size that reads again to itself. Returns 0; a broken promise aborts.
int FuzzSPCSampleData(const std::uint8_t* data, std::size_t size);

// Seed inputs: name and bytes.
std::vector<std::pair<std::string, std::string>> MakeSPCSampleDataSeeds();
