#include "core/quantities/NumberText.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <langinfo.h>
#include <string>
#include <vector>

#include "core/text/Str.h"

namespace {

// One character of the locale's multibyte text (decimal point, separator) as a
// UTF-16 unit; 0 when the text is empty, longer than one character or outside
// the basic plane, which the locale cannot then use as a single mark.
char16_t SingleCharacter(const char* text)
{
    if (text == nullptr || *text == '\0')
        return 0;
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t length = std::strlen(text);
    const std::size_t used = std::mbrtowc(&wide, text, length, &state);
    if (used != length || wide <= 0 || wide > 0xFFFF || (wide >= 0xD800 && wide <= 0xDFFF))
        return 0;
    return static_cast<char16_t>(wide);
}

bool UsesGrouping(const SNumberPunctuation& punctuation)
{
    if (punctuation.thousandsSeparator == 0 || punctuation.grouping.empty())
        return false;
    const auto first = static_cast<signed char>(punctuation.grouping[0]);
    return first > 0 && first != CHAR_MAX;
}

// Appends the integer digits [first, last) with the separator between groups,
// grouping from the right as the stream library does: each size of the
// grouping string in turn, the last one repeating; a size of 0, a negative
// size or CHAR_MAX ends the grouping (the digits left form one group).
void AppendGrouped(std::u16string& out, const char* first, const char* last, const SNumberPunctuation& punctuation)
{
    const std::string& grouping = punctuation.grouping;
    std::vector<int> groups;  // group sizes from the right
    std::ptrdiff_t remaining = last - first;
    std::size_t index = 0;
    while (true) {
        const auto size = static_cast<signed char>(grouping[index]);
        if (size <= 0 || size == CHAR_MAX || remaining <= size)
            break;
        groups.push_back(size);
        remaining -= size;
        if (index + 1 < grouping.size())
            ++index;
    }
    const char* digit = first;
    for (std::ptrdiff_t i = 0; i < remaining; ++i)
        out.push_back(static_cast<char16_t>(*digit++));
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        out.push_back(punctuation.thousandsSeparator);
        for (int i = 0; i < *group; ++i)
            out.push_back(static_cast<char16_t>(*digit++));
    }
}

std::chars_format ToCharsFormat(ENumberNotation notation)
{
    switch (notation) {
    case ENumberNotation::Fixed: return std::chars_format::fixed;
    case ENumberNotation::Scientific: return std::chars_format::scientific;
    default: return std::chars_format::general;
    }
}

// The C library's locale-dependent conversion, run on a copy of the text from
// which the thousands separators were removed. index maps each unit of the
// copy back to its place in the text (one more entry for the copy's end).
struct SParseCopy {
    std::wstring text;
    std::vector<int> index;
};

SParseCopy MakeParseCopy(const CStr& text)
{
    const char16_t separator = GetUserNumberPunctuation().thousandsSeparator;
    const std::u16string& units = text.Text();
    SParseCopy copy;
    copy.text.reserve(units.size());
    copy.index.reserve(units.size() + 1);
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (separator != 0 && units[i] == separator)
            continue;
        // Surrogates stay single units: no number contains them, so the
        // conversion stops there as it would at any other letter.
        copy.text.push_back(static_cast<wchar_t>(units[i]));
        copy.index.push_back(static_cast<int>(i));
    }
    copy.index.push_back(static_cast<int>(units.size()));
    return copy;
}

// Where the number itself begins: after leading blanks and a sign.
std::size_t NumberStart(const std::wstring& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::iswspace(static_cast<wint_t>(text[i])))
        ++i;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-'))
        ++i;
    return i;
}

// Common checks after a conversion: the whole copy read, and some digit read
// unless the text was empty from the start. Sets end in either case.
bool ConsumedWhole(const CStr& original, const SParseCopy& copy, const wchar_t* stop, int* end)
{
    const auto stopIndex = static_cast<std::size_t>(stop - copy.text.c_str());
    if (end != nullptr)
        *end = copy.index[stopIndex];
    if (stopIndex != copy.text.size())
        return false;
    // "," alone must not read as 0 once its separator is gone.
    return original.IsEmpty() || stopIndex > 0;
}

bool IsHexadecimal(const std::wstring& text)
{
    const std::size_t start = NumberStart(text);
    return start + 1 < text.size() && text[start] == L'0' && (text[start + 1] == L'x' || text[start + 1] == L'X');
}

}  // namespace

