/*
 * Reads files the program wrote and picks lines, strings, table rows and single values out of
 * them. FileBytes gives the raw bytes, from which ReadProgramText makes UTF-8 text and
 * Utf16Strings extracts strings; the text searches work on a string the caller has already read. A
 * file that cannot be opened reads as empty, so the searches find nothing instead of throwing.
 */
#include "tests/acceptance/support/ProgramFiles.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/TextCodec.h"

namespace acceptance {
namespace {

// Low byte first: 4B 00 gives 0x004B. The casts keep bytes from 0x80 up from turning negative; the
// caller makes sure that i + 1 is inside.
char16_t UnitAt(const std::string& bytes, std::size_t i)
{
    return static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
}

// The whole word has to be used up: "0.5000" is a number, "12a" is not.
bool IsNumber(const std::string& word)
{
    std::istringstream in(word);
    double value = 0;
    return (in >> value) && in.peek() == std::char_traits<char>::eof();
}

// An "hh:mm" elapsed time, a column of the isotherm table that is no number.
bool IsElapsedTime(const std::string& word)
{
    // Exactly two digits on each side: "01:30" passes, "1:30" does not and would end the table.
    return word.size() == 5 && word[2] == ':' && std::isdigit(static_cast<unsigned char>(word[0])) &&
           std::isdigit(static_cast<unsigned char>(word[1])) && std::isdigit(static_cast<unsigned char>(word[3])) &&
           std::isdigit(static_cast<unsigned char>(word[4]));
}

}  // namespace

std::string FileBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadProgramText(const std::filesystem::path& file)
{
    const std::string bytes = FileBytes(file);
    std::string text;
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
        std::u16string units;
        // Starts after the two bytes of the mark; an odd last byte is left out.
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2)
            units += UnitAt(bytes, i);
        text = platform::EncodeUtf8(units);
    } else {
        text = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    }
    std::string lines;
    for (const char c : text)
        if (c != '\r')
            lines += c;
    return lines;
}

std::vector<std::string> LinesHolding(const std::string& text, const std::string& piece)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(piece) != std::string::npos)
            lines.push_back(line);
    return lines;
}

std::vector<std::string> Utf16Strings(const std::filesystem::path& file, std::size_t minimumLength)
{
    const std::string bytes = FileBytes(file);
    // A string may start at an even or an odd byte: both alignments, ordered by where each starts.
    std::vector<std::pair<std::size_t, std::string>> found;
    // Plain text read one byte off also gives valid units (41 00 42 00 holds 0x4200), so the
    // result can contain odd strings beside the real ones. Search it for a part rather than by
    // position.
    for (std::size_t alignment = 0; alignment < 2; ++alignment) {
        std::string current;
        std::size_t length = 0;
        std::size_t start = alignment;
        const auto finish = [&](std::size_t next) {
            // The length counts UTF-16 units, not the UTF-8 bytes in current, which can be more.
            if (length >= minimumLength)
                found.emplace_back(start, current);
            current.clear();
            length = 0;
            start = next;
        };
        for (std::size_t i = alignment; i + 1 < bytes.size(); i += 2) {
            const char16_t c = UnitAt(bytes, i);
            // Control characters, the zero unit and surrogates end a string.
            if (c >= 0x20 && c != 0x7F && !(c >= 0xD800 && c < 0xE000) && c != 0xFFFF && c != 0xFFFE) {
                current += platform::EncodeUtf8(std::u16string(1, c));
                ++length;
            } else {
                finish(i + 2);
            }
        }
        // Keeps a string that runs up to the end of the file.
        finish(bytes.size());
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> strings;
    for (auto& [offset, text] : found)
        strings.push_back(std::move(text));
    return strings;
}

bool AnyHolds(const std::vector<std::string>& texts, const std::string& part)
{
    for (const std::string& text : texts)
        if (text.find(part) != std::string::npos)
            return true;
    return false;
}

std::vector<std::vector<double>> NumberTableAfter(const std::string& text, const std::string& heading)
{
    std::vector<std::vector<double>> rows;
    std::istringstream lines(text);
    std::string line;
    bool headingSeen = false;
    bool ruleSeen = false;
    while (std::getline(lines, line)) {
        if (!headingSeen) {
            headingSeen = line.find(heading) != std::string::npos;
            continue;
        }
        if (!ruleSeen) {
            // The rule must be on a later line than the heading; dashes in the heading's own line
            // do not count.
            ruleSeen = line.find("-----") != std::string::npos;
            continue;
        }
        std::istringstream words(line);
        std::vector<double> row;
        for (std::string word; words >> word;) {
            // "0.05 01:30 12.4" becomes the row 0.05, 12.4.
            if (IsElapsedTime(word))
                continue;
            // The numbers already read from this line are dropped with it.
            if (!IsNumber(word))
                return rows;
            row.push_back(std::stod(word));
        }
        // A blank line ends the table too.
        if (row.empty())
            return rows;
        rows.push_back(row);
    }
    return rows;
}

std::string PrintedValue(const std::string& text, const std::string& label)
{
    const std::size_t at = text.find(label + ":");
    if (at == std::string::npos)
        return {};
    // Cut at the line's end, so that a label with nothing after it gives "" and not the next
    // line's first word. "Mass: 0.5000 g" gives "0.5000".
    std::istringstream rest(text.substr(at + label.size() + 1, text.find('\n', at) - at - label.size() - 1));
    std::string word;
    rest >> word;
    return word;
}

bool FileHoldsDouble(const std::filesystem::path& file, double value)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    char pattern[sizeof value];
    std::memcpy(pattern, &value, sizeof value);
    // Matches the exact bit pattern at any offset, so a value that differs only by rounding is not
    // found. The length is passed because the pattern may contain zero bytes, as that of 0.5 does.
    return bytes.find(std::string(pattern, sizeof pattern)) != std::string::npos;
}

}  // namespace acceptance
