#include "tests/support/ShippedFiles.h"

#include <cstdlib>

std::filesystem::path ShippedDemoFirmware()
{
    if (const char* path = std::getenv("VESTRA_DEMO_FIRMWARE"); path != nullptr && *path != '\0')
        return path;
    return std::filesystem::path(VESTRA_SOURCE_DIR) / "data" / "hardware" / "vestra.BIN";
}
