#pragma once
// Reading what the program wrote, as a user reads it: its text exports and reports (UTF-16
// with a byte-order mark, or UTF-8) and the analyser unit's log (Unit > Log).
#include <filesystem>
#include <string>
#include <vector>

namespace acceptance {

// A text file the program wrote, as UTF-8 with "\n" line ends ("" when it cannot be read).
std::string ReadProgramText(const std::filesystem::path& file);
// The lines of a text that hold piece (a log's lines naming a file), in order.
std::vector<std::string> LinesHolding(const std::string& text, const std::string& piece);

// A file's bytes as they are on disk ("" when it cannot be read).
std::string FileBytes(const std::filesystem::path& file);

// The texts of a binary file's UTF-16 strings (the unit log's entries), in file order.
std::vector<std::string> Utf16Strings(const std::filesystem::path& file, std::size_t minimumLength = 4);
// Whether any of the texts holds part.
bool AnyHolds(const std::vector<std::string>& texts, const std::string& part);

// The rows of numbers of a text table: the lines after the first dashed rule ("-----") that
// follows the first line containing heading, up to the first line that is not all numbers
// (an "hh:mm" elapsed time is left out of its row). Empty when the heading or the rule is
// missing.
std::vector<std::vector<double>> NumberTableAfter(const std::string& text, const std::string& heading);

// The word after "label:" on the first line holding it, a printed number of a report ("" when
// there is none).
std::string PrintedValue(const std::string& text, const std::string& label);

// Whether the file holds the number as the program stores it (an 8-byte little-endian double).
bool FileHoldsDouble(const std::filesystem::path& file, double value);

}  // namespace acceptance
