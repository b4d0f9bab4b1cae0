#pragma once
// The entry point of the adsorptive-record fuzz target and its seeds. libFuzzer
// drives it in the fuzz build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as an adsorptive record (any version). A record that reads well
// answers its questions and writes a stored form of its own size that reads back to
// the same bytes; a refused one leaves the defaults. Returns 0; a broken promise aborts.
int FuzzAdsorptiveRecord(const std::uint8_t* data, std::size_t size);

// {name, bytes}: records the program writes, and each with the version byte of every
// older layout.
std::vector<std::pair<std::string, std::string>> MakeAdsorptiveRecordSeeds();
