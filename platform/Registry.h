#pragma once
// The registry stand-in: keys and values kept in one INI file of the user's,
// $XDG_CONFIG_HOME/Tolvane/registry.ini (~/.config/... when unset). A key is a section
// named by its root and path ("HKEY_CURRENT_USER\Software\Tolvane\Q38"); a value is a
// line in it, the default (unnamed) value under the name "@". Key and value names are
// matched without regard to case, as the registry does. Texts are stored quoted, so they
// come back exactly, spaces and quotes included; numbers are stored as decimal text.
//
// Nothing is cached: two programs sharing the file see each other's writes at once.
// Names and values with line breaks, value names with '=' and key names with ']' cannot
// be stored; such a write returns false.
//
// The application profile of the framework's application object sits on top: with a
// registry key set (SetRegistryKey(u"Tolvane")) its sections are the keys
// "Software\<registry key>\<profile name>\<section>" of the current user; without one
// it is the settings file named by the profile name (in the program folder when the name
// is relative), as the framework does.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class RegistryRoot { CurrentUser, LocalMachine, ClassesRoot };

// Redirects the registry to another file (tests); an empty path restores the user's.
void SetRegistryFile(const std::filesystem::path& file);
std::filesystem::path RegistryFile();

// A value of the key; nullopt when the key or the value is missing (or, for a number,
// when the value is not a decimal number).
std::optional<std::u16string> ReadRegistryString(RegistryRoot root, std::u16string_view key,
                                                 std::u16string_view name);
std::optional<std::uint32_t> ReadRegistryDword(RegistryRoot root, std::u16string_view key,
                                               std::u16string_view name);

// Writes a value, creating the key (and the registry file and its folder) when missing.
bool WriteRegistryString(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                         std::u16string_view value);
bool WriteRegistryDword(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                        std::uint32_t value);

// Removes a value; a missing one is no failure.
bool DeleteRegistryValue(RegistryRoot root, std::u16string_view key, std::u16string_view name);

// Creates an empty key when missing; removes a key with all its values and subkeys.
bool CreateRegistryKey(RegistryRoot root, std::u16string_view key);
bool DeleteRegistryKey(RegistryRoot root, std::u16string_view key);

bool RegistryKeyExists(RegistryRoot root, std::u16string_view key);
// The names of the key's direct subkeys, in file order.
std::vector<std::u16string> RegistrySubkeys(RegistryRoot root, std::u16string_view key);

// The application profile.
void SetRegistryKey(std::u16string_view key);
std::u16string GetRegistryKey();
// The profile name; the module's file name until one is set (an empty name returns to
// that). Without a registry key the profile is the file of that name in the program
// folder, and without a name of its own (or with the module's own name) the program's
// settings file (ProgramSettingsPath): the executable is never read or written.
void SetProfileName(std::u16string_view name);
std::u16string GetProfileName();

int GetProfileInt(std::u16string_view section, std::u16string_view entry, int defaultValue);
std::u16string GetProfileString(std::u16string_view section, std::u16string_view entry,
                                std::u16string_view defaultValue);
bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, int value);
// A missing value (nullopt) removes the entry.
bool WriteProfileString(std::u16string_view section, std::u16string_view entry,
                        std::optional<std::u16string_view> value);

}  // namespace platform
