#include "app/accounts/AccountFile.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Cipher.h"

namespace {

// Plain layout inside the seal: the tag, then six values as a 16-bit little-endian
// byte count and UTF-8 bytes, in the order of the file's values.
constexpr char kTag[4] = {'A', 'U', 'I', '1'};
constexpr int kValueCount = 6;
constexpr std::size_t kLimits[kValueCount] = {kUserNameSize, kPasswordSize, kDomainSize,
                                              kGroupNameSize, kGroupNameSize, kRepositoryDirSize};

// Holds the plain bytes (which carry the password) and wipes them however it is left.
struct SPlain {
    std::vector<unsigned char> bytes;
    ~SPlain() { platform::WipeBytes(bytes); }
};

void Put(std::vector<unsigned char>& out, const char* text, std::size_t length)
{
    out.push_back(static_cast<unsigned char>(length & 0xFF));
    out.push_back(static_cast<unsigned char>(length >> 8));
    out.insert(out.end(), text, text + length);
}

bool Take(const std::vector<unsigned char>& in, std::size_t& at, std::size_t limit, const unsigned char*& text,
          std::size_t& length)
{
    if (in.size() - at < 2)
        return false;
    length = in[at] | (static_cast<std::size_t>(in[at + 1]) << 8);
    at += 2;
    if (length >= limit || in.size() - at < length)
        return false;
    text = in.data() + at;
    at += length;
    return std::memchr(text, '\0', length) == nullptr;
}

}  // namespace

EAccountFileStatus ReadAccountFile(const std::filesystem::path& file, std::string_view keyText,
                                   SAccountFileValues& values, CPasswordBuffer& password)
{
    values = {};
    password.Wipe();
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return EAccountFileStatus::Missing;
    if (keyText.empty())
        return EAccountFileStatus::NoKey;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return EAccountFileStatus::Unreadable;
    const std::vector<unsigned char> sealed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SPlain plain;
    if (!platform::decrypt3(sealed.data(), sealed.size(), keyText, plain.bytes))
        return EAccountFileStatus::Unreadable;
    if (plain.bytes.size() < sizeof(kTag) || std::memcmp(plain.bytes.data(), kTag, sizeof(kTag)) != 0)
        return EAccountFileStatus::Unreadable;

    std::size_t at = sizeof(kTag);
    const unsigned char* texts[kValueCount] = {};
    std::size_t lengths[kValueCount] = {};
    for (int i = 0; i < kValueCount; ++i) {
        if (!Take(plain.bytes, at, kLimits[i], texts[i], lengths[i]))
            return EAccountFileStatus::Unreadable;
    }
    if (at != plain.bytes.size())
        return EAccountFileStatus::Unreadable;

    auto text = [&](int i) { return std::string(reinterpret_cast<const char*>(texts[i]), lengths[i]); };
    values.applicationUser = text(0);
    password.Assign(reinterpret_cast<const char*>(texts[1]), lengths[1]);
    values.applicationDomain = text(2);
    values.developerGroup = text(3);
    values.analystGroup = text(4);
    values.repositoryDir = text(5);
    return EAccountFileStatus::Ok;
}

EAccountFileStatus WriteAccountFile(const std::filesystem::path& file, std::string_view keyText,
                                    const SAccountFileValues& values, const char* password)
{
    if (keyText.empty())
        return EAccountFileStatus::NoKey;
    const std::string* strings[kValueCount] = {&values.applicationUser, nullptr, &values.applicationDomain,
                                               &values.developerGroup, &values.analystGroup,
                                               &values.repositoryDir};
    const std::size_t passwordLength = password ? strnlen(password, kPasswordSize) : 0;
    std::size_t total = sizeof(kTag);
    for (int i = 0; i < kValueCount; ++i) {
        const std::size_t length = strings[i] ? strings[i]->size() : passwordLength;
        if (length >= kLimits[i])
            return EAccountFileStatus::TooLong;
        total += 2 + length;
    }

    SPlain plain;
    plain.bytes.reserve(total);  // one allocation: no stray copy of the password in freed memory
    for (char c : kTag)
        plain.bytes.push_back(static_cast<unsigned char>(c));
    for (int i = 0; i < kValueCount; ++i) {
        if (strings[i])
            Put(plain.bytes, strings[i]->data(), strings[i]->size());
        else
            Put(plain.bytes, password ? password : "", passwordLength);
    }
    std::vector<unsigned char> sealed;
    if (!platform::encrypt3(plain.bytes.data(), plain.bytes.size(), keyText, sealed))
        return EAccountFileStatus::WriteFailed;
    const std::string_view bytes(reinterpret_cast<const char*>(sealed.data()), sealed.size());
    return platform::WriteFileAtomically(file, bytes) ? EAccountFileStatus::Ok : EAccountFileStatus::WriteFailed;
}
