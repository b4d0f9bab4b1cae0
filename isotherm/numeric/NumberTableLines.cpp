/*
 * Turns the bytes of a table file into single-byte text and its lines into pairs of numbers, or
 * into the first fault that refuses the table. ReadNumberTable drives the work: ReadTableLine
 * takes a line, SplitTableLine cuts it, ReadTablePair judges the tokens, and an optional range
 * function checks the values. ReadWholeNumberTable adds the checks that concern the text as a
 * whole, and TableLineFaultText words a fault for the user. Position and line number are counted
 * along with the reading, and both depend on where the stream stands at the start.
 */
#include "isotherm/numeric/NumberTableLines.h"

#include <fstream>
#include <istream>
#include <iterator>

#include "core/text/Format.h"
#include "core/text/Str.h"
#include "isotherm/numeric/NumberPairText.h"
#include "platform/TextCodec.h"

namespace {

constexpr unsigned kTableFaultLine = 39150;        // %1% the line, %2% what is wrong there
constexpr unsigned kTableNotANumber = 39151;       // %1% the token
constexpr unsigned kTableLineTooLong = 39156;      // %1% the longest line
constexpr unsigned kTableOneNumber = 39740;
constexpr unsigned kTableThirdNumber = 39741;      // %1% the third number
constexpr unsigned kTableNoPoints = 39880;

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

// The UTF-16 units of the bytes in the given order; an odd last byte is dropped.
std::u16string Utf16Units(std::string_view bytes, bool littleEndian)
{
    std::u16string units;
    units.reserve(bytes.size() / 2);
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Taken as unsigned, or a byte from 0x80 up would be sign-extended and overwrite the other
        // half. The bytes 41 00 in little-endian order and 00 41 in big-endian order both give
        // 0x0041.
        const auto a = static_cast<unsigned char>(bytes[i]);
        const auto b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(static_cast<char16_t>(littleEndian ? (b << 8) | a : (a << 8) | b));
    }
    return units;
}

// The separators of the number-pair text, and the carriage return and other white
// space, which only ever end a token.
bool IsTableLineSeparator(char c)
{
    return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Decides whether a line can be skipped as plain text. A token such as "3a" counts as number-like,
// so its line is judged and not passed over.
bool HoldsNumberLikeToken(const std::vector<std::string_view>& tokens)
{
    for (const std::string_view token : tokens)
        if (BeginsLikeNumber(token))
            return true;
    return false;
}

STableLineFault TableFault(ETableLineFault kind, std::string_view token = {})
{
    // The line stays 0 here; ReadNumberTable, which counts the lines, fills it in.
    return {kind, 0, std::string(token)};
}

// A token of the text's bytes (its ANSI code page) as the user reads it.
std::wstring TableToken(const std::string& token)
{
    CStr text;
    text = token;
    return text.ToWide();
}

}  // namespace

std::string TableTextOfBytes(std::string bytes)
{
    // The view points into bytes, which must stay unchanged until the conversion is done.
    const std::string_view view(bytes);
    if (view.starts_with(kUtf8Mark))
        return platform::EncodeWindows1252(platform::DecodeUtf8Lenient(view.substr(kUtf8Mark.size())));
    if (view.starts_with(kUtf16LeMark) || view.starts_with(kUtf16BeMark))
        return platform::EncodeWindows1252(Utf16Units(view.substr(2), view.starts_with(kUtf16LeMark)));
    return bytes;
}

bool ReadTableFile(const std::filesystem::path& path, std::string& text)
{
    // Binary mode keeps the byte-order mark and the line ends exactly as they are stored.
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    std::string bytes;
    // A folder opens as a file, and the file buffer throws on its failed read (as on any
    // read error): that is a file that cannot be read, not a fault of the program.
    try {
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return false;
    }
    if (in.bad())
        return false;
    // Assigned only after the whole read has succeeded, so a failure leaves the caller's text
    // alone.
    text = TableTextOfBytes(std::move(bytes));
    return true;
}

