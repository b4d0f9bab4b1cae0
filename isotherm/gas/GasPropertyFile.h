#pragma once
// The text form of a gas property file (*.FPI): a header "FPIv7", one line
// per constant, the keyed rows "temperature", "psat", "psub", "gamma" and
// "vliquid", then one line per pressure with its Z at every temperature.
// Numbers are read and written in the classic locale whatever the user's.

#include <optional>
#include <string>
#include <string_view>

struct SGasPropertyData;

namespace NGasPropertyFile {

// The version that Format writes.
constexpr int CurrentVersion = 7;

// Reads a property file's text into data (reset to the defaults first) and
// returns its status (NGasFileStatus). data is complete only when the status
// is at most NGasFileStatus::LastReadable; otherwise it must be discarded.
int Parse(std::string_view text, SGasPropertyData& data);

// The text of the file, lines ending in CR LF. Every row gets one value per
// temperature (0 for a per-temperature value the table lacks, -1 for a grid
// value), so the text reads back whole. Nothing when the file could not be
// read back: a number not finite (or out of range once rounded to 15 digits),
// or an axis that does not increase strictly as written.
std::optional<std::string> Format(const SGasPropertyData& data);

}  // namespace NGasPropertyFile
