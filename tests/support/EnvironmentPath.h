#pragma once
// Folders and files that the build hands to the tests (ctest's environment) and to the
// benchmarks (make bench) at run time. Given as compile definitions they would put the
// clone's absolute folder into every compile line, and each fresh clone would compile
// them again past the compiler cache.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

// The path that the environment variable `name` holds (a test executable started by hand
// takes it from the file the build writes beside it). Unset or empty: throws, naming the
// variable, so the run fails with the reason.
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

// The demo analyser's firmware image as shipped (data/hardware/vestra.BIN).
inline std::filesystem::path ShippedDemoFirmware() { return PathFromEnvironment("VESTRA_DEMO_FIRMWARE"); }
