#pragma once
// The process environment variables from which the account services take the
// logged-in user, the application user, the confirmation groups and a custom
// repository folder, by key.

#include <cstdint>
#include <map>

#include "core/text/Str.h"

enum EAccountEnvironmentKey : std::int32_t {
    kLoggedInUserVariable = 0,
    kLoggedInUserDomainVariable = 1,
    kApplicationUserVariable = 2,
    kApplicationUserDomainVariable = 3,
    kConfirmAnalystGroupVariable = 4,
    kConfirmDeveloperGroupVariable = 5,
    kCustomRepositoryDirVariable = 6,
};

// Keys 0 to 6 with "ORX_LOGGEDIN_USER" ... "ORX_CUSTOM_REPO_DIR"; made on first use.
const std::map<std::int32_t, CStr>& GetAccountEnvironmentNames();

// The variable's name; empty for a key outside the table.
CStr GetAccountEnvironmentName(std::int32_t key);
