#pragma once
// The entry point of the collected-data fuzz target (the section of a sample that holds
// an analysis's results) and its seeds. libFuzzer drives it in the fuzz build; the
// corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as a collected-data record (any version). A record that reads well
// answers its questions and writes a stored form of its own size that reads back to
// the same bytes. Returns 0; a broken promise aborts.
int FuzzCollectedData(const std::uint8_t* data, std::size_t size);

// {name, bytes}: a record of the current version and one of every older layout.
std::vector<std::pair<std::string, std::string>> MakeCollectedDataSeeds();
