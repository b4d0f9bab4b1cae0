/*
 * Maps registry keys onto sections of an INI file and layers the application profile on top.
 * Registry calls turn root and key into one section name with SectionOf, pick the file with
 * RegistryFile, and leave the reading and writing to the private-profile functions. Profile calls
 * first ask ProfileSection where to go: with a registry key set they continue as current-user
 * registry calls, without one they use the file from ProfileFile. The chosen file, registry key
 * and profile name are process-wide state behind one mutex, so set them before the calls that
 * depend on them.
 */
#include "platform/Registry.h"

#include <charconv>
#include <cstdlib>
#include <mutex>
#include <system_error>

#include "platform/IniDocument.h"
#include "platform/PrivateProfile.h"
#include "platform/ProgramFolder.h"
#include "platform/TextCodec.h"

namespace fs = std::filesystem;

namespace platform {
namespace {

// The fields are read and written only with the mutex held. It is not recursive, so code holding
// it must not call RegistryFile, GetRegistryKey or GetProfileName, which lock it themselves.
struct Settings {
    std::mutex mutex;
    fs::path file;  // empty: the user's
    std::u16string registryKey;
    // nullopt stands for the module's own file name, worked out on each request.
    std::optional<std::u16string> profileName;
};

// A function-local static is built on first use, under the language's own locking, so it also
// works when called from another static's initializer.
Settings& SettingsState() {
    static Settings settings;
    return settings;
}

// A relative XDG_CONFIG_HOME is ignored, as it would make the file depend on the current
// directory. Without a usable HOME the folder is /tmp/.config.
fs::path UserRegistryFile() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    fs::path folder;
    if (configHome && *configHome == '/') {
        folder = configHome;
    } else {
        const char* home = std::getenv("HOME");
        folder = fs::path(home && *home ? home : "/tmp") / ".config";
    }
    return folder / "Tolvane" / "registry.ini";
}

std::u16string_view RootName(RegistryRoot root) {
    switch (root) {
        case RegistryRoot::LocalMachine: return u"HKEY_LOCAL_MACHINE";
        case RegistryRoot::ClassesRoot: return u"HKEY_CLASSES_ROOT";
        case RegistryRoot::CurrentUser: break;
    }
    return u"HKEY_CURRENT_USER";
}

// "HKEY_CURRENT_USER\Software\Tolvane": the root and the path's parts, one backslash apart.
std::u16string SectionOf(RegistryRoot root, std::u16string_view key) {
    // Empty parts are dropped, so differently written keys reach the same section:
    // "\Software\\Tolvane\" and "Software\Tolvane" give the same name. An empty key gives the bare
    // root.
    std::u16string section(RootName(root));
    size_t i = 0;
    while (i < key.size()) {
        size_t next = key.find(u'\\', i);
        if (next == std::u16string_view::npos) next = key.size();
        if (next > i) section += u"\\" + std::u16string(key.substr(i, next - i));
        i = next + 1;
    }
    return section;
}

std::u16string_view ValueName(std::u16string_view name) { return name.empty() ? u"@" : name; }

// The part of section below key ("Q38" of "...\Tolvane\Q38\Path" under "...\Tolvane").
std::optional<std::u16string_view> BelowKey(std::u16string_view section, std::u16string_view key) {
    // The length test comes first because it keeps the index in range and demands at least one
    // character after the backslash. Testing for the backslash keeps "...\TolvaneX" from counting
    // as below "...\Tolvane".
    if (section.size() <= key.size() + 1 || section[key.size()] != u'\\') return std::nullopt;
    if (!EqualNoCase(section.substr(0, key.size()), key)) return std::nullopt;
    return section.substr(key.size() + 1);
}

bool PrepareFolder(const fs::path& file) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // create_directories returns false for a folder that already exists, so success is judged by
    // whether the folder is there afterwards.
    return fs::is_directory(file.parent_path(), ec);
}

template <typename Number>
std::u16string DecimalText(Number value) {
    // The longest 32-bit text, "-2147483648", takes 11 characters. A 64-bit Number can need 20 and
    // would not fit. to_chars writes no terminator, so the text ends at result.ptr.
    char buffer[16];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::u16string(buffer, result.ptr);
}

