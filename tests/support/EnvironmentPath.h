#pragma once
// Folders and files that the build hands to the tests (ctest's environment) and to the
// benchmarks (make bench) at run time. Given as compile definitions they would put the
// clone's absolute folder into every compile line, and each fresh clone would compile
// them again past the compiler cache.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// The path that the environment variable `name` holds. Unset or empty (the executable
// started by hand): throws, naming the variable, so the run fails with the reason.
inline std::filesystem::path PathFromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (!value || !*value)
        throw std::runtime_error(std::string(name) +
                                 " is not set: run through ctest or make bench, or set it to the path the build gives");
    return value;
}

// The committed gas data (data/gas).
inline std::filesystem::path GasDataFolder() { return PathFromEnvironment("VESTRA_GAS_DATA_DIR"); }
