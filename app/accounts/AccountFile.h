#pragma once
// The account file "auinfo.sec" beside the executable: the application account with
// its password, the two role groups and the repository directory. It is read and
// written only sealed through the cipher (platform/Cipher.h) under the key text of a
// setting; a file that was altered, cut short or sealed under another key is refused
// as a whole. Writing replaces the file atomically, so a failure leaves the old one.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/accounts/AccountLimits.h"
#include "app/accounts/SecretBuffer.h"

inline constexpr const char* kAccountFileName = "auinfo.sec";

enum class EAccountFileStatus {
    Ok,
    Missing,     // no file
    NoKey,       // the key setting is empty
    Unreadable,  // altered, truncated, another key, or not an account file
    TooLong,     // a value does not fit its buffer (nothing written)
    WriteFailed
};

// The values of the file, in the file's order; the password lives in its own buffer.
struct SAccountFileValues {
    std::string applicationUser;
    std::string applicationDomain;
    std::string developerGroup;
    std::string analystGroup;
    std::string repositoryDir;
};

using CPasswordBuffer = CSecretBuffer<kPasswordSize>;

EAccountFileStatus ReadAccountFile(const std::filesystem::path& file, std::string_view keyText,
                                   SAccountFileValues& values, CPasswordBuffer& password);

EAccountFileStatus WriteAccountFile(const std::filesystem::path& file, std::string_view keyText,
                                    const SAccountFileValues& values, const char* password);
