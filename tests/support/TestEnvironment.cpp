#include "tests/support/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

void TakeTheBuildsTestEnvironment()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return;
    std::ifstream in(executable.string() + ".environment");
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0)
            continue;
        ::setenv(line.substr(0, equals).c_str(), line.substr(equals + 1).c_str(), 0);
    }
}
