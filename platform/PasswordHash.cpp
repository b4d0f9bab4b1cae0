/*
 * Makes and checks password hash texts through libsodium. Hashing and checking both call
 * sodium_init first; repeated calls are harmless, and only a negative result means failure.
 */
#include "platform/PasswordHash.h"

#include <sodium.h>

namespace platform {

SPasswordHashLimits InteractivePasswordLimits()
{
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

SPasswordHashLimits MinimumPasswordLimits()
{
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::optional<std::string> HashPassword(std::string_view password, const SPasswordHashLimits& limits)
{
    if (sodium_init() < 0)
        return std::nullopt;
    char hash[crypto_pwhash_STRBYTES] = {};
    // Fails, for example, when the memory that the limits ask for cannot be allocated.
    if (crypto_pwhash_str(hash, password.data(), password.size(), limits.operations, limits.memoryBytes) != 0)
        return std::nullopt;
    return std::string(hash);
}

bool IsPasswordHash(std::string_view stored)
{
    return stored.starts_with("$argon2");
}

bool VerifyPassword(std::string_view hash, std::string_view password)
{
    if (sodium_init() < 0 || hash.size() >= crypto_pwhash_STRBYTES)
        return false;
    // libsodium reads the hash as a C string, and a string_view need not end in a null, hence the
    // copy.
    const std::string terminated(hash);
    return crypto_pwhash_str_verify(terminated.c_str(), password.data(), password.size()) == 0;
}

}  // namespace platform
