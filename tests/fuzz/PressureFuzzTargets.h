#pragma once
// The entry points of the pressure-point and pressure-table fuzz targets. libFuzzer
// drives them in the fuzz build; the corpus replay test drives them with every
// saved input.

#include <cstddef>
#include <cstdint>

// Reads the bytes as one stored pressure point (every form: headerless, versions
// 1 to 5 and newer). A point that reads well holds at most 31 report numbers, no
// derived column and no mask, has the stored size of what it writes, and its
// written form reads back to the same bytes; a refused one holds the defaults.
// Returns 0; a broken promise aborts.
int FuzzPressurePoint(const std::uint8_t* data, std::size_t size);

// The first byte chooses the form (even: the current table record with its
// version byte, odd: the old body); the rest is read as a pressure table over a
// report list. A table that reads well writes a stored form of its own size that
// reads back to the same bytes, builds a bounded target list and its report
// tables; a refused one is left as it was.
int FuzzPressureTable(const std::uint8_t* data, std::size_t size);
