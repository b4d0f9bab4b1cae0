#include "platform/Cipher.h"

#include <sodium.h>

#include <cstring>

namespace platform {
namespace {

// Sealed layout: magic, nonce, ciphertext with its authentication tag. The magic is
// authenticated as associated data, so a changed header is refused like a changed body.
constexpr unsigned char kMagic[4] = {'V', 'X', '3', 1};
constexpr std::size_t kNonceSize = crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
constexpr std::size_t kTagSize = crypto_aead_xchacha20poly1305_ietf_ABYTES;
constexpr std::size_t kKeySize = crypto_aead_xchacha20poly1305_ietf_KEYBYTES;
constexpr std::size_t kHeaderSize = sizeof(kMagic) + kNonceSize;

// The key text (a long random text held in a setting) is hashed to the cipher's key
// size, so any length of text serves.
bool DeriveKey(std::string_view keyText, unsigned char (&key)[kKeySize])
{
    if (keyText.empty() || sodium_init() < 0)
        return false;
    crypto_generichash(key, kKeySize, reinterpret_cast<const unsigned char*>(keyText.data()), keyText.size(),
                       nullptr, 0);
    return true;
}

}  // namespace

bool encrypt3(const unsigned char* plain, std::size_t size, std::string_view keyText,
              std::vector<unsigned char>& sealed)
{
    sealed.clear();
    unsigned char key[kKeySize];
    if (!DeriveKey(keyText, key))
        return false;
    sealed.resize(kHeaderSize + size + kTagSize);
    std::memcpy(sealed.data(), kMagic, sizeof(kMagic));
    unsigned char* nonce = sealed.data() + sizeof(kMagic);
    randombytes_buf(nonce, kNonceSize);
    unsigned long long written = 0;
    crypto_aead_xchacha20poly1305_ietf_encrypt(sealed.data() + kHeaderSize, &written, plain, size, kMagic,
                                               sizeof(kMagic), nullptr, nonce, key);
    sodium_memzero(key, sizeof(key));
    sealed.resize(kHeaderSize + written);
    return true;
}

bool decrypt3(const unsigned char* sealed, std::size_t size, std::string_view keyText,
              std::vector<unsigned char>& plain)
{
    plain.clear();
    if (size < kHeaderSize + kTagSize || std::memcmp(sealed, kMagic, sizeof(kMagic)) != 0)
        return false;
    unsigned char key[kKeySize];
    if (!DeriveKey(keyText, key))
        return false;
    plain.resize(size - kHeaderSize - kTagSize);
    unsigned long long read = 0;
    const int result = crypto_aead_xchacha20poly1305_ietf_decrypt(
        plain.data(), &read, nullptr, sealed + kHeaderSize, size - kHeaderSize, kMagic, sizeof(kMagic),
        sealed + sizeof(kMagic), key);
    sodium_memzero(key, sizeof(key));
    if (result != 0) {
        WipeBytes(plain);
        return false;
    }
    plain.resize(read);
    return true;
}

void WipeBytes(void* data, std::size_t size)
{
    if (data && size)
        sodium_memzero(data, size);
}

void WipeBytes(std::vector<unsigned char>& bytes)
{
    WipeBytes(bytes.data(), bytes.size());
    bytes.clear();
}

}  // namespace platform
