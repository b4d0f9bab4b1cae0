/*
 * Builds the environment block for the copy under the application account: PrependAccountVariables
 * makes the list and PackEnvironment joins it, while a separate test decides whether a password is
 * due for change.
 */
#include "app/accounts/RelaunchEnvironment.h"

#include "app/accounts/AccountLimits.h"
#include "core/text/Str.h"

std::vector<std::string> PrependAccountVariables(const CStr (&texts)[7], std::vector<std::string> accountList)
{
    static constexpr int kInsertOrder[kAccountTextCount] = {0, 1, 2, 3, 5, 4, 6};
    for (int variable : kInsertOrder) {
        std::string entry = std::string(kAccountVariables[variable]) + '=' + texts[kVariableText[variable]].ToUtf8();
        // An entry of the same name already in the list is not removed; it stays behind the new
        // one.
        accountList.insert(accountList.begin(), std::move(entry));
    }
    return accountList;
}

EEnvironmentStatus PackEnvironment(const std::vector<std::string>& list, std::string& block)
{
    block.clear();
    for (const std::string& entry : list) {
        if (entry.size() > kMaxVariableLength)
            return block.clear(), EEnvironmentStatus::VariableTooLong;
        block += entry;
        block += '\0';
        // The extra 1 reserves the final zero: 5,119 characters pass and end as 5,120.
        if (block.size() + 1 > kMaxBlockLength)
            return block.clear(), EEnvironmentStatus::BlockTooLong;
    }
    block += '\0';
    return EEnvironmentStatus::Ok;
}

bool IsPasswordDueForChange(long long secondsUntilExpiry)
{
    // Two days are 172,800 seconds, so a password expiring in exactly two days is still due.
    return secondsUntilExpiry < 172801;
}
