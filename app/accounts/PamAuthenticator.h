#pragma once
// Password verification through PAM: authentication and then the account checks
// (locked or expired accounts are refused). The password is handed to PAM's
// conversation from the caller's buffer and not copied anywhere else. PAM's delay
// after a failure is left to the caller (the prompt has its own attempt count).

#include <string>

#include "app/accounts/Authenticator.h"

class CPamAuthenticator : public IAuthenticator {
public:
    // service: the PAM service whose rules apply ("/etc/pam.d/<service>"; a missing
    // service gets the system's "other" rules).
    explicit CPamAuthenticator(std::string service = "vestra");

    EAuthResult Verify(const char* user, const char* password) override;

private:
    std::string m_service;
};
