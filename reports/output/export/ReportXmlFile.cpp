#include "reports/output/export/ReportXmlFile.h"

#include <pugixml.hpp>
#include <sstream>

#include "reports/model/items/ReportModel.h"

namespace {

// Whether XML 1.0 can carry the character at all (as text or as a reference).
bool IsXmlChar(unsigned int code)
{
    return code == 0x9 || code == 0xA || code == 0xD || code >= 0x20;
}

// pugixml writes control characters as numeric references ("&#8;"), which XML 1.0
// refuses; an ampersand of the text itself is always written "&amp;", so every "&#"
// of the output is such a reference. Those XML cannot carry become a blank.
std::string BlankForbiddenReferences(const std::string& xml)
{
    std::string out;
    out.reserve(xml.size());
    for (std::size_t i = 0; i < xml.size(); ++i) {
        if (xml.compare(i, 2, "&#") == 0) {
            const std::size_t end = xml.find(';', i);
            if (end != std::string::npos) {
                const std::string digits = xml.substr(i + 2, end - i - 2);
                const bool hex = !digits.empty() && (digits[0] == 'x' || digits[0] == 'X');
                unsigned int code = 0;
                bool number = !digits.empty();
                for (std::size_t k = hex ? 1 : 0; k < digits.size() && number; ++k) {
                    const char c = digits[k];
                    if (c >= '0' && c <= '9')
                        code = code * (hex ? 16 : 10) + static_cast<unsigned int>(c - '0');
                    else if (hex && c >= 'a' && c <= 'f')
                        code = code * 16 + static_cast<unsigned int>(c - 'a' + 10);
                    else if (hex && c >= 'A' && c <= 'F')
                        code = code * 16 + static_cast<unsigned int>(c - 'A' + 10);
                    else
                        number = false;
                }
                if (number && !IsXmlChar(code)) {
                    out += ' ';
                    i = end;
                    continue;
                }
            }
        }
        out += xml[i];
    }
    return out;
}

}  // namespace

std::string MakeReportXmlFile(const CReportModel& model)
{
    pugi::xml_document document;
    model.WriteXml(document);
    std::ostringstream text;
    // Indentation by the empty string: each element on a line of its own, none indented.
    document.save(text, "", pugi::format_indent | pugi::format_write_bom, pugi::encoding_utf8);
    const std::string lines = BlankForbiddenReferences(text.str());
    std::string bytes;
    bytes.reserve(lines.size() + lines.size() / 16);
    for (char c : lines) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    return bytes;
}
