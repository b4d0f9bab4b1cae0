#pragma once
// The thickness-curve file ("*.THK"): plain text, one point a line, the relative
// pressure, a tab and the thickness in ångströms, each written as the shortest "C"
// locale number that reads back exactly, lines ended by CR LF.
//
// Reading takes the first two numbers of each line (separated by blanks, commas, tabs),
// in file order, without sorting. A line is accepted when 0 < P/Po < 1 and 0 < t <
// 100 Å; other lines, headers and comments are skipped. At most 999 characters of a
// line are used: a longer line is used up to there and ends the reading. Both CR LF and
// LF line ends read. The numbers are always stored units, whatever the user shows, so
// a saved curve loads back unchanged.

#include <filesystem>
#include <iosfwd>
#include <string>

#include "isotherm/numeric/NumVector.h"

namespace thickness_file {

// Characters of a line that are used; a longer line ends the reading.
constexpr std::size_t kMaxLineChars = 999;

// Whether a point may stand in a thickness curve.
bool IsAcceptedPoint(double pressure, double thickness);

// The accepted points of the text, in order (the vectors are replaced).
void ReadCurve(std::istream& in, CNumVector<double>& pressures, CNumVector<double>& thicknesses);
// False when the file cannot be opened; the vectors then stay as they were.
bool ReadCurveFile(const std::filesystem::path& path, CNumVector<double>& pressures,
                   CNumVector<double>& thicknesses);

// The file's text for the points (as many lines as the shorter vector has values).
std::string FormatCurve(const CNumVector<double>& pressures, const CNumVector<double>& thicknesses);
// Replaces the file as a whole (never half-written); false when it cannot be written.
bool WriteCurveFile(const std::filesystem::path& path, const CNumVector<double>& pressures,
                    const CNumVector<double>& thicknesses);

}  // namespace thickness_file
