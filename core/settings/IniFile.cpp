#include "core/settings/IniFile.h"

#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <string>
#include <vector>

#include "platform/PrivateProfile.h"
#include "platform/TextCodec.h"

namespace {

constexpr int kDoubleTextSize = 64;

bool IsSectionIndex(int section)
{
    return section == CIniFile::Public || section == CIniFile::Private;
}

std::filesystem::path ToPath(const CFileSpec& file)
{
    return std::filesystem::path(file.GetFullPath().ToUtf8());
}

std::u16string_view View(const CStr& text)
{
    return text.Text();
}

// Numbers in settings files use a decimal point whatever the user's locale.
double ParseClassic(const std::string& text)
{
    static const locale_t classic = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(text.c_str(), nullptr, classic);  // 0 when it does not begin with a number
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
                                                 ToPath(m_file)));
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
    out = platform::GetPrivateProfileInt(View(section), View(key), defaultValue, ToPath(m_file));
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
    return platform::WritePrivateProfileString(View(section), View(key), View(value), ToPath(m_file));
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
    platform::WritePrivateProfileSection(View(section), {}, ToPath(m_file));
}

void CIniFile::SwapSections(const CStr& first, const CStr& second)
{
    const std::filesystem::path file = ToPath(m_file);
    const std::vector<std::u16string> firstLines = platform::GetPrivateProfileSection(View(first), file);
    const std::vector<std::u16string> secondLines = platform::GetPrivateProfileSection(View(second), file);
    if (!platform::WritePrivateProfileSection(View(first), secondLines, file))
        return;
    // Never leave the first section's settings in neither place.
    if (!platform::WritePrivateProfileSection(View(second), firstLines, file))
        platform::WritePrivateProfileSection(View(first), firstLines, file);
}