ETableLineRead ReadTableLine(std::istream& in, std::string& line, long long& position)
{
    line.clear();
    // Reading from the buffer leaves the stream's state flags untouched, even at the end; the
    // result alone tells the caller how the read went.
    std::streambuf* buffer = in.rdbuf();
    if (buffer == nullptr)
        return ETableLineRead::End;
    // Tells a last line without a line feed, which is still a line, from an end where no character
    // was left.
    bool any = false;
    for (int c = buffer->sbumpc(); c != std::char_traits<char>::eof(); c = buffer->sbumpc()) {
        any = true;
        ++position;
        if (c == '\n')
            return ETableLineRead::Line;
        // The character that exceeds the limit has already been taken and counted; the rest of the
        // line stays in the stream.
        if (line.size() == NNumberPairText::MaxLineLength)
            return ETableLineRead::TooLong;
        line.push_back(static_cast<char>(c));
    }
    return any ? ETableLineRead::Line : ETableLineRead::End;
}

std::vector<std::string_view> SplitTableLine(std::string_view line)
{
    // The tokens are views into the line's characters, so they hold only while the caller keeps
    // that line unchanged.
    std::vector<std::string_view> tokens;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && IsTableLineSeparator(line[pos]))
            ++pos;
        const std::size_t start = pos;
        while (pos < line.size() && !IsTableLineSeparator(line[pos]))
            ++pos;
        // Separators at the end of the line leave nothing after them, and this keeps an empty
        // token out: "1,,2 " gives just "1" and "2".
        if (pos > start)
            tokens.push_back(line.substr(start, pos - start));
    }
    return tokens;
}

// Looks only at the beginning: "-.5" and "3rd" pass, while "-", "." and "e5" do not. Whether the
// whole token is a number is left to ParseWholeNumber.
bool BeginsLikeNumber(std::string_view token)
{
    std::size_t i = 0;
    if (i < token.size() && (token[i] == '+' || token[i] == '-'))
        ++i;
    if (i < token.size() && token[i] == '.')
        ++i;
    return i < token.size() && token[i] >= '0' && token[i] <= '9';
}

