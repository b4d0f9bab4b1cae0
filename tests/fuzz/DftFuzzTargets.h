#pragma once
// The entry points of the DFT fuzz targets: a kernel file, and the two stored records
// of a DFT report's options. libFuzzer drives them in the fuzz build; the corpus replay
// test drives them with every saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are one kernel file. A kernel that loads has P, W and K of matching sizes
// and positive increasing pore sizes; the isotherm of its own row sums maps or is
// refused, a mapped kernel has masks of its sizes and a reported range inside it, it
// combines with itself, and the fit over it (from a file of these bytes) ends with a
// status and results of consistent sizes. Returns 0; a broken promise aborts.
int FuzzDftKernel(const std::uint8_t* data, std::size_t size);

// The bytes are one model specification and, read again from the start, one smoothing
// setting: a record that reads writes its stated size and reads back to the same image.
int FuzzDftRecords(const std::uint8_t* data, std::size_t size);

// {name, bytes}: the stored forms of the kernel and record tests and hostile variants.
std::vector<std::pair<std::string, std::string>> MakeDftKernelSeeds();
std::vector<std::pair<std::string, std::string>> MakeDftRecordSeeds();
