#include "platform/Sha256.h"

#include <sodium.h>

namespace platform {

Sha256Digest ChainSha256(const Sha256Digest& previous, const void* data, std::size_t size)
{
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    crypto_hash_sha256_update(&state, previous.data(), previous.size());
    crypto_hash_sha256_update(&state, static_cast<const unsigned char*>(data), size);
    Sha256Digest digest{};
    crypto_hash_sha256_final(&state, digest.data());
    return digest;
}

}  // namespace platform
