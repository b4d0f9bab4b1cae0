#pragma once
// SHA-256 over libsodium, for the message log's chain of line digests.

#include <array>
#include <cstddef>

namespace platform {

using Sha256Digest = std::array<unsigned char, 32>;

// SHA-256 of the previous digest followed by size bytes of data.
Sha256Digest ChainSha256(const Sha256Digest& previous, const void* data, std::size_t size);

}  // namespace platform
