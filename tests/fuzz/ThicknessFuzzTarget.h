#pragma once
// The entry point of the equation_record fuzz target (stored thickness equations) and
// its seeds. libFuzzer drives it in the fuzz build; the corpus replay test drives it
// with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads the bytes as a stored record of each of the six equation classes and as a
// stored type selection. A record that reads well keeps its class's type, writes a
// stored form of its own size and reads that back to the same bytes; a refused one has
// its type's default parameters. Every curve then evaluates, prints and exports.
// Returns 0; a broken promise aborts.
int FuzzEquationRecord(const std::uint8_t* data, std::size_t size);

// {name, bytes}: records of every class as the program writes them, and older versions.
std::vector<std::pair<std::string, std::string>> MakeEquationRecordSeeds();
