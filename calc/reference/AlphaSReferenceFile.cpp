#include "calc/reference/AlphaSReferenceFile.h"

#include <charconv>
#include <fstream>
#include <string_view>

#include "core/quantities/QuantityTypes.h"
#include "isotherm/numeric/NumberPairText.h"
#include "platform/AtomicFile.h"

namespace alphas_file {

namespace {

constexpr std::string_view kAreaKey = "Area=";

bool IsHeaderBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

// The first token after the line's first '=', read as a number; 0 when there is none.
double ReadArea(std::string_view line)
{
    std::size_t pos = line.find('=') + 1;
    while (pos < line.size() && IsHeaderBlank(line[pos]))
        ++pos;
    std::size_t end = pos;
    while (end < line.size() && !IsHeaderBlank(line[end]))
        ++end;
    double area = 0.0;
    if (end == pos || !ParseNumber(line.substr(pos, end - pos), area))
        return 0.0;
    return area;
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
    char line[kMaxLineChars + 1];
    bool first = true;
    bool firstData = true;
    while (true) {
        in.getline(line, sizeof line);
        const std::streamsize got = in.gcount();
        if (got == 0 && !in.good())
            break;
        // A line longer than the buffer leaves the stream failed with the first 999
        // characters read: they are used and the reading ends.
        const bool cut = in.fail() && !in.eof();
        const std::string_view text(line);
        const bool header = first && text.find(kAreaKey) != std::string_view::npos;
        if (header) {
            reference.area = ReadArea(text);
        } else {
            double x = 0.0;
            double y = 0.0;
            if (ParseNumberPair(text, x, y) && IsAcceptedPoint(x, y)) {
                reference.points.push_back({x, y});
                if (reference.points.size() >= kMaxPoints) {
                    reference.endedEarly = true;
                    break;
                }
            } else if (firstData) {
                reference.endedEarly = true;
                break;
            }
            firstData = false;
        }
        first = false;
        if (cut || !in.good())
            break;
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
