/*
 * Maps the account keys to environment variable names through one constant map, built on the first
 * call and shared by every later one. Only names are handled here; no variable is read from the
 * environment.
 */
#include "storage/accounts/AccountEnvironmentNames.h"

const std::map<std::int32_t, CStr>& GetAccountEnvironmentNames()
{
    static const std::map<std::int32_t, CStr> names = {
        {kLoggedInUserVariable, CStr(u"ORX_LOGGEDIN_USER")},
        {kLoggedInUserDomainVariable, CStr(u"ORX_LOGGEDIN_USERDOMAIN")},
        {kApplicationUserVariable, CStr(u"ORX_APPLICATION_USER")},
        {kApplicationUserDomainVariable, CStr(u"ORX_APPLICATION_USERDOMAIN")},
        {kConfirmAnalystGroupVariable, CStr(u"ORX_CONFIRM_ANALYST_GROUP")},
        {kConfirmDeveloperGroupVariable, CStr(u"ORX_CONFIRM_DEVELOPER_GROUP")},
        {kCustomRepositoryDirVariable, CStr(u"ORX_CUSTOM_REPO_DIR")},
    };
    return names;
}

CStr GetAccountEnvironmentName(std::int32_t key)
{
    const auto& names = GetAccountEnvironmentNames();
    // An unknown key is an ordinary case: 4 gives ORX_CONFIRM_ANALYST_GROUP, 7 an empty text.
    const auto found = names.find(key);
    return found != names.end() ? found->second : CStr();
}
