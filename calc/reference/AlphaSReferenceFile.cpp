#include "calc/reference/AlphaSReferenceFile.h"

#include <charconv>
#include <fstream>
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

}  // namespace

bool IsAcceptedPoint(double x, double y)
{
    return x > 0.0 && x < 1.0 && y > 0.0 && y < DAlphaS::StaticFormatter().GetMaximum();
}

SReference ReadReference(std::istream& in)
{
    SReference reference;
    std::size_t line = LineNumberAtStreamPosition(in);
    long long position = static_cast<long long>(in.tellg());
    long long lineStart = position;
    std::string text;
    ETableLineRead read = ReadTableLine(in, text, position);
    // The area line is the first or none; any other first line is the first data line.
    if (read == ETableLineRead::Line && text.find(kAreaKey) != std::string::npos) {
        reference.fault = ReadArea(text, reference.area);
        if (reference.fault.kind != ETableLineFault::None) {
            reference.fault.line = line;
            reference.area = 0.0;
            return reference;
        }
        ++line;
        lineStart = position;
        read = ReadTableLine(in, text, position);
    }
    if (read == ETableLineRead::End)
        return reference;
    if (read == ETableLineRead::TooLong) {
        reference = SReference();
        reference.fault = {ETableLineFault::LineTooLong, line, {}};
        return reference;
    }
    // A first data line that is no point ends the reading, told: a heading, not a table.
    const std::vector<std::string_view> tokens = SplitTableLine(text);
    double x = 0.0;
    double y = 0.0;
    if (tokens.empty() || !BeginsLikeNumber(tokens.front())) {
        reference.endedEarly = true;
        return reference;
    }
    if (const STableLineFault fault = ReadTablePair(tokens, x, y); fault.kind != ETableLineFault::None) {
        reference = SReference();
        reference.fault = fault;
        reference.fault.line = line;
        return reference;
    }
    if (!IsAcceptedPoint(x, y)) {
        reference.endedEarly = true;
        return reference;
    }
    in.clear();
    in.seekg(lineStart);
    const SNumberTable table = ReadNumberTable(in, -1);
    if (table.fault.kind != ETableLineFault::None) {
        reference = SReference();
        reference.fault = table.fault;
        return reference;
    }
    for (std::size_t i = 0; i < table.first.size(); ++i) {
        if (!IsAcceptedPoint(table.first[i], table.second[i]))
            continue;
        reference.points.push_back({table.first[i], table.second[i]});
        if (reference.points.size() >= kMaxPoints) {
            reference.endedEarly = true;
            break;
        }
    }
    return reference;
}

bool ReadReferenceFile(const std::filesystem::path& path, SReference& reference)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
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
