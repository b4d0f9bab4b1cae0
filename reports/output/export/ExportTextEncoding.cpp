/*
 * Encodes wide text as UTF-16LE or as single bytes. The Append functions add to what the string
 * already holds, so a caller can encode piece by piece; the Encode functions build a whole text on
 * top of them.
 */
#include "reports/output/export/ExportTextEncoding.h"

namespace {

void AppendUnit(std::string& bytes, unsigned int unit)
{
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>((unit >> 8) & 0xFF);
}

}  // namespace

void AppendExportText(std::string& bytes, std::wstring_view text)
{
    bytes.reserve(bytes.size() + 2 * text.size());
    for (wchar_t c : text) {
        const auto code = static_cast<unsigned int>(c);
        // For U+1F600, v is 0xF600, giving the units D83D and DE00. Where wchar_t has 16 bits,
        // text already comes as such units and takes the other branch.
        if (code > 0xFFFF) {
            // A character beyond the basic plane: its surrogate pair.
            const unsigned int v = code - 0x10000;
            AppendUnit(bytes, 0xD800 + (v >> 10));
            AppendUnit(bytes, 0xDC00 + (v & 0x3FF));
        } else {
            AppendUnit(bytes, code);
        }
    }
}

std::string EncodeExportText(std::wstring_view text)
{
    std::string bytes;
    bytes.reserve(2 + 2 * text.size());
    AppendUnit(bytes, 0xFEFF);
    AppendExportText(bytes, text);
    return bytes;
}

void AppendExportEcd(std::string& bytes, std::wstring_view text)
{
    // The extra eighth is an estimate for the added carriage returns; the string still grows if
    // there are more.
    bytes.reserve(bytes.size() + text.size() + text.size() / 8);
    for (wchar_t c : text) {
        const auto code = static_cast<unsigned int>(c);
        if (c == L'\n')
            bytes += '\r';
        bytes += code <= 0xFF ? static_cast<char>(code) : '?';
    }
}

std::string EncodeExportEcd(std::wstring_view text)
{
    std::string bytes;
    AppendExportEcd(bytes, text);
    return bytes;
}
