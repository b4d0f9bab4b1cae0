#pragma once
// The one program-wide login to the web service. The password is kept for the process
// only and never logged or shown.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/text/Str.h"

class CSampleBase;

namespace instrument::web {
// The base address of the service: the "QuenloURL" setting, trimmed; blank gives the
// default endpoint.
std::string ConfiguredServiceAddress();

// The user authentication against the service at base; the user id or -1. Waits for
// curl no longer than limitMs (then curl is stopped and the user is not authenticated).
std::int32_t AuthenticateUser(std::string_view base, const CStr& userName, const CStr& password,
                              const CStr& serial, const CStr& token, int limitMs);
}  // namespace instrument::web

class CWebLogin {
public:
    static CWebLogin& Get();

    // The user id of the stored user name and password, or -1.
    std::int32_t Authenticate(const CStr& serial, const CStr& token) const;
    // Whether the stored login is still accepted; the user id is not changed.
    bool CheckLogin(const CStr& serial, const CStr& token) const;
    // Stores the login and authenticates it.
    bool Login(const CStr& userName, const CStr& password, const CStr& serial, const CStr& token);

    // Uploads the sample as the current user (-1: nobody logged in) with the unit's API
    // token: the job runs by itself on the instrument timers. False without a sample, or
    // when its XML export cannot be written (the reason is shown).
    bool UploadSample(std::shared_ptr<CSampleBase> sample, const CStr& token) const;

    std::int32_t GetUserId() const { return m_userId; }

private:
    CStr m_userName;
    CStr m_password;
    std::int32_t m_userId = -1;
};
