#include "calc/reference/AlphaSReferenceFile.h"

#include <charconv>
#include <sstream>
#include <string_view>

#include "core/quantities/QuantityTypes.h"
#include "core/text/Format.h"
#include "core/text/Str.h"
#include "isotherm/numeric/NumberPairText.h"
#include "isotherm/numeric/NumberTableLines.h"
#include "platform/AtomicFile.h"

namespace alphas_file {

namespace {

constexpr unsigned kReferenceNotLoaded = 39744;    // %1% the file
constexpr unsigned kReferenceKeepsItsPoints = 39743;
constexpr unsigned kReferencePressureRange = 39881;  // %1% the pressure
constexpr unsigned kAlphaSRange = 39883;             // %1% the alpha-s value
constexpr unsigned kReferenceTooManyPoints = 39884;  // %1% the most points

constexpr std::string_view kAreaKey = "Area=";

// The first token after the line's first '=' when it is meant as a number, and then
// wholly one; 0 when there is none or it is a word. Words after it are remarks.
STableLineFault ReadArea(std::string_view line, double& area)
{
    const std::vector<std::string_view> tokens = SplitTableLine(line.substr(line.find('=') + 1));
    area = 0.0;
    if (!tokens.empty() && BeginsLikeNumber(tokens.front()) && !ParseWholeNumber(tokens.front(), area))
        return {ETableLineFault::NotANumber, 0, std::string(tokens.front())};
    return {};
}

// The "C" text a default stream would write ("0.1", "12.5", "0.0001", "1e-09"), with
// as many significant digits as it takes to read back to the same double, so a point
// just below a limit (0.9999999) never rounds onto it and drops out on the next load.
void AppendNumber(std::string& out, double value)
{
    char text[32];
    for (int digits = 1;; ++digits) {
        const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::general, digits);
        double back = 0.0;
        std::from_chars(text, result.ptr, back);
        if (back == value || digits >= 17) {
            out.append(text, result.ptr);
            return;
        }
    }
}

// Which number of a point lies outside the table's range.
STablePairRange ReferencePointRange(double x, double y)
{
    if (!(x > 0.0 && x < 1.0))
        return {0, kReferencePressureRange};
    if (!IsAcceptedPoint(x, y))
        return {1, kAlphaSRange};
    return {};
}

}  // namespace

bool IsAcceptedPoint(double x, double y)
{
    return x > 0.0 && x < 1.0 && y > 0.0 && y < DAlphaS::StaticFormatter().GetMaximum();
}

SReference ReadReference(std::istream& in)
{
    SReference reference;
    const std::size_t line = LineNumberAtStreamPosition(in);
    const long long start = static_cast<long long>(in.tellg());
    long long position = start;
    std::string text;
    // The area line is the first or none; any other first line is read with the data.
    if (ReadTableLine(in, text, position) == ETableLineRead::Line && text.find(kAreaKey) != std::string::npos) {
        reference.fault = ReadArea(text, reference.area);
        if (reference.fault.kind != ETableLineFault::None) {
            reference.fault.line = line;
            reference.area = 0.0;
            return reference;
        }
    } else {
        in.clear();
        in.seekg(start);
    }
    const SNumberTable table = ReadWholeNumberTable(in, ReferencePointRange, kMaxPoints, kReferenceTooManyPoints);
    if (table.fault.kind != ETableLineFault::None) {
        reference = SReference();
        reference.fault = table.fault;
        return reference;
    }
    for (std::size_t i = 0; i < table.first.size(); ++i)
        reference.points.push_back({table.first[i], table.second[i]});
    return reference;
}

bool ReadReferenceFile(const std::filesystem::path& path, SReference& reference)
{
    std::string text;
    if (!ReadTableFile(path, text))
        return false;
    std::istringstream in(std::move(text));
    reference = ReadReference(in);
    return true;
}

CStr ReferenceRefusal(const CStr& name, const STableLineFault& fault)
{
    return CStr(LoadFormat(kReferenceNotLoaded) % name.ToWide()) + CStr(u"\n\n") + TableLineFaultText(fault) +
           CStr(u"\n\n") + CStr(kReferenceKeepsItsPoints);
}

std::string FormatReference(double area, const std::vector<SPoint>& points)
{
    std::string out;
    out.reserve(16 + points.size() * 24);
    out += kAreaKey;
    AppendNumber(out, area);
    out += "\r\n";
    for (const SPoint& point : points) {
        AppendNumber(out, point.x);
        out += '\t';
        AppendNumber(out, point.y);
        out += "\r\n";
    }
    return out;
}

bool WriteReferenceFile(const std::filesystem::path& path, double area, const std::vector<SPoint>& points)
{
    return platform::WriteFileAtomically(path, FormatReference(area, points));
}

}  // namespace alphas_file
