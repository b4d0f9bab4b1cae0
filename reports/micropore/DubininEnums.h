#pragma once
// The enumerations of the Dubinin report's options: which method switch, which page
// switch and which real option an index names, and the quantity a table column shows.

#include <cstdint>

class CStr;

// Indices of the three method switches.
enum EDUBFlagEnum : std::int32_t {
    DUBAstakhov = 0,          // the Dubinin-Astakhov analysis
    DUBRadushkevich = 1,      // the Dubinin-Radushkevich analysis
    DUBOptimizeExponent = 2,  // the Astakhov exponent is searched, not the fixed one used
    DUBFlagCount = 3
};

// Indices of the four page switches.
enum EDUBReportEnum : std::int32_t {
    DUBTabular = 0,
    DUBPlots = 1,
    DUBDistribution = 2,  // drawn only with the Astakhov analysis on
    DUBSummary = 3,       // read by the summary report, not by this one
    DUBReportCount = 4
};

// Index of the one real option.
enum EDUBDoubleEnum : std::int32_t { DUBExponent = 0, DUBDoubleCount = 1 };

// The quantity of a table column.
enum EDUBColumnEnum : std::uint16_t {
    DUBNoColumn = 0,
    DUBRelativePressure = 1,
    DUBAbsolutePressure = 2,
    DUBQuantityAdsorbed = 3,
    DUBLogQuantity = 4,
    DUBTransformedPressure = 5,  // (log10(Po/P))^n
    DUBDifferentialVolume = 6,   // dV/dw of the Astakhov distribution
    DUBPoreWidth = 7,            // w of the Astakhov distribution
    DUBColumnCount = 8
};

// The names of the values; any other value gives string 3433.
CStr GetDUBFlagText(const EDUBFlagEnum& value);
CStr GetDUBReportText(const EDUBReportEnum& value);
CStr GetDUBDoubleText(const EDUBDoubleEnum& value);
CStr GetDUBColumnText(const EDUBColumnEnum& value);
