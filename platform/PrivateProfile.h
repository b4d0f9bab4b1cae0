#pragma once
// Private-profile settings files (INI) with the Windows semantics that callers rely on:
// no caching (every read sees the file), writes create what is missing and keep the
// rest of the file as it was, case-insensitive section and key names, trimmed values,
// a present-but-empty value reads empty. Files are read as UTF-8 (a line that is not
// valid UTF-8 as Windows-1252) or as UTF-16 with a byte-order mark; a write keeps the
// file's encoding and line ends and replaces the file atomically (temporary file +
// rename) under an advisory lock. A file the program creates is UTF-8 without a mark.
// Where a section name appears twice, reads and writes use its first occurrence.
//
// Names and values cannot hold line breaks, keys cannot hold '=' and section names
// cannot hold ']': a write with such text is refused (false) rather than breaking the
// file's structure. Lines before the first section are kept but never read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The value of key in section, at most size - 1 characters (size <= 0 reads nothing);
// defaultValue when the file, the section or the key is missing.
std::u16string GetPrivateProfileString(std::u16string_view section, std::u16string_view key,
                                       std::u16string_view defaultValue, int size,
                                       const std::filesystem::path& file);

// The leading signed decimal integer of the value (0 when it does not begin with one),
// taken modulo 2^32 so that an unsigned 32-bit value written as text reads back with
// the same bits; defaultValue when the key is missing.
int GetPrivateProfileInt(std::u16string_view section, std::u16string_view key, int defaultValue,
                         const std::filesystem::path& file);

// The whole value of key in section without the quotes that may wrap it; nullopt when
// the file, the section or the key is missing.
std::optional<std::u16string> ReadPrivateProfileValue(std::u16string_view section, std::u16string_view key,
                                                      const std::filesystem::path& file);

// Every entry line of the section ("key=value", trimmed, as it stands in the file) in
// file order, comment and blank lines left out; empty when the file or the section is
// missing.
std::vector<std::u16string> GetPrivateProfileSection(std::u16string_view section,
                                                     const std::filesystem::path& file);

// The names of all sections in file order (a name repeated in the file comes once).
std::vector<std::u16string> GetPrivateProfileSectionNames(const std::filesystem::path& file);

// Writes value under key, creating the file, the section and the key when missing.
// A missing value (nullopt) removes the key (and never creates the file). Returns false
// when the file cannot be written; nothing is then left behind.
bool WritePrivateProfileString(std::u16string_view section, std::u16string_view key,
                               std::optional<std::u16string_view> value,
                               const std::filesystem::path& file);

// Removes the whole section with its header (every occurrence); a missing file stays missing.
bool DeletePrivateProfileSection(std::u16string_view section, const std::filesystem::path& file);

// Replaces the lines of the section by the given "key=value" lines (creating it when
// missing); empty lines are skipped, a line that would begin a section is refused.
bool WritePrivateProfileSection(std::u16string_view section, const std::vector<std::u16string>& lines,
                                const std::filesystem::path& file);

}  // namespace platform
