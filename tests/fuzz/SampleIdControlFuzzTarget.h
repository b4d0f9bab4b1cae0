#pragma once
// The fuzz target of the sample-identifier control's reader (block 250). libFuzzer
// drives it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are one identifier-control record (version byte first). A record that reads
// writes an image of its stated size that reads back to itself; a record that does not
// read leaves the defaults; identifiers and file names are made from whatever was read.
// Returns 0; a broken promise aborts.
int FuzzSampleIdControl(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the stored forms of every version and each with a field made hostile.
std::vector<std::pair<std::string, std::string>> MakeSampleIdControlSeeds();
