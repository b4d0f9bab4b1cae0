#include "core/text/Format.h"

#include <ostream>

#include "core/text/Str.h"
#include "resources/ResourceModule.h"

boost::wformat MakeFormat(const CStr& text)
{
    // Messages must never throw while being shown: a text with a stray '%' or
    // a caller passing too few or too many arguments still gives a message.
    boost::wformat format;
    format.exceptions(boost::io::no_error_bits);
    format.parse(text.ToWide());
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
