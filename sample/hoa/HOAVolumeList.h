#pragma once
// The quantities adsorbed ("volumes", cm3/g STP) of the heat-of-adsorption report: the edits
// the volume editor makes to the list, and "*.QNT" volume lists. The list rises strictly (the
// editor's cells check that), holds at most 1000 volumes and is never empty: whenever it would
// be, it becomes the single default volume 0.0001. "Shows the same" compares two volumes as
// the volume's formatter displays them.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hoa_volumes {

constexpr std::size_t kMaxVolumes = 1000;

// Back to the single default volume.
void Reset(std::vector<double>& volumes);
// A volume halfway between row-1 and row (half the first before row 0); refused at 1000
// volumes and when volume `row` shows as the default does.
bool InsertBefore(std::vector<double>& volumes, std::size_t row);
// Erases the volume; true when that emptied the list and it was reset.
bool Delete(std::vector<double>& volumes, std::size_t row);
// The last step carried on (2b - c; a single volume doubled); refused at 1000 volumes.
bool Append(std::vector<double>& volumes);
// `points` evenly spaced volumes from minimum to maximum put into the list in order, each
// skipped where a volume shows the same; a list holding only the default is emptied first.
// Stops at 1000 volumes.
void AddRange(std::vector<double>& volumes, double minimum, double maximum, unsigned points);
// Whether the value fits between the volumes above and below row (-1 and the volume's
// maximum past the ends), strictly.
bool FitsAt(const std::vector<double>& volumes, std::size_t row, double value);
// The list reset, then every number held to the volume's range and placed after the volumes
// not greater than it, while fewer than 1000 are held.
void Load(std::vector<double>& volumes, const std::vector<double>& numbers);

// A "*.QNT" file: one volume per line, general format with 6 significant digits.
std::string FormatQuantityList(const std::vector<double>& volumes);
// The numbers of a "*.QNT" file, separated by any white space, the last one also when no line
// break follows it; false when text that is not a number stopped the reading (the numbers
// before it are kept).
bool ReadQuantityList(std::string_view text, std::vector<double>& numbers);

}  // namespace hoa_volumes
