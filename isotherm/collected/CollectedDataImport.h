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
#include <string>
#include <string_view>
#include <vector>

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

// Why the data lines of a text isotherm are refused. A file with one such line stores
// nothing: a point read wrongly, or left out, would change the isotherm without a word.
enum class EIsothermLineFault {
    None,
    NotANumber,          // token: a token that is not wholly a number
    OneNumber,           // the line holds one number only
    MoreThanTwoNumbers,  // a third number (a decimal comma splits "0,5" into two)
    RelativeOutOfRange,  // token: a relative pressure not above 0 or above 1
    PressureNotAbove0,   // token: an absolute pressure at or below 0
    QuantityNegative,    // token: a quantity adsorbed below 0
    QuantityTooLarge,    // token: a quantity adsorbed above what any sample holds
    LineTooLong,         // NNumberPairText::MaxLineLength characters or more
    TooManyPoints,       // more lines of points than a points table holds
    NoPoints,            // no line after the header holds a point (line 0)
};

struct SIsothermLineFault {
    EIsothermLineFault kind = EIsothermLineFault::None;
    std::size_t line = 0;  // counted from 1 at the start of the file
    std::string token;     // as the file writes it
};

// The most a gram of any sample holds, in cm3 STP/g. The most porous solids known adsorb
// about 2,500 to 3,000 cm3 STP/g of nitrogen at 77 K: some 4.5 cm3/g of pores filled with
// liquid nitrogen (647 cm3 STP per cm3). 10,000 cm3 STP/g would need 15 cm3/g of pores
// filled with liquid nitrogen, or 8 cm3/g filled with the densest liquid adsorptive, water
// (1,244 cm3 STP per cm3): no solid a gas-sorption analyser measures holds that much. A
// larger number in a file is a slip (a wrong column, a unit, a typing error), never a point.
inline constexpr double kMostQuantityAdsorbed = 10000.0;

// The numbers of the data lines, in the file's units, or the first fault.
struct SIsothermTextPoints {
    std::vector<double> pressures;
    std::vector<double> quantities;
    SIsothermLineFault fault;
};

// Reads the data lines from the stream's position to the end of the file. A data line
// holds the pressure and the quantity adsorbed as its first two tokens (separated by
// blanks, commas, tabs or line ends; a carriage return before the line feed belongs to
// the line end); tokens after them that are words are remarks. A line without any token
// that begins like a number (blank, or words such as a second header line) is skipped;
// any other line must hold exactly two numbers, each token wholly a number, with the
// pressure above 0 (and, when relative, at most 1) and the quantity from 0 to
// mostQuantity (kMostQuantityAdsorbed in the file's unit). maxPoints: the most points taken.
SIsothermTextPoints ReadIsothermTextPoints(std::istream& in, bool relative, std::size_t maxPoints,
                                           double mostQuantity);

// The warning that tells the user how the import went; empty when there is nothing to
// say (every line, or all but one, became a point).
CStr IsothermImportMessage(const CStr& name, bool headerValid, std::size_t read, std::size_t stored);
// The refusal of a file whose data lines hold a fault: the file, the line and what is
// wrong there, and that nothing was stored. mostQuantity: the largest quantity taken, as
// the file's unit writes it (for QuantityTooLarge).
CStr IsothermImportRefusal(const CStr& name, const SIsothermLineFault& fault, std::size_t maxPoints,
                           const CStr& mostQuantity);
