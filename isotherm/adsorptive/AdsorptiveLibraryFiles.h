#pragma once
// How the adsorptive-property files of the library are found and opened.

#include <cstdint>

// The library category of the adsorptive-property files.
inline constexpr std::int32_t kAdsorptiveLibraryCategory = 0;
// A library file is only read: sharing it read-only leaves it to others.
inline constexpr int kOpenReadOnly = 3;
