#pragma once
// Message formatting: one placeholder syntax, Boost.Format's (%1%, %s, %d).
// A format made here raises no format errors: a missing argument leaves its
// place empty, a surplus argument is ignored and a malformed placeholder is
// kept as text as far as Boost.Format can. The result converts to CStr:
//     CStr text = LoadFormat(1392) % path % 2;

#include <boost/format.hpp>
#include <iosfwd>
#include <string>

class CStr;

// A format over the text of a string id (empty when the id has none).
boost::wformat LoadFormat(unsigned int id);

// A format over the given text.
boost::wformat MakeFormat(const CStr& text);

// A format argument that writes a text in double quotes, each '"' and '&'
// inside preceded by '&': C:\a&b is written as "C:\a&&b".
class QuotedText {
public:
    explicit QuotedText(const wchar_t* text);  // null writes ""
    explicit QuotedText(const CStr& text);

    friend std::wostream& operator<<(std::wostream& out, const QuotedText& quoted);

private:
    std::wstring m_text;
};
