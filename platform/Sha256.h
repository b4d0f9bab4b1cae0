#pragma once
// SHA-256 over libsodium, for the message log's chain of line digests.

#include <array>
#include <cstddef>

namespace platform {

using Sha256Digest = std::array<unsigned char, 32>;

// SHA-256 of the previous digest followed by size bytes of data.
Sha256Digest ChainSha256(const Sha256Digest& previous, const void* data, std::size_t size);

// The same step fed its data in pieces, for a line that is read in more than one: the
// digest is ChainSha256 of the pieces joined.
class CChainSha256 {
public:
    explicit CChainSha256(const Sha256Digest& previous);
    void Add(const void* data, std::size_t size);
    Sha256Digest Finish();

private:
    // libsodium's hash state, kept here so that its header stays out of this one.
    alignas(16) unsigned char m_state[128];
};

}  // namespace platform
