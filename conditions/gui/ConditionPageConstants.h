#pragma once
// What the editors and pages of the analysis conditions read alike: capability flags and
// program options, the library of condition files, the lock of a running analysis, how a
// child window is shown, and the pressure columns of their grids.

#include <cstdint>

// Program option: a running analysis (lock-mask bit 2) leaves the page's own switches alone.
inline constexpr std::int32_t kFlagNarrowLock = 7178;
// Model capability: the pages take their "method" forms (equilibration by method).
inline constexpr std::int32_t kFlagMethodLayout = 1029;

// The library category of analysis-condition files.
inline constexpr std::int32_t kConditionLibraryCategory = 1;
// The code mode that reads a library file: sharing it read-only leaves it to others.
inline constexpr int kConditionLibraryReadOnly = 3;
// The lock mask of a running analysis that freezes the conditions.
inline constexpr std::uint16_t kFrozenLock = 4;

// The show command that brings an open child window forward (see CContainer::ShowChild).
inline constexpr int kShowRestoring = 5;

// Titles of the grids' pressure columns.
inline constexpr unsigned int kRelativePressureTitle = 6351;
inline constexpr unsigned int kAbsolutePressureTitle = 6352;
// Targets shown as absolute pressures stand for this many times the stored value.
inline constexpr double kAbsoluteTargetScale = 1000.0;
