#pragma once
// What the directory records and the selection kinds need of the application shell,
// which installs its answers at start-up. Without them no user has account type 0
// and the restricted data root is empty.

#include <functional>

class CStr;

// Whether the logged-in user's account type is 0 (type 1 is the unrestricted user).
using AccountTypeZeroTest = std::function<bool()>;
// Upward hook: the accounts belong to the application shell (app/accounts).
void SetAccountTypeZeroTest(AccountTypeZeroTest test);
bool IsAccountTypeZeroTestInstalled();
bool IsAccountTypeZero();

// The root folder of the data area that users may reach while restricted accounts
// (option flag 8) are on.
using RestrictedDataRootSource = std::function<CStr()>;
struct SRestrictedDataRootSourceTag;
// Upward hook: the accounts belong to the application shell (app/accounts).
void SetRestrictedDataRootSource(RestrictedDataRootSource source);
bool IsRestrictedDataRootSourceInstalled();
CStr GetRestrictedDataRoot();
