#pragma once
// The entry points of the fuzz targets of the older-sample imports: the high-pressure
// data files with their conversion, and the byte-image imports of the analysis
// conditions. libFuzzer drives them in the fuzz build; the corpus replay test drives
// them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are read as one high-pressure data file, then split (a u32 length of the
// companion first, then the companion, then the sample file) and loaded with an ideal
// test gas. A read that succeeds kept one record per group of a file long enough for
// them; a load that succeeds gives finite pressures and quantities, one of each per
// dose, and its conditions import sets finite values; a failed load imports nothing.
// Returns 0; a broken promise aborts.
int FuzzKelvraSample(const std::uint8_t* data, std::size_t size);

// The first byte chooses the import and its arguments (bits 0-1: ".MGD", "SK", "SM",
// "SI"; bit 2: mode 1; bit 3: a measured Po; bit 4: source kind 4; bit 5: the
// evacuation flag); the rest is the image. An import that succeeds leaves only finite
// relative pressures; a refused one leaves the record as it was.
int FuzzAnalysisCondImports(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the sound files and images of the tests and each with a field made hostile.
std::vector<std::pair<std::string, std::string>> MakeKelvraSampleSeeds();
std::vector<std::pair<std::string, std::string>> MakeAnalysisCondImportSeeds();
