/*
 * Reads the account's shadow entry and turns its day counts into seconds from now.
 */
#include "app/accounts/PasswordExpiry.h"

#include <shadow.h>

#include <cerrno>
#include <ctime>
#include <vector>

std::optional<long long> SecondsUntilPasswordExpiry(const std::string& account)
{
    if (account.empty())
        return std::nullopt;
    std::vector<char> scratch(1024);
    spwd entry{};
    spwd* found = nullptr;
    while (getspnam_r(account.c_str(), &entry, scratch.data(), scratch.size(), &found) == ERANGE &&
           scratch.size() < (1u << 20))
        scratch.resize(scratch.size() * 2);
    // A negative sp_max means that no maximum age is set.
    if (!found || found->sp_lstchg <= 0 || found->sp_max < 0)
        return std::nullopt;
    constexpr long long kDay = 86400;
    // Both fields count days: a change on day 20,000 with a maximum of 90 gives day 20,090, or
    // 1,735,776,000 seconds since the epoch.
    const long long expiry = (static_cast<long long>(found->sp_lstchg) + found->sp_max) * kDay;
    return expiry - static_cast<long long>(std::time(nullptr));
}
