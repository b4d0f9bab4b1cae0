#pragma once
// The secrets of the web login and of service mode as settings: the service password is
// kept only as a salted hash ("ServicePassword"), and the web password ("WEBPassword")
// sealed with the platform cipher under a key in a file of the user's own. Neither is
// ever logged or shown.

#include <filesystem>
#include <string_view>

class CIniFile;
class CStr;

namespace instrument::web {

// Whether typed is the service password whose hash the setting holds; without the
// setting no password is accepted.
bool IsServicePassword(const CStr& typed, const CIniFile& settings);
bool MatchesPasswordHash(std::string_view typed, std::string_view storedHash);

// The marker that starts a sealed "WEBPassword" value (then base64 of the sealed bytes).
inline constexpr std::string_view kSealedMarker = "sealed:";

// The key file of the web password: in the user's configuration folder, made on first
// use, readable by the user only.
std::filesystem::path WebKeyFile();

// The web password: a sealed value is opened (empty when it cannot be); a value found in
// the clear is sealed in place at this first read.
CStr ReadWebPassword(CIniFile& settings);
// Stores the password sealed; false when it cannot be sealed (nothing is then written).
bool StoreWebPassword(CIniFile& settings, const CStr& password);

}  // namespace instrument::web