// A whole decimal number, optionally negative (kept as its 32-bit pattern).
std::optional<std::uint32_t> ParseDword(std::u16string_view text) {
    text = ini::Trim(text);
    bool negative = !text.empty() && text.front() == u'-';
    if (negative) text.remove_prefix(1);
    // Ten digits are enough for 4294967295 and keep the 64-bit sum from overflowing. The limit
    // counts leading zeros too, so "00000000001" is rejected.
    if (text.empty() || text.size() > 10) return std::nullopt;
    std::uint64_t number = 0;
    for (char16_t c : text) {
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + static_cast<std::uint64_t>(c - u'0');
    }
    if (number > UINT32_MAX) return std::nullopt;
    // Unsigned subtraction wraps: "-5" becomes 4294967291, which is -5 again once cast to int.
    return negative ? 0u - static_cast<std::uint32_t>(number) : static_cast<std::uint32_t>(number);
}

// The profile's settings file when no registry key is set: the program's settings file
// (vestra.INI beside the program, where every other setting goes), or the file the
// profile name gives. The module is never a settings file: the executable would be read
// through for every setting (the file dialog asks for its columns dozens of times), and a
// write would be appended to it. A profile named after the module is therefore the
// settings file too.
fs::path ProfileFile() {
    std::optional<std::u16string> own;
    {
        std::lock_guard lock(SettingsState().mutex);
        own = SettingsState().profileName;
    }
    if (!own) return ProgramSettingsPath();
    fs::path name(EncodeUtf8(*own));
    fs::path file = name.is_absolute() ? name : ProgramFolder() / name;
    const fs::path module = ModulePath();
    if (file == module || file == ExecutableFolder() / module.filename()) return ProgramSettingsPath();
    return file;
}

// nullopt tells the caller that no registry key is set and the settings file applies. The section
// is appended unchanged; SectionOf later adds the root and removes empty parts.
std::optional<std::u16string> ProfileSection(std::u16string_view section) {
    std::u16string registryKey = GetRegistryKey();
    if (registryKey.empty()) return std::nullopt;
    return u"Software\\" + registryKey + u"\\" + GetProfileName() + u"\\" + std::u16string(section);
}

}  // namespace

void SetRegistryFile(const fs::path& file) {
    std::lock_guard lock(SettingsState().mutex);
    SettingsState().file = file;
}

fs::path RegistryFile() {
    std::lock_guard lock(SettingsState().mutex);
    // The path is copied out while the lock is held. UserRegistryFile may run here because it does
    // not take the mutex.
    return SettingsState().file.empty() ? UserRegistryFile() : SettingsState().file;
}

std::optional<std::u16string> ReadRegistryString(RegistryRoot root, std::u16string_view key,
                                                 std::u16string_view name) {
    return ReadPrivateProfileValue(SectionOf(root, key), ValueName(name), RegistryFile());
}

std::optional<std::uint32_t> ReadRegistryDword(RegistryRoot root, std::u16string_view key,
                                               std::u16string_view name) {
    auto text = ReadRegistryString(root, key, name);
    if (!text) return std::nullopt;
    return ParseDword(*text);
}

bool WriteRegistryString(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                         std::u16string_view value) {
    fs::path file = RegistryFile();
    if (!PrepareFolder(file)) return false;
    // Quoted, because reading trims the value and strips one pair of quotes.
    std::u16string quoted = u"\"" + std::u16string(value) + u"\"";
    return WritePrivateProfileString(SectionOf(root, key), ValueName(name), quoted, file);
}

bool WriteRegistryDword(RegistryRoot root, std::u16string_view key, std::u16string_view name,
                        std::uint32_t value) {
    fs::path file = RegistryFile();
    if (!PrepareFolder(file)) return false;
    // Written unquoted and unsigned, so 0xFFFFFFFF is stored as 4294967295, which ParseDword
    // accepts.
    return WritePrivateProfileString(SectionOf(root, key), ValueName(name), DecimalText(value), file);
}

bool DeleteRegistryValue(RegistryRoot root, std::u16string_view key, std::u16string_view name) {
    return WritePrivateProfileString(SectionOf(root, key), ValueName(name), std::nullopt, RegistryFile());
}

bool CreateRegistryKey(RegistryRoot root, std::u16string_view key) {
    // Returning early leaves an existing key's values alone. A key known only through a subkey's
    // section counts as existing and gets no section of its own.
    if (RegistryKeyExists(root, key)) return true;
    fs::path file = RegistryFile();
    if (!PrepareFolder(file)) return false;
    return WritePrivateProfileSection(SectionOf(root, key), {}, file);
}

