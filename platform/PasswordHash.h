#pragma once
// Password hashes over libsodium (Argon2id, crypto_pwhash_str): the stored text names
// its own algorithm, limits and salt, so a check needs nothing else. The interactive
// limits take a good part of a second; tests pass lower ones.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct SPasswordHashLimits {
    unsigned long long operations;
    std::size_t memoryBytes;
};

// libsodium's interactive limits.
SPasswordHashLimits InteractivePasswordLimits();
// The smallest limits libsodium accepts (tests).
SPasswordHashLimits MinimumPasswordLimits();

// The hash text of the password (97 characters at most); none when the library fails.
std::optional<std::string> HashPassword(std::string_view password, const SPasswordHashLimits& limits);
// Whether stored is a hash text of this kind (it begins "$argon2").
bool IsPasswordHash(std::string_view stored);
// Whether the password matches the hash text.
bool VerifyPassword(std::string_view hash, std::string_view password);

}  // namespace platform