std::size_t LineNumberAtStreamPosition(std::istream& in)
{
    // tellg answers -1 on a failed stream, which would be taken for the first line.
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

STableLineFault ReadTablePair(const std::vector<std::string_view>& tokens, double& first, double& second)
{
    using enum ETableLineFault;
    // first is written as soon as its token parses, even if a later token is refused, so the
    // caller may use the pair only when the fault is None.
    if (tokens.empty() || !ParseWholeNumber(tokens[0], first))
        return TableFault(NotANumber, tokens.empty() ? std::string_view() : tokens[0]);
    if (tokens.size() < 2)
        return TableFault(OneNumber);
    if (!ParseWholeNumber(tokens[1], second))
        return TableFault(NotANumber, tokens[1]);
    // Words after the pair are remarks, but a number there most likely comes from a decimal comma:
    // "0,5 12" splits into 0, 5 and 12 and is refused with the token "12".
    for (std::size_t i = 2; i < tokens.size(); ++i)
        if (BeginsLikeNumber(tokens[i]))
            return TableFault(MoreThanTwoNumbers, tokens[i]);
    return {};
}

SNumberTable ReadNumberTable(std::istream& in, long long endPosition, std::size_t maxPairs, TablePairRange range)
{
    SNumberTable table;
    // This also clears the stream's error state, so it must run before tellg below.
    std::size_t line = LineNumberAtStreamPosition(in);
    long long position = static_cast<long long>(in.tellg());
    long long lastPair = position;
    // A line of words with a number (a remark, or the next table's name) refuses the
    // table only when a pair follows it.
    STableLineFault pending;
    std::string text;
    for (; table.first.size() < maxPairs; ++line) {
        const ETableLineRead read = ReadTableLine(in, text, position);
        if (read == ETableLineRead::End)
            break;
        if (read == ETableLineRead::TooLong) {
            table.fault = {ETableLineFault::LineTooLong, line, {}};
            return table;
        }
        // Tested before the line is parsed, so a line that crosses the end position gives no pair:
        // with an end of 50, a line ending at 52 is left for the next reader. A pending fault is
        // dropped here as well, since no pair followed it.
        if (endPosition != -1 && position > endPosition) {
            in.clear();
            in.seekg(lastPair);
            return table;
        }
        const std::vector<std::string_view> tokens = SplitTableLine(text);
        if (!HoldsNumberLikeToken(tokens))
            continue;  // blank, or words: a heading, a remark
        double first = 0.0;
        double second = 0.0;
        STableLineFault fault = ReadTablePair(tokens, first, second);
        fault.line = line;
        // "o.5 12" starts with a word, so its fault is only kept for now. If "0.6 13" follows, the
        // table is refused at the "o.5" line; if nothing but words follows, the line passes as a
        // remark. Only the earliest such line is kept.
        if (fault.kind != ETableLineFault::None && !BeginsLikeNumber(tokens.front())) {
            if (pending.kind == ETableLineFault::None)
                pending = fault;
            continue;
        }
        // The pending line stands earlier in the text, so it is reported ahead of any fault of
        // this line.
        if (pending.kind != ETableLineFault::None)
            fault = pending;
        if (fault.kind == ETableLineFault::None && range != nullptr) {
            if (const STablePairRange outside = range(first, second); outside.number >= 0) {
                // The range function's number indexes the tokens directly and must be 0 or 1; the
                // user then sees the number as written in the text.
                const std::string_view token = tokens[static_cast<std::size_t>(outside.number)];
                fault = {ETableLineFault::OutOfRange, line, std::string(token), outside.text};
            }
        }
        if (fault.kind != ETableLineFault::None) {
            table.fault = fault;
            return table;
        }
        table.first.push_back(first);
        table.second.push_back(second);
        lastPair = position;
    }
    // The stream must be cleared first, as seekg does not move a failed one. Lines of text read
    // after the last pair are thereby given back when an end position was set.
    in.clear();
    if (endPosition != -1 || table.first.size() == maxPairs)
        in.seekg(lastPair);
    return table;
}

SNumberTable ReadWholeNumberTable(std::istream& in, TablePairRange range, std::size_t maxPairs, unsigned tooManyText)
{
    // Reads one pair beyond the limit so that an excess can be noticed: with maxPairs 100, up to
    // 101 pairs are read, and a count of 101 is refused. A maxPairs of 0 means no limit.
    const std::size_t most = maxPairs != 0 ? maxPairs + 1 : std::numeric_limits<std::size_t>::max();
    SNumberTable table = ReadNumberTable(in, -1, most, range);
    if (table.fault.kind != ETableLineFault::None)
        return table;
    if (table.first.empty())
        table.fault = {ETableLineFault::NoPoints, 0, {}, 0};
    else if (maxPairs != 0 && table.first.size() > maxPairs)
        table.fault = {ETableLineFault::TooManyPoints, 0, std::to_string(maxPairs), tooManyText};
    return table;
}

CStr TableLineFaultText(const STableLineFault& fault)
{
    CStr what;
    // Faults of a single line break out of the switch and get the line number put before them;
    // faults of the whole text return at once, as their line is 0.
    switch (fault.kind) {
    case ETableLineFault::NotANumber:
        what = CStr(LoadFormat(kTableNotANumber) % TableToken(fault.token));
        break;
    case ETableLineFault::OneNumber:
        what = CStr(kTableOneNumber);
        break;
    case ETableLineFault::MoreThanTwoNumbers:
        what = CStr(LoadFormat(kTableThirdNumber) % TableToken(fault.token));
        break;
    case ETableLineFault::LineTooLong:
        what = CStr(LoadFormat(kTableLineTooLong) % NNumberPairText::MaxLineLength);
        break;
    case ETableLineFault::OutOfRange:
        what = CStr(LoadFormat(fault.text) % TableToken(fault.token));
        break;
    case ETableLineFault::TooManyPoints:
        return CStr(LoadFormat(fault.text) % TableToken(fault.token));
    case ETableLineFault::NoPoints:
        return CStr(kTableNoPoints);
    case ETableLineFault::None:
        return CStr();
    }
    return CStr(LoadFormat(kTableFaultLine) % fault.line % what.ToWide());
}
