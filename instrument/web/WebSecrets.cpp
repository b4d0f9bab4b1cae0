/*
 * Checks the service password against its stored hash, and keeps the web password encrypted in the
 * settings. Seal and Open convert between the plain password and the stored text, both with the
 * key from KeyText, which creates the key file when there is no usable one. ReadWebPassword can
 * therefore write as well: it may create the key and replace a clear value in the settings.
 */
#include "instrument/web/WebSecrets.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/settings/IniFile.h"
#include "core/text/Str.h"
#include "platform/Cipher.h"
#include "platform/Registry.h"

namespace instrument::web {
namespace {

const CStr kSection(u"private");
constexpr std::size_t kKeyBytes = 32;

// Reads the key text, or makes it (random, hex) in a new file only the user can read.
std::string KeyText() {
    const std::filesystem::path file = WebKeyFile();
    {
        std::ifstream in(file, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Only a text of exactly 64 characters is accepted as the key. A missing file, or one of
        // another length, leads to a new key, and values sealed under the former key can then no
        // longer be opened.
        if (text.size() == kKeyBytes * 2) return text;
    }
    if (sodium_init() < 0) return {};
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    unsigned char key[kKeyBytes];
    randombytes_buf(key, sizeof key);
    // One more than the 64 digits, for the terminating zero that sodium_bin2hex writes.
    char hex[kKeyBytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, key, sizeof key);
    platform::WipeBytes(key, sizeof key);
    std::string text(hex, kKeyBytes * 2);
    platform::WipeBytes(hex, sizeof hex);
    ::unlink(file.c_str());
    // O_EXCL makes the open fail if the name exists again after the unlink, so the mode given here
    // is that of a newly made file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return {};
    // A key that is not completely on disk must not be used, as nothing sealed with it could be
    // opened later. A short file left behind fails the length test at the next call and is
    // replaced.
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (::close(fd) != 0 || !written) return {};
    return text;
}

bool Seal(std::string_view plain, std::string& stored) {
    const std::string key = KeyText();
    std::vector<unsigned char> sealed;
    if (key.empty() || !platform::encrypt3(reinterpret_cast<const unsigned char*>(plain.data()), plain.size(), key, sealed))
        return false;
    // The length includes the terminating zero: 40 sealed bytes need 56 characters, so 57 are
    // reserved and the resize below leaves 56.
    std::string base64(sodium_base64_encoded_len(sealed.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(base64.data(), base64.size(), sealed.data(), sealed.size(), sodium_base64_VARIANT_ORIGINAL);
    base64.resize(base64.size() - 1);  // the terminating zero
    stored = std::string(kSealedMarker) + base64;
    return true;
}

bool Open(std::string_view stored, std::string& plain) {
    // The caller must have checked for the marker, as its length is cut off without another look.
    const std::string_view text = stored.substr(kSealedMarker.size());
    if (text.empty() || sodium_init() < 0) return false;
    // Base64 text is longer than the bytes it stands for, so its length is enough room; size
    // receives the true count.
    std::vector<unsigned char> sealed(text.size());
    std::size_t size = 0;
    if (sodium_base642bin(sealed.data(), sealed.size(), text.data(), text.size(), nullptr, &size, nullptr,
                          sodium_base64_VARIANT_ORIGINAL) != 0)
        return false;
    const std::string key = KeyText();
    std::vector<unsigned char> bytes;
    if (key.empty() || !platform::decrypt3(sealed.data(), size, key, bytes)) return false;
    plain.assign(bytes.begin(), bytes.end());
    platform::WipeBytes(bytes);
    return true;
}

}  // namespace

bool MatchesPasswordHash(std::string_view typed, std::string_view storedHash) {
    // An empty hash matches no password. The length limit leaves room for the terminating zero
    // within crypto_pwhash_STRBYTES.
    if (storedHash.empty() || storedHash.size() >= crypto_pwhash_STRBYTES || sodium_init() < 0) return false;
    const std::string hash(storedHash);  // the verifier wants a terminated string
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

bool IsServicePassword(const CStr& typed, const CIniFile& settings) {
    CStr hash;
    settings.GetString(kSection, CStr(u"ServicePassword"), hash, 256);
    std::string text = typed.ToUtf8();
    const bool match = MatchesPasswordHash(text, hash.ToUtf8());
    platform::WipeBytes(text.data(), text.size());
    return match;
}

std::filesystem::path WebKeyFile() { return platform::RegistryFile().parent_path() / "web.key"; }

CStr ReadWebPassword(CIniFile& settings) {
    CStr value;
    settings.GetString(kSection, CStr(u"WEBPassword"), value, 512);
    std::string stored = value.ToUtf8();
    if (stored.empty()) return CStr();
    std::string plain;
    // With position 0, rfind tests only the start of the text, so this is a prefix test.
    if (stored.rfind(kSealedMarker, 0) == 0) {
        if (!Open(stored, plain)) return CStr();
    } else {
        plain = stored;
        // The result is ignored on purpose of the read: if sealing fails, the clear value stays in
        // the settings and the password is still returned.
        StoreWebPassword(settings, value);
    }
    const CStr password = CStr::FromUtf8(plain);
    platform::WipeBytes(plain.data(), plain.size());
    platform::WipeBytes(stored.data(), stored.size());
    return password;
}

bool StoreWebPassword(CIniFile& settings, const CStr& password) {
    std::string plain = password.ToUtf8();
    std::string stored;
    const bool sealed = Seal(plain, stored);
    platform::WipeBytes(plain.data(), plain.size());
    // WriteString is reached only with a sealed text, so a failed Seal leaves the former setting
    // in place.
    return sealed && settings.WriteString(kSection, CStr(u"WEBPassword"), CStr::FromUtf8(stored));
}

}  // namespace instrument::web
