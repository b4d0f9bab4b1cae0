#pragma once
// The entry points of the subset-file fuzz targets. libFuzzer drives them in the
// fuzz build; the corpus replay test drives the same functions with every saved
// input, so that each input that ever failed keeps being checked.

#include <cstddef>
#include <cstdint>

// Opens the bytes as a subset file, reads every block and segment, then writes to
// it and checks that what it wrote and what it did not touch read back unchanged.
// Returns 0; a broken promise aborts.
int FuzzSubsetFile(const std::uint8_t* data, std::size_t size);

// Reads header, directory and attributes of the bytes through an input stream.
int FuzzDirectoryAndAttributes(const std::uint8_t* data, std::size_t size);
