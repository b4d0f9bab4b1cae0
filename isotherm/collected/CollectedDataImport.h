#pragma once
// Reading a text isotherm: a header line that names the pressure unit and, after it on
// the same line, the unit of the quantity adsorbed; then one line per point with the
// two numbers. The header's keywords are searched through the whole file, so a unit
// named twice in different ways makes the file ambiguous and is refused. The
// collected data stores the points (CGasAdsCollectedData::ImportText); the message
// that tells the user the outcome is built here so that it can be checked on its own.

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string_view>

class CStr;

// One keyword and the unit choice it names.
struct SImportKeyword {
    std::string_view keyword;
    std::uint16_t choice = 0;
};

struct SFoundKeyword {
    bool found = false;
    std::uint16_t choice = 0;
    long long start = -1;     // of the keyword's first occurrence
    long long position = -1;  // just after it
};

struct SIsothermTextHeader {
    bool valid = false;
    bool relative = false;            // pressures are relative: no conversion
    std::uint16_t pressureChoice = 0;  // of GasPressure_T, when not relative
    std::uint16_t quantityChoice = 0;  // of GasAmountAdsorbed_T
};

// The first keyword of the list that occurs in the stream (searched from its start,
// without regard to case); not found when none does or when another keyword of the
// list occurs as well.
SFoundKeyword FindUniqueKeyword(std::istream& in, std::span<const SImportKeyword> keywords);

// The header of a text isotherm; a valid header leaves the stream at the start of the
// line after the pressure keyword's, where the data begins.
SIsothermTextHeader ReadIsothermTextHeader(std::istream& in);

// The warning that tells the user how the import went; empty when there is nothing to
// say (every line, or all but one, became a point).
CStr IsothermImportMessage(const CStr& name, bool headerValid, std::size_t read, std::size_t stored);