bool DeleteRegistryKey(RegistryRoot root, std::u16string_view key) {
    fs::path file = RegistryFile();
    std::u16string section = SectionOf(root, key);
    bool ok = DeletePrivateProfileSection(section, file);
    for (const auto& name : GetPrivateProfileSectionNames(file)) {
        // The deletion stands before "&& ok" so that it still runs after an earlier one has
        // failed; the other way round, the first failure would leave the remaining subkeys in
        // place.
        if (BelowKey(name, section)) ok = DeletePrivateProfileSection(name, file) && ok;
    }
    return ok;
}

bool RegistryKeyExists(RegistryRoot root, std::u16string_view key) {
    std::u16string section = SectionOf(root, key);
    for (const auto& name : GetPrivateProfileSectionNames(RegistryFile())) {
        // A section for "A\B" is enough for "A" to exist, even when "A" has no section itself.
        if (EqualNoCase(name, section) || BelowKey(name, section)) return true;
    }
    return false;
}

std::vector<std::u16string> RegistrySubkeys(RegistryRoot root, std::u16string_view key) {
    std::u16string section = SectionOf(root, key);
    std::vector<std::u16string> subkeys;
    for (const auto& name : GetPrivateProfileSectionNames(RegistryFile())) {
        auto below = BelowKey(name, section);
        if (!below) continue;
        // Cuts "Q38\Path" to "Q38". Without a backslash find returns npos and substr keeps the
        // whole text.
        std::u16string_view child = below->substr(0, below->find(u'\\'));
        bool known = false;
        // Several sections can share one direct subkey, so each child is listed once, in the
        // spelling met first.
        for (const auto& seen : subkeys) known = known || EqualNoCase(seen, child);
        if (!known && !child.empty()) subkeys.emplace_back(child);
    }
    return subkeys;
}

void SetRegistryKey(std::u16string_view key) {
    std::lock_guard lock(SettingsState().mutex);
    SettingsState().registryKey = key;
}

std::u16string GetRegistryKey() {
    std::lock_guard lock(SettingsState().mutex);
    return SettingsState().registryKey;
}

void SetProfileName(std::u16string_view name) {
    std::lock_guard lock(SettingsState().mutex);
    if (name.empty())
        SettingsState().profileName.reset();
    else
        SettingsState().profileName = std::u16string(name);
}

std::u16string GetProfileName() {
    {
        std::lock_guard lock(SettingsState().mutex);
        if (SettingsState().profileName) return *SettingsState().profileName;
    }
    std::string module = ModulePath().filename().string();
    // A file name need not be valid UTF-8 on Linux; one that is not gets read as Windows-1252, so
    // there is still a name to return.
    if (auto name = DecodeUtf8(module)) return *name;
    return DecodeWindows1252(module);
}

int GetProfileInt(std::u16string_view section, std::u16string_view entry, int defaultValue) {
    auto key = ProfileSection(section);
    if (!key) return GetPrivateProfileInt(section, entry, defaultValue, ProfileFile());
    auto value = ReadRegistryDword(RegistryRoot::CurrentUser, *key, entry);
    // The cast undoes the one in WriteProfileInt: -1 is stored in the registry as 4294967295 and
    // comes back as -1.
    return value ? static_cast<int>(*value) : defaultValue;
}

std::u16string GetProfileString(std::u16string_view section, std::u16string_view entry,
                                std::u16string_view defaultValue) {
    auto key = ProfileSection(section);
    auto value = key ? ReadRegistryString(RegistryRoot::CurrentUser, *key, entry)
                     : ReadPrivateProfileValue(section, entry, ProfileFile());
    return value ? *value : std::u16string(defaultValue);
}

bool WriteProfileInt(std::u16string_view section, std::u16string_view entry, int value) {
    auto key = ProfileSection(section);
    if (!key)
        return WritePrivateProfileString(section, entry, DecimalText(value), ProfileFile());
    return WriteRegistryDword(RegistryRoot::CurrentUser, *key, entry, static_cast<std::uint32_t>(value));
}

bool WriteProfileString(std::u16string_view section, std::u16string_view entry,
                        std::optional<std::u16string_view> value) {
    auto key = ProfileSection(section);
    if (!key) return WritePrivateProfileString(section, entry, value, ProfileFile());
    // WriteRegistryString has no way to say "remove", so nullopt is turned into a deletion here.
    // An empty string is still written as a value.
    if (!value) return DeleteRegistryValue(RegistryRoot::CurrentUser, *key, entry);
    return WriteRegistryString(RegistryRoot::CurrentUser, *key, entry, *value);
}

}  // namespace platform
