#include "isotherm/legacy/LegacyGasData.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/FileSpec.h"
#include "core/text/Str.h"
#include "isotherm/legacy/LegacyGasTables.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t NameOffset = 0;
constexpr std::size_t NameUnits = 16;
constexpr std::size_t SymbolOffset = 32;
constexpr std::size_t SymbolUnits = 4;

bool EqualNoCase(const std::string& a, const std::string& b)
{
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// "..\<name>" from the imported file's folder (the older program took it from the
// current directory, which depends on how it was started). A file written under
// Windows may differ in case from the name the program asks for.
fs::path GasDataPath(const CFileSpec& importedFile, const char16_t* reference)
{
    CFileSpec spec{CStr(reference)};
    spec.ResolveFrom(importedFile);
    const fs::path exact(spec.GetFullPath().ToUtf8());
    std::error_code error;
    if (fs::is_regular_file(exact, error))
        return exact;
    const std::string wanted = exact.filename().string();
    for (const fs::directory_entry& entry : fs::directory_iterator(exact.parent_path(), error)) {
        if (EqualNoCase(entry.path().filename().string(), wanted) && entry.is_regular_file(error))
            return entry.path();
    }
    return exact;
}

// The whole record from the start of the file; false when the file does not hold it.
bool ReadRecord(const fs::path& path, std::span<std::uint8_t> record)
{
    std::ifstream in(path, std::ios::binary);
    if (!in.is_open())
        return false;
    in.read(reinterpret_cast<char*>(record.data()), static_cast<std::streamsize>(record.size()));
    return in.gcount() == static_cast<std::streamsize>(record.size());
}

void PutText(std::span<std::uint8_t> record, std::size_t offset, std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        record[offset + 2 * i] = static_cast<std::uint8_t>(text[i] & 0xFF);
        record[offset + 2 * i + 1] = static_cast<std::uint8_t>(text[i] >> 8);
    }
}

void SetRecordDefaults(std::span<std::uint8_t> record)
{
    std::fill(record.begin(), record.end(), std::uint8_t{0});
    PutText(record, NameOffset, u"OTHER");
    PutText(record, SymbolOffset, u"OTH");
}

// A field of 16-bit little-endian units, up to its first zero or maxUnits units.
std::u16string TextAt(std::span<const std::uint8_t> record, std::size_t offset, std::size_t maxUnits)
{
    std::u16string text;
    for (std::size_t i = 0; i < maxUnits; ++i) {
        const auto unit = static_cast<char16_t>(record[offset + 2 * i] | (record[offset + 2 * i + 1] << 8));
        if (unit == 0)
            break;
        text.push_back(unit);
    }
    return text;
}

template <class SetRow>
bool ReadGasData(const CFileSpec& importedFile, const char16_t* reference, std::span<std::uint8_t> record,
                 SetRow setRow)
{
    const bool read = ReadRecord(GasDataPath(importedFile, reference), record);
    if (!read)
        SetRecordDefaults(record);
    setRow(TextAt(record, NameOffset, NameUnits), TextAt(record, SymbolOffset, SymbolUnits));
    return read;
}

}  // namespace

bool ReadLegacyGasData(const CFileSpec& importedFile, std::span<std::uint8_t, NLegacyGas::SampleRecordSize> record)
{
    return ReadGasData(importedFile, u"..\\GASDAT.DAT", record, NLegacyGas::SetOldSampleOtherGas);
}

bool ReadLegacyMethodGasData(const CFileSpec& importedFile,
                             std::span<std::uint8_t, NLegacyGas::MethodRecordSize> record)
{
    return ReadGasData(importedFile, u"..\\GASDATM.DAT", record, NLegacyGas::SetOldMethodOtherGas);
}
