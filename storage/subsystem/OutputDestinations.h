#pragma once
// The program-wide output destinations of reports (0, 1 or 2 each), kept in the
// settings by the file subsystem and used by the report parts.

#include <cstdint>

struct SOutputDestinations {
    std::uint16_t report = 0;
    std::uint16_t print = 0;
    std::uint16_t list = 0;
    std::uint16_t exportDest = 2;
};

SOutputDestinations& GetOutputDestinations();
