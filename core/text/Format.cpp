#include "core/text/Format.h"

#include <algorithm>
#include <cwchar>
#include <ostream>
#include <string>

#include "core/text/Str.h"
#include "resources/ResourceModule.h"

namespace {

// Boost reads a directive's position, width and precision into an int without a
// bound; a longer run of digits overflows it. No real message needs more than this.
constexpr std::size_t kLongestDirectiveNumber = 6;

bool IsDirectiveChar(wchar_t c)
{
    return (c >= L'0' && c <= L'9') || std::wcschr(L"$.-+ #'*hlLqjzt", c) != nullptr;
}

// A directive whose numbers are too long to be meant is shown as text: its '%' is
// doubled, so it prints literally instead of being parsed.
std::wstring DefuseLongDirectiveNumbers(const std::wstring& text)
{
    std::wstring safe;
    safe.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        safe.push_back(text[i]);
        if (text[i] != L'%')
            continue;
        if (i + 1 < text.size() && text[i + 1] == L'%') {
            safe.push_back(text[++i]);
            continue;
        }
        std::size_t digits = 0, longest = 0;
        for (std::size_t j = i + 1; j < text.size() && IsDirectiveChar(text[j]); ++j) {
            digits = (text[j] >= L'0' && text[j] <= L'9') ? digits + 1 : 0;
            longest = std::max(longest, digits);
        }
        if (longest > kLongestDirectiveNumber)
            safe.push_back(L'%');
    }
    return safe;
}

}  // namespace

boost::wformat MakeFormat(const CStr& text)
{
    // Messages must never throw while being shown: a text with a stray '%' or
    // a caller passing too few or too many arguments still gives a message.
    boost::wformat format;
    format.exceptions(boost::io::no_error_bits);
    format.parse(DefuseLongDirectiveNumbers(text.ToWide()));
    return format;
}

boost::wformat LoadFormat(unsigned int id)
{
    return MakeFormat(CStr(res::LoadString(id)));
}

QuotedText::QuotedText(const wchar_t* text) : m_text(text != nullptr ? text : L"") {}

QuotedText::QuotedText(const CStr& text) : m_text(text.ToWide()) {}

std::wostream& operator<<(std::wostream& out, const QuotedText& quoted)
{
    std::wstring text;
    text.reserve(quoted.m_text.size() + 2);
    text.push_back(L'"');
    for (wchar_t c : quoted.m_text) {
        if (c == L'"' || c == L'&')
            text.push_back(L'&');
        text.push_back(c);
    }
    text.push_back(L'"');
    return out << text;
}
