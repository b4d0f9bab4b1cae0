/*
 * Finds a keyword in a stream and reads the lines of two numbers that follow it. ReadNumberPairs
 * takes one line at a time through ReadLine, and ParseNumberPair cuts it into two tokens, each
 * converted by ParseNumber. ReadLine takes its characters straight from the stream buffer, so the
 * position is counted by hand, one per character, and later used for seeking. The two parsers that
 * take a C string only add a null check.
 */
#include "isotherm/numeric/NumberPairText.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <string>

namespace {

char LowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsSeparator(char c)
{
    // A carriage return does not separate here: in "1 2\r" the second token is "2\r", which
    // ParseNumber still reads as 2 because it ignores what follows the number.
    return c == ' ' || c == ',' || c == '\t' || c == '\n';
}

// The next token of text from pos on; empty when there is none.
std::string_view NextToken(std::string_view text, std::size_t& pos)
{
    while (pos < text.size() && IsSeparator(text[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSeparator(text[pos]))
        ++pos;
    return text.substr(start, pos - start);
}

// Reads one line (without its line feed) into line. False when nothing was left to
// read, or when the line reaches the length limit; the stream is failed then.
bool ReadLine(std::istream& in, std::string& line, long long& position)
{
    line.clear();
    // The true keeps leading white space in place; otherwise blank lines would be swallowed here
    // without being counted in position.
    const std::istream::sentry ready(in, true);
    if (!ready)
        return false;
    std::streambuf& buffer = *in.rdbuf();
    for (;;) {
        const int c = buffer.sbumpc();
        if (c == std::char_traits<char>::eof()) {
            // A last line without a line feed still counts as a line, so only the end is flagged;
            // with nothing read, the stream fails too.
            in.setstate(line.empty() ? std::ios::eofbit | std::ios::failbit : std::ios::eofbit);
            return !line.empty();
        }
        ++position;
        if (c == '\n')
            return true;
        // Tested after the line feed, so a line of exactly MaxLineLength characters passes and the
        // next character fails it.
        if (line.size() == NNumberPairText::MaxLineLength) {
            in.setstate(std::ios::failbit);
            return false;
        }
        line.push_back(static_cast<char>(c));
    }
}

}  // namespace

long long FindKeyword(std::istream& in, std::string_view keyword, long long start)
{
    if (start != -1) {
        in.clear();
        in.seekg(start);
    }
    long long position = in.good() ? static_cast<long long>(in.tellg()) : -1;
    if (keyword.empty() || keyword.size() > NNumberPairText::MaxKeywordLength || position < 0) {
        in.clear();
        return -1;
    }
    const char first = LowerAscii(keyword.front());
    char c = 0;
    while (in.get(c)) {
        ++position;
        if (LowerAscii(c) != first)
            continue;
        // A candidate: compare the rest, and come back after its first letter when
        // it is not the keyword.
        const long long candidate = position;
        // With the keyword "aab" in "aaab", the candidate at 1 fails on the third "a"; the search
        // resumes at 1, finds the candidate at 2 and returns 2 + 3 - 1 = 4.
        std::size_t matched = 1;
        while (matched < keyword.size() && in.get(c) && LowerAscii(c) == LowerAscii(keyword[matched]))
            ++matched;
        if (matched == keyword.size())
            return candidate + static_cast<long long>(keyword.size()) - 1;
        // The comparison may have run into the end of the stream, and seekg does nothing on a
        // failed stream.
        in.clear();
        in.seekg(candidate);
        position = candidate;
    }
    in.clear();
    return -1;
}

bool ParseNumber(std::string_view text, double& value)
{
    std::size_t pos = 0;
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    // from_chars knows no plus sign; a stream read takes one.
    if (pos + 1 < text.size() && text[pos] == '+' && text[pos + 1] != '-' && text[pos + 1] != '+')
        ++pos;
    double read = 0;
    const auto [end, error] = std::from_chars(text.data() + pos, text.data() + text.size(), read);
    // "inf" and "nan" are no numbers of a text file.
    if (error != std::errc() || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ParseWholeNumber(std::string_view token, double& value)
{
    std::size_t pos = 0;
    // from_chars knows no plus sign.
    if (token.size() > 1 && token[0] == '+' && token[1] != '-' && token[1] != '+')
        pos = 1;
    double read = 0;
    const char* const last = token.data() + token.size();
    // The conversion stops at the first character that cannot continue the number, so end falls
    // short of last when anything is left over.
    const auto [end, error] = std::from_chars(token.data() + pos, last, read);
    if (error != std::errc() || end != last || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ParseNumber(const char* text, double& value)
{
    return text != nullptr && ParseNumber(std::string_view(text), value);
}

bool ParseNumberPair(std::string_view line, double& first, double& second)
{
    std::size_t pos = 0;
    const std::string_view a = NextToken(line, pos);
    const std::string_view b = NextToken(line, pos);
    // Read into locals first, so that first and second change only when both tokens give numbers.
    double x = 0, y = 0;
    if (a.empty() || b.empty() || !ParseNumber(a, x) || !ParseNumber(b, y))
        return false;
    first = x;
    second = y;
    return true;
}

bool ParseNumberPair(const char* line, double& first, double& second)
{
    return line != nullptr && ParseNumberPair(std::string_view(line), first, second);
}

bool ReadNumberPairs(std::istream& in, std::vector<double>& first, std::vector<double>& second,
                     std::size_t maxCount, long long endPosition)
{
    const long long start = in.fail() ? -1 : static_cast<long long>(in.tellg());
    if (start < 0 || endPosition < -1)
        return false;
    long long position = start;
    // Starts at the start, so that without any pair the stream goes back to where the reading
    // began.
    long long lastGood = start;
    std::string line;
    // The limit counts values already in first: with 3 there and a maxCount of 5, at most 2 pairs
    // are added.
    while (in.good() && first.size() < maxCount) {
        if (!ReadLine(in, line, position))
            break;
        double x = 0, y = 0;
        if (ParseNumberPair(line, x, y)) {
            first.push_back(x);
            second.push_back(y);
            lastGood = position;
        }
        // Tested after the pair is stored: with an end position of 50, a line ending at 52 still
        // gives its pair, and the stream is then set to 52.
        if (endPosition != -1 && position > endPosition) {
            in.clear();
            in.seekg(lastGood);
            break;
        }
    }
    return true;
}
