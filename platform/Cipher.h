#pragma once
// The stand-in of the maker's encryption library: encrypt3 seals bytes with
// authenticated encryption (XChaCha20-Poly1305 over libsodium) under a key text that
// the caller takes from a setting; decrypt3 opens them and refuses anything altered,
// truncated or sealed under another key. The key is never part of the program.
// Callers that seal secrets wipe their plain buffers with WipeBytes after use.

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {

// Seals plain under the key text into sealed (replaced). False for an empty key or
// when the library cannot start; sealed is then empty.
bool encrypt3(const unsigned char* plain, std::size_t size, std::string_view keyText,
              std::vector<unsigned char>& sealed);

// Opens what encrypt3 sealed into plain (replaced). False, with plain empty, for an
// empty key, a wrong key, or sealed bytes that are not exactly what encrypt3 wrote.
bool decrypt3(const unsigned char* sealed, std::size_t size, std::string_view keyText,
              std::vector<unsigned char>& plain);

// Overwrites the bytes with zeros in a way the compiler does not drop.
void WipeBytes(void* data, std::size_t size);
void WipeBytes(std::vector<unsigned char>& bytes);  // wipes, then empties

}  // namespace platform
