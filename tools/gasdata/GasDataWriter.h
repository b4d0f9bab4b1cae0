#pragma once
// Writes the gas data of a fresh installation into a folder through the program's own
// writers: one gas property file (<gas>.FPI) and one adsorptive file (<gas>.ADP) per
// gas of the source table, and the spectrometer gas library "MS-GAS.DEF".

#include <filesystem>
#include <string>
#include <vector>

namespace gasdata {

// The names of the files written, in writing order.
std::vector<std::string> GetGasDataFileNames();

// Writes every file into folder (which must exist). Returns an empty text on success,
// else what failed.
std::string WriteGasData(const std::filesystem::path& folder);

}  // namespace gasdata
