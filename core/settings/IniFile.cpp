#include "core/settings/IniFile.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/FileSpecPath.h"
#include "platform/PrivateProfile.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kDoubleTextSize = 64;

bool IsSectionIndex(int section)
{
    return section == CIniFile::Public || section == CIniFile::Private;
}

std::u16string_view View(const CStr& text)
{
    return text.Text();
}

// The leading signed decimal integer (0 when there is none), taken modulo 2^32
// so that an unsigned 32-bit value written as text reads back with its bits.
int LeadingInt(std::u16string_view text)
{
    size_t at = text.find_first_not_of(u" \t");
    if (at == std::u16string_view::npos)
        return 0;
    const bool negative = text[at] == u'-';
    if (text[at] == u'-' || text[at] == u'+')
        ++at;
    std::uint32_t number = 0;
    for (; at < text.size() && text[at] >= u'0' && text[at] <= u'9'; ++at)
        number = number * 10u + static_cast<std::uint32_t>(text[at] - u'0');
    return static_cast<int>(negative ? 0u - number : number);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading decimal number of the text: sign, digits with at most one point,
// an exponent when digits follow it. Hexadecimal, "inf" and "nan" are no
// numbers here, so a setting never reads as one of those.
std::string DecimalPrefix(const std::string& text)
{
    size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return {};
    const size_t start = at;
    if (text[at] == '+' || text[at] == '-')
        ++at;
    bool digits = false;
    for (; at < text.size() && IsDigit(text[at]); ++at)
        digits = true;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at)
            digits = true;
    if (!digits)
        return {};
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        size_t exponent = at + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-'))
            ++exponent;
        if (exponent < text.size() && IsDigit(text[exponent])) {
            while (exponent < text.size() && IsDigit(text[exponent]))
                ++exponent;
            at = exponent;
        }
    }
    return text.substr(start, at - start);
}

// Numbers in settings files use a decimal point whatever the user's locale;
// a text that does not begin with a number gives 0.
double ParseClassic(const std::string& text)
{
    const std::string number = DecimalPrefix(text);
    if (number.empty())
        return 0.0;
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(number.c_str(), nullptr, classic);
}

}  // namespace

CIniFile::CIniFile(const CFileSpec& file) : m_file(file), m_exists(file.Exists())
{
}

CStr CIniFile::SectionName(int section)
{
    switch (section) {
    case Public:
        return CStr(u"public");
    case Private:
        return CStr(u"private");
    default:
        return CStr();
    }
}

void CIniFile::GetString(const CStr& section, const CStr& key, CStr& out, int size,
                         const CStr& defaultValue) const
{
    out = CStr(platform::GetPrivateProfileString(View(section), View(key), View(defaultValue), size,
                                                 FileSystemPath(m_file)));
}

void CIniFile::GetString(int section, const CStr& key, CStr& out, int size, const CStr& defaultValue) const
{
    if (!IsSectionIndex(section)) {
        out = defaultValue;
        return;
    }
    GetString(SectionName(section), key, out, size, defaultValue);
}

void CIniFile::GetInt(const CStr& section, const CStr& key, int& out, int defaultValue) const
{
    // As with the Windows call, a key present with an empty value gives the default too.
    const auto value = platform::ReadPrivateProfileValue(View(section), View(key), FileSystemPath(m_file));
    out = value && !value->empty() ? LeadingInt(*value) : defaultValue;
}

void CIniFile::GetInt(int section, const CStr& key, int& out, int defaultValue) const
{
    if (!IsSectionIndex(section)) {
        out = defaultValue;
        return;
    }
    GetInt(SectionName(section), key, out, defaultValue);
}

void CIniFile::GetDouble(const CStr& section, const CStr& key, double& out, double defaultValue) const
{
    CStr text;
    GetString(section, key, text, kDoubleTextSize, CStr());
    if (text.IsEmpty()) {
        out = defaultValue;
        return;
    }
    out = ParseClassic(platform::EncodeWindows1252(text.Text()));
}

bool CIniFile::WriteString(const CStr& section, const CStr& key, const CStr& value)
{
    return platform::WritePrivateProfileString(View(section), View(key), View(value), FileSystemPath(m_file));
}

void CIniFile::WriteString(int section, const CStr& key, const CStr& value)
{
    if (IsSectionIndex(section))
        WriteString(SectionName(section), key, value);
}

void CIniFile::WriteInt(const CStr& section, const CStr& key, int value)
{
    const std::string digits = std::to_string(value);
    WriteString(section, key, CStr(std::u16string(digits.begin(), digits.end())));
}

void CIniFile::WriteInt(int section, const CStr& key, int value)
{
    if (IsSectionIndex(section))
        WriteInt(SectionName(section), key, value);
}

void CIniFile::ClearSection(const CStr& section)
{
    platform::WritePrivateProfileSection(View(section), {}, FileSystemPath(m_file));
}

void CIniFile::SwapSections(const CStr& first, const CStr& second)
{
    const std::filesystem::path file = FileSystemPath(m_file);
    const std::vector<std::u16string> firstLines = platform::GetPrivateProfileSection(View(first), file);
    const std::vector<std::u16string> secondLines = platform::GetPrivateProfileSection(View(second), file);
    if (!platform::WritePrivateProfileSection(View(first), secondLines, file))
        return;
    // Never leave the first section's settings in neither place.
    if (!platform::WritePrivateProfileSection(View(second), firstLines, file))
        platform::WritePrivateProfileSection(View(first), firstLines, file);
}
