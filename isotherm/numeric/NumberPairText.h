#pragma once
// Reading plain text that holds a keyword-marked header and then lines of two
// numbers (text isotherm import, pore data, reference tables, pasted cells). The
// text is narrow (single bytes); numbers are read in the classic "C" notation
// whatever the user's locale, so "0,5 12" is the pair (0, 5): the comma separates.

#include <cstddef>
#include <iosfwd>
#include <string_view>
#include <vector>

namespace NNumberPairText {
// Keywords longer than this are never found.
constexpr std::size_t MaxKeywordLength = 256;
// A line of this many characters or more ends ReadNumberPairs.
constexpr std::size_t MaxLineLength = 999;
}  // namespace NNumberPairText

// Searches the stream for the keyword without regard to the case of ASCII letters,
// from start (or from the current position when start is -1). The stream position
// just after the keyword, where the stream then stands; -1 when it does not occur,
// with the stream's error state cleared.
long long FindKeyword(std::istream& in, std::string_view keyword, long long start);

// True when the text begins with a number (white space before it skipped, an
// exponent accepted, anything after it ignored: "12abc" gives 12).
bool ParseNumber(const char* text, double& value);
bool ParseNumber(std::string_view text, double& value);

// True when the token is wholly one finite number in the classic notation: an optional
// sign, digits with at most one decimal point, an optional exponent, and nothing before
// or after it ("0.1l0", " 1", "nan", "1e999" and "0x1p3" are not).
bool ParseWholeNumber(std::string_view token, double& value);

// True when the first two tokens of the line, separated by blanks, commas, tabs or
// line feeds, both begin with numbers; later tokens are ignored. The line is left
// as it is and nothing is shared between calls.
bool ParseNumberPair(const char* line, double& first, double& second);
bool ParseNumberPair(std::string_view line, double& first, double& second);

// Appends the number pairs of the following lines to first and second until the
// stream ends or first holds maxCount values; lines without a pair are skipped.
// With an end position (not -1), reading stops as soon as a line ends past it and
// the stream is set back to the end of the last line that gave a pair. A line of
// MaxLineLength + 1 characters or more stops the reading: no pair is taken from it
// and the stream is left failed. False only when it cannot start (the stream has
// no position, or endPosition is below -1).
bool ReadNumberPairs(std::istream& in, std::vector<double>& first, std::vector<double>& second,
                     std::size_t maxCount, long long endPosition);
