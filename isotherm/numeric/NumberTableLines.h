#pragma once
// The lines of a table of number pairs a user writes or edits (a text isotherm, a
// thickness curve, an alpha-s reference, pore data): a line is either text to skip or
// exactly one pair, each token wholly a number, so that a mistyped number is never read
// as a part of itself nor a line of numbers silently left out. The text is narrow
// (single bytes), the numbers in the classic "C" notation (see NumberPairText.h).

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

class CStr;

// The single-byte text of a table file's bytes, a byte-order mark read as one: after the
// UTF-8 mark (as Windows editors save) the text is UTF-8, after FF FE or FE FF UTF-16
// little- or big-endian, each converted to the ANSI code page (Windows-1252; a character
// it lacks becomes '?') without its mark; without a mark the bytes are the text. Line
// ends are kept, so a line keeps its number.
std::string TableTextOfBytes(std::string bytes);

// A table file read whole as that text; false when it cannot be opened or read (a
// folder too), and text stays as it was.
bool ReadTableFile(const std::filesystem::path& path, std::string& text);

enum class ETableLineRead { Line, End, TooLong };

// One line without its line feed; position counts the characters taken. TooLong when
// the line holds more than NNumberPairText::MaxLineLength characters.
ETableLineRead ReadTableLine(std::istream& in, std::string& line, long long& position);

// The tokens of a line, separated by blanks, commas, tabs, carriage returns and the
// other white space.
std::vector<std::string_view> SplitTableLine(std::string_view line);

// Whether the token is meant as a number: a digit, after an optional sign and point.
bool BeginsLikeNumber(std::string_view token);

// The number of the line that starts at the stream's position (the file's first is 1);
// the stream is left where it stood.
std::size_t LineNumberAtStreamPosition(std::istream& in);

// Why a table's line is refused.
enum class ETableLineFault {
    None,
    NotANumber,          // token: a token that is not wholly a number
    OneNumber,           // the line holds one number only
    MoreThanTwoNumbers,  // token: a third number (a decimal comma splits "0,5" into two)
    LineTooLong,         // more than NNumberPairText::MaxLineLength characters
    OutOfRange,          // token: a number the table cannot hold; text tells its range
    TooManyPoints,       // more pairs than the table holds (line 0); token: the most
    NoPoints,            // no line holds a pair (line 0)
};

struct STableLineFault {
    ETableLineFault kind = ETableLineFault::None;
    std::size_t line = 0;  // counted from 1 at the start of the stream
    std::string token;     // as the text writes it
    unsigned text = 0;     // OutOfRange, TooManyPoints: the table's own words, %1% the token
};

// Which number of a pair lies outside a table's range (0 the first, 1 the second, -1
// neither) and the text's id that tells the range (%1% the number as the file writes it).
struct STablePairRange {
    int number = -1;
    unsigned text = 0;
};
using TablePairRange = STablePairRange (*)(double first, double second);

// The pair of a line's tokens when the first begins like a number: both first tokens
// wholly numbers, later tokens words (remarks); otherwise the fault (its line left 0).
STableLineFault ReadTablePair(const std::vector<std::string_view>& tokens, double& first, double& second);

struct SNumberTable {
    std::vector<double> first;
    std::vector<double> second;
    STableLineFault fault;  // when set, first and second hold what was read before it
};

// Reads the pairs from the stream's position to its end, or, with an end position (not
// -1), to the line that ends past it (the next table's heading): the stream is then set
// back to the end of the last line that gave a pair. A line without a token that begins
// like a number, or whose first token is a word, is text: skipped, unless it holds a
// number and a pair follows it (a mistyped first number must not drop its line). Any
// other line must be one pair (ReadTablePair). After maxPairs pairs the reading stops
// there, the stream left after the last. With a range, a pair outside it refuses the
// table on its line (OutOfRange): a point is never left out without a word.
SNumberTable ReadNumberTable(std::istream& in, long long endPosition,
                             std::size_t maxPairs = std::numeric_limits<std::size_t>::max(),
                             TablePairRange range = nullptr);

// A whole file's table, as the loaders of a table take it: its pairs, or the first
// fault; a text without a pair is refused (NoPoints), and so is one of more than
// maxPairs pairs (TooManyPoints, text the table's words with %1% maxPairs).
SNumberTable ReadWholeNumberTable(std::istream& in, TablePairRange range, std::size_t maxPairs = 0,
                                  unsigned tooManyText = 0);

// "Line n: what is wrong there" for the user; what is wrong with the whole text
// (no pairs, too many) without a line.
CStr TableLineFaultText(const STableLineFault& fault);
