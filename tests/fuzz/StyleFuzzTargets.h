#pragma once
// The entry points of the rtf_subset and style_files fuzz targets and their seed inputs.
// libFuzzer drives them in the fuzz build; the corpus replay test drives them with every
// saved input.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The bytes are read as report-text RTF. What is read writes as RTF that reads back to the
// same document once written again. Returns 0; a broken promise aborts.
int FuzzRtfSubset(const std::uint8_t* data, std::size_t size);

// The first byte chooses the file: even, "font.dta"; odd, "curve.dta". The rest is read as
// that file. A refused file leaves the styles as they were; a read curve style is within
// its ranges. Returns 0; a broken promise aborts.
int FuzzStyleFiles(const std::uint8_t* data, std::size_t size);

// {name, bytes}
std::vector<std::pair<std::string, std::string>> MakeRtfSubsetSeeds();
std::vector<std::pair<std::string, std::string>> MakeStyleFileSeeds();
