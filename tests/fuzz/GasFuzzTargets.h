#pragma once
// The entry points of the gas-data fuzz targets. libFuzzer drives them in the fuzz
// build; the corpus replay test drives them with every saved input.

#include <cstddef>
#include <cstdint>

// Reads the bytes as the binary stored form of a gas property table. A table that
// reads well answers its properties, fills a set-up image, and writes a stored form
// of its own size that reads back to the same bytes; a refused one stays as it was.
// Returns 0; a broken promise aborts.
int FuzzGasTable(const std::uint8_t* data, std::size_t size);

// Reads the bytes as a gas property file (*.FPI). A file that is taken over is
// written as text that reads back to the same text; a refused one changes no table.
int FuzzGasPropertyFile(const std::uint8_t* data, std::size_t size);

// Reads the bytes as the mass-spectrometer gas definition ("MS-GAS.DEF"). Only valid
// gases enter the list, and the list's stored form reads back to the same list.
int FuzzMassSpecDefinition(const std::uint8_t* data, std::size_t size);
