#pragma once
// Verifies a user's password. The program's own implementation asks the system through
// PAM (PamAuthenticator); tests put a fake in its place.

enum class EAuthResult {
    Accepted,     // the password is the user's
    Refused,      // wrong password, or an account that may not sign in here
    UnknownUser,  // no such user
    Locked,       // the account is locked or expired
    Error         // the system could not answer
};

class IAuthenticator {
public:
    virtual ~IAuthenticator() = default;
    // The password is read, never kept.
    virtual EAuthResult Verify(const char* user, const char* password) = 0;
};
