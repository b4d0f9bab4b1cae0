#pragma once
// The alpha-s reference file ("*.ALS"): plain single-byte text. An optional first line
// "Area=<number>" gives the reference material's surface area; then one point a line,
// the relative pressure and the alpha-s value, each written as the shortest "C" locale
// number that reads back exactly, separated by a tab, lines ended by CR LF.
//
// Reading takes the points in file order, without sorting. The area is the first token
// after "Area="; when it begins like a number it must be wholly one (a word gives 0).
// Each line that holds a number must be exactly one pair, each token wholly a number
// (words after it are remarks), with 0 < P/Po < 1 and 0 < alpha-s < 1000, or the whole
// file is refused with the line and the fault, and so is a line of 1,000 characters or
// more, a file without a point and one of more than 10,000 (see NumberTableLines.h):
// the table is what the file holds or stays as it was. Lines of words (headings,
// comments) are skipped. Both CR LF and LF line ends read, and a byte-order mark is
// read as one.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "isotherm/numeric/NumberTableLines.h"

namespace alphas_file {

// Characters a line may hold; a longer line refuses the file.
constexpr std::size_t kMaxLineChars = 999;
// Points read at most.
constexpr std::size_t kMaxPoints = 10000;

struct SPoint {
    double x = 0.0;  // relative pressure
    double y = 0.0;  // alpha-s
};

struct SReference {
    double area = 0.0;
    std::vector<SPoint> points;
    // Why the file is refused; then area and points are empty.
    STableLineFault fault;
};

// Whether a point may stand in a reference table.
bool IsAcceptedPoint(double x, double y);

SReference ReadReference(std::istream& in);
// False when the file cannot be opened; the reference then stays as it was.
bool ReadReferenceFile(const std::filesystem::path& path, SReference& reference);
// What the user is told of a refused file: its name, the line and the fault, and that
// the table keeps its points.
CStr ReferenceRefusal(const CStr& name, const STableLineFault& fault);

// The file's text: the area line, then one line per point.
std::string FormatReference(double area, const std::vector<SPoint>& points);
// Replaces the file as a whole (never half-written); false when it cannot be written.
bool WriteReferenceFile(const std::filesystem::path& path, double area, const std::vector<SPoint>& points);

}  // namespace alphas_file