SNumberPunctuation GetUserNumberPunctuation()
{
    SNumberPunctuation punctuation;
    // nl_langinfo answers for the calling thread's locale (uselocale) in glibc.
    if (const char16_t point = SingleCharacter(nl_langinfo(RADIXCHAR)); point != 0)
        punctuation.decimalPoint = point;
    punctuation.thousandsSeparator = SingleCharacter(nl_langinfo(THOUSEP));
    if (const char* grouping = nl_langinfo(GROUPING); grouping != nullptr)
        punctuation.grouping = grouping;
    return punctuation;
}

CStr WriteUserNumber(double value, ENumberNotation notation, int width, int precision)
{
    return WriteUserNumber(value, notation, width, precision, GetUserNumberPunctuation());
}

CStr WriteUserNumber(double value, ENumberNotation notation, int width, int precision,
                     const SNumberPunctuation& punctuation)
{
    if (precision < 0)
        precision = 6;
    // Fixed notation of the largest double needs 309 integer digits; beyond
    // that only the requested decimals add length.
    std::vector<char> large;
    char small[128];
    char* first = small;
    char* last = small + sizeof small;
    std::to_chars_result written = std::to_chars(first, last, value, ToCharsFormat(notation), precision);
    if (written.ec != std::errc()) {
        large.resize(static_cast<std::size_t>(precision) + 400);
        first = large.data();
        last = first + large.size();
        written = std::to_chars(first, last, value, ToCharsFormat(notation), precision);
        if (written.ec != std::errc())
            return CStr();
    }
    const char* end = written.ptr;

    std::u16string text;
    text.reserve(static_cast<std::size_t>(end - first) + 8);
    const char* digits = first;
    if (digits < end && (*digits == '-' || *digits == '+'))
        text.push_back(static_cast<char16_t>(*digits++));
    // The integer part runs to the point or, without one, to the exponent;
    // in scientific notation it is one digit, so grouping leaves it alone.
    const char* integerEnd = digits;
    while (integerEnd < end && *integerEnd >= '0' && *integerEnd <= '9')
        ++integerEnd;
    if (std::isfinite(value) && UsesGrouping(punctuation))
        AppendGrouped(text, digits, integerEnd, punctuation);
    else
        for (const char* c = digits; c < integerEnd; ++c)
            text.push_back(static_cast<char16_t>(*c));
    for (const char* c = integerEnd; c < end; ++c)
        text.push_back(*c == '.' ? punctuation.decimalPoint : static_cast<char16_t>(*c));

    if (width > 0 && text.size() < static_cast<std::size_t>(width))
        text.insert(0, static_cast<std::size_t>(width) - text.size(), u' ');
    return CStr(std::move(text));
}

bool ParseUserDouble(const CStr& text, double& out, int* end)
{
    const SParseCopy copy = MakeParseCopy(text);
    wchar_t* stop = nullptr;
    errno = 0;
    const double number = std::wcstod(copy.text.c_str(), &stop);
    // An overflow comes back as an infinity with ERANGE: a number, too large.
    // An underflow comes back as a tiny number or 0, near enough to what was meant.
    const bool overflow = errno == ERANGE && std::isinf(number);
    if (!ConsumedWhole(text, copy, stop, end) || overflow)
        return false;
    // Words the conversion knows ("inf", "nan") and hexadecimal numbers are
    // no number a person types into a field.
    if (!std::isfinite(number) || IsHexadecimal(copy.text)) {
        if (end != nullptr)
            *end = copy.index[NumberStart(copy.text)];
        return false;
    }
    out = number;
    return true;
}

bool ParseUserLong(const CStr& text, long& out, int* end)
{
    const SParseCopy copy = MakeParseCopy(text);
    wchar_t* stop = nullptr;
    errno = 0;
    const long number = std::wcstol(copy.text.c_str(), &stop, 10);
    if (!ConsumedWhole(text, copy, stop, end) || errno == ERANGE)
        return false;
    out = number;
    return true;
}

bool ParseUserUnsignedLong(const CStr& text, unsigned long& out, int* end)
{
    const SParseCopy copy = MakeParseCopy(text);
    wchar_t* stop = nullptr;
    errno = 0;
    const unsigned long number = std::wcstoul(copy.text.c_str(), &stop, 10);
    if (!ConsumedWhole(text, copy, stop, end) || errno == ERANGE)
        return false;
    // The conversion wraps a negative number round to a huge one; "-0" is 0.
    const std::size_t start = NumberStart(copy.text);
    if (number != 0 && start > 0 && copy.text[start - 1] == L'-')
        return false;
    out = number;
    return true;
}
