#pragma once
// What the account check needs of the system and of the rest of the program. Every
// member has a default (the system's own service) except those marked otherwise;
// tests replace them.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/text/Str.h"

class IAuthenticator;
class ICredentialPrompt;
class IAccountMessages;

struct SAccountServices {
    // Membership of a user in a group (default: the system's groups).
    std::function<bool(const CStr& user, const CStr& group)> isMember;
    // Password verification (default: PAM).
    IAuthenticator* authenticator = nullptr;
    // The credential dialog; none installed: every prompt counts as cancelled.
    ICredentialPrompt* prompt = nullptr;
    // Messages (default: the message log).
    IAccountMessages* messages = nullptr;
    // An environment variable, null when unset (default: the process environment).
    std::function<const char*(const char* name)> getEnv;
    // Runs the callback once after the delay; none installed: no timer runs.
    std::function<void(unsigned int milliseconds, std::function<void()> callback)> startOneShotTimer;
    // Sets the file subsystem's unrestricted-user flag; false when there is no file
    // subsystem. None installed: there is none.
    std::function<bool(bool unrestricted)> setUnrestrictedFlag;
    // Seconds until the account's password expires; nothing when unknown or never
    // (default: the system's shadow entry).
    std::function<std::optional<long long>(const std::string& account)> secondsUntilPasswordExpiry;
    // The key text of the account file (default: the setting, AccountFileKey.h).
    std::function<std::string()> accountFileKey;
    // Where the executable and its account file lie (default: the executable's folder).
    std::filesystem::path executableFolder;
    // Captions of boxes and of the credential dialog (default: the module name).
    CStr applicationName;
};
