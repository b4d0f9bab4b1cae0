/*
 * Computes one link of a digest chain: the constructor hashes the previous digest, Add appends
 * data in call order, and Finish closes the hash. An object serves one link; after Finish it takes
 * no more data.
 */
#include "platform/Sha256.h"

#include <sodium.h>

#include <new>

namespace platform {

namespace {

crypto_hash_sha256_state* SodiumHashState(unsigned char* storage)
{
    return std::launder(reinterpret_cast<crypto_hash_sha256_state*>(storage));
}

}  // namespace

Sha256Digest ChainSha256(const Sha256Digest& previous, const void* data, std::size_t size)
{
    CChainSha256 step(previous);
    step.Add(data, size);
    return step.Finish();
}

CChainSha256::CChainSha256(const Sha256Digest& previous)
{
    // The header reserves raw bytes without knowing the state's type, so size and alignment are
    // checked here, where libsodium's type is complete.
    static_assert(sizeof(crypto_hash_sha256_state) <= sizeof m_state && alignof(crypto_hash_sha256_state) <= 16);
    new (m_state) crypto_hash_sha256_state;
    crypto_hash_sha256_init(SodiumHashState(m_state));
    crypto_hash_sha256_update(SodiumHashState(m_state), previous.data(), previous.size());
}

void CChainSha256::Add(const void* data, std::size_t size)
{
    crypto_hash_sha256_update(SodiumHashState(m_state), static_cast<const unsigned char*>(data), size);
}

Sha256Digest CChainSha256::Finish()
{
    Sha256Digest digest{};
    crypto_hash_sha256_final(SodiumHashState(m_state), digest.data());
    return digest;
}

}  // namespace platform
