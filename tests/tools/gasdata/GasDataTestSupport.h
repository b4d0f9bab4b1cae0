#pragma once
// Where the committed gas data lies, where the build installs it, and reading one of
// its files whole.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/EnvironmentPath.h"

namespace gasdata_test {

inline std::filesystem::path CommittedFolder() { return GasDataFolder(); }

// The program folder that the build fills (the gas data copied beside the program).
inline std::filesystem::path BuiltProgramFolder() { return PathFromEnvironment("VESTRA_PROGRAM_DIR"); }

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gasdata_test
