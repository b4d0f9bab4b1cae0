#pragma once
// Where the committed gas data lies, and reading one of its files whole.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace gasdata_test {

inline std::filesystem::path CommittedFolder() { return GAS_DATA_DIR; }

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace gasdata_test
