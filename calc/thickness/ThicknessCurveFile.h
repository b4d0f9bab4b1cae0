#pragma once
// The thickness-curve file ("*.THK"): plain text, one point a line, the relative
// pressure, a tab and the thickness in ångströms, each written as the shortest "C"
// locale number that reads back exactly, lines ended by CR LF.
//
// Reading takes the lines of numbers in file order, without sorting: a line that holds
// a number must be exactly one pair, each token wholly a number (words after it are
// remarks), with 0 < P/Po < 1 and 0 < t < 100 Å, or the whole file is refused with the
// line and the fault, and so is a line of 1,000 characters or more and a file without a
// pair (see NumberTableLines.h): a point is never left out without a word. Lines of
// words (headings, comments) are skipped. Both CR LF and LF line ends read, and a
// byte-order mark is read as one. The numbers are always stored units, whatever the
// user shows, so a saved curve loads back unchanged.

#include <filesystem>
#include <iosfwd>
#include <string>

#include "isotherm/numeric/NumVector.h"
#include "isotherm/numeric/NumberTableLines.h"

namespace thickness_file {

// Characters a line may hold; a longer line refuses the file.
constexpr std::size_t kMaxLineChars = 999;

// Whether a point may stand in a thickness curve.
bool IsAcceptedPoint(double pressure, double thickness);

// The points of the text, in order (the vectors are replaced); on a refused text the
// fault, and the vectors stay as they were.
STableLineFault ReadCurve(std::istream& in, CNumVector<double>& pressures, CNumVector<double>& thicknesses);
// False when the file cannot be opened; the vectors then stay as they were, and so
// they do when the file is refused (fault set).
bool ReadCurveFile(const std::filesystem::path& path, CNumVector<double>& pressures, CNumVector<double>& thicknesses,
                   STableLineFault& fault);

// What the user is told of a refused file: its name, the line and the fault, and that
// the table keeps its points.
CStr CurveRefusal(const CStr& name, const STableLineFault& fault);

// The file's text for the points (as many lines as the shorter vector has values).
std::string FormatCurve(const CNumVector<double>& pressures, const CNumVector<double>& thicknesses);
// Replaces the file as a whole (never half-written); false when it cannot be written.
bool WriteCurveFile(const std::filesystem::path& path, const CNumVector<double>& pressures,
                    const CNumVector<double>& thicknesses);

}  // namespace thickness_file
