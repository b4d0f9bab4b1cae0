#pragma once
// The entry point of the report-file fuzz target. libFuzzer drives it in the fuzz
// build; the corpus replay test drives it with every saved input.

#include <cstddef>
#include <cstdint>

// Reads the bytes as a report file through the report model's reader. A file that
// reads well is also written as XML and spreadsheet cells, and written again as a
// report file, which must read back and write the same bytes once more; a refused
// file must leave the model empty. Returns 0; a broken promise aborts.
int FuzzReportFile(const std::uint8_t* data, std::size_t size);
