// The data lines of a text isotherm: each line is either text to skip or exactly one
// point; the first line that is neither refuses the whole file, so that a mistyped
// number is never read as a part of itself nor a point silently left out.

#include <istream>
#include <string>
#include <string_view>

#include "isotherm/collected/CollectedDataImport.h"
#include "isotherm/numeric/NumberPairText.h"

namespace {

// The separators of the number-pair text, and the carriage return and other white
// space, which only ever end a token.
bool IsImportLineSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Whether the token is meant as a number: a digit, after an optional sign and point.
bool BeginsLikeNumber(std::string_view token)
{
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    if (i < token.size() && token[i] == '.')
        ++i;
    return i < token.size() && token[i] >= '0' && token[i] <= '9';
}

std::vector<std::string_view> SplitImportLine(std::string_view line)
{
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsImportLineSeparator(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !IsImportLineSeparator(line[pos]))
            ++pos;
        if (pos > start)
            tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

// The number of the line that starts at the stream's position (the file's first is 1);
// the stream is left where it stood.
std::size_t LineNumberAtStreamPosition(std::istream& in)
{
    in.clear();
    const std::streamoff at = in.tellg();
    if (at <= 0)
        return 1;
    in.seekg(0);
    std::size_t line = 1;
    for (std::streamoff i = 0; i < at; ++i) {
        const int c = in.get();
        if (c == std::char_traits<char>::eof())
            break;
        if (c == '\n')
            ++line;
    }
    in.clear();
    in.seekg(at);
    return line;
}

enum class EImportLineRead { Line, End, TooLong };

// One line without its line feed.
EImportLineRead ReadImportLine(std::istream& in, std::string& line)
{
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr)
        return EImportLineRead::End;
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        if (c == '\n')
            return EImportLineRead::Line;
        if (line.size() == NNumberPairText::MaxLineLength)
            return EImportLineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    return any ? EImportLineRead::Line : EImportLineRead::End;
}

SIsothermLineFault ImportLineFault(EIsothermLineFault kind, std::size_t line, std::string_view token = {})
{
    return {kind, line, std::string(token)};
}

// The point of one line that holds a number; a fault when it holds no point.
SIsothermLineFault ReadImportPoint(const std::vector<std::string_view>& tokens, std::size_t line, bool relative,
                                   double& pressure, double& quantity)
{
    using enum EIsothermLineFault;
    if (!ParseWholeNumber(tokens[0], pressure))
        return ImportLineFault(NotANumber, line, tokens[0]);
    if (tokens.size() < 2)
        return ImportLineFault(OneNumber, line);
    if (!ParseWholeNumber(tokens[1], quantity))
        return ImportLineFault(NotANumber, line, tokens[1]);
    for (std::size_t i = 2; i < tokens.size(); ++i)
        if (BeginsLikeNumber(tokens[i]))
            return ImportLineFault(MoreThanTwoNumbers, line, tokens[i]);
    if (relative && !(pressure > 0.0 && pressure <= 1.0))
        return ImportLineFault(RelativeOutOfRange, line, tokens[0]);
    if (!relative && !(pressure > 0.0))
        return ImportLineFault(PressureNotAbove0, line, tokens[0]);
    return {};
}

}  // namespace

SIsothermTextPoints ReadIsothermTextPoints(std::istream& in, bool relative, std::size_t maxPoints)
{
    SIsothermTextPoints points;
    std::size_t line = LineNumberAtStreamPosition(in);
    std::string text;
    for (;; ++line) {
        const EImportLineRead read = ReadImportLine(in, text);
        if (read == EImportLineRead::End)
            break;
        if (read == EImportLineRead::TooLong) {
            points.fault = ImportLineFault(EIsothermLineFault::LineTooLong, line);
            return points;
        }
        const std::vector<std::string_view> tokens = SplitImportLine(text);
        bool holdsNumber = false;
        for (const std::string_view token : tokens)
            holdsNumber = holdsNumber || BeginsLikeNumber(token);
        if (!holdsNumber)
            continue;  // blank, or words: a second header line, a remark
        double pressure = 0.0;
        double quantity = 0.0;
        points.fault = ReadImportPoint(tokens, line, relative, pressure, quantity);
        if (points.fault.kind == EIsothermLineFault::None && points.pressures.size() == maxPoints)
            points.fault = ImportLineFault(EIsothermLineFault::TooManyPoints, line);
        if (points.fault.kind != EIsothermLineFault::None)
            return points;
        points.pressures.push_back(pressure);
        points.quantities.push_back(quantity);
    }
    if (points.pressures.empty())
        points.fault = ImportLineFault(EIsothermLineFault::NoPoints, 0);
    return points;
}
