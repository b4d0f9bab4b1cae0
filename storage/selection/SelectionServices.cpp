#include "storage/selection/SelectionServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"

void SetAccountTypeZeroTest(AccountTypeZeroTest test)
{
    HookSlot<AccountTypeZeroTest>() = std::move(test);
}

bool IsAccountTypeZeroTestInstalled()
{
    return static_cast<bool>(HookSlot<AccountTypeZeroTest>());
}

bool IsAccountTypeZero()
{
    const AccountTypeZeroTest& test = HookSlot<AccountTypeZeroTest>();
    return test && test();
}

void SetRestrictedDataRootSource(RestrictedDataRootSource source)
{
    HookSlot<RestrictedDataRootSource>() = std::move(source);
}

bool IsRestrictedDataRootSourceInstalled()
{
    return static_cast<bool>(HookSlot<RestrictedDataRootSource>());
}

CStr GetRestrictedDataRoot()
{
    const RestrictedDataRootSource& source = HookSlot<RestrictedDataRootSource>();
    return source ? source() : CStr();
}
