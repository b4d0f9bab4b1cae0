#pragma once
// The entry point of the sample-file fuzz target: a whole gas-adsorption sample file
// opened as the program opens it, every section reading its block. libFuzzer drives it
// in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Opens the bytes as a sample file for editing. A document that opens answers its
// questions and saves itself under another name; that copy opens again with no section
// falling back to its defaults. Opened for reading, it fills a report header and runs its
// reports with a fake report type, the file itself as an overlay. Returns 0; a broken
// promise aborts.
int FuzzSampleFile(const std::uint8_t* data, std::size_t size);

// {name, bytes}: a sample with values in every section and three points, and a method.
std::vector<std::pair<std::string, std::string>> MakeSampleFileSeeds();
