/*
 * Holds two replaceable callbacks, one for the account type and one for the restricted data root,
 * in slots told apart by tag types. The getters ask the installed callback at each call, so a
 * changed answer shows at once.
 */
#include "storage/selection/SelectionServices.h"

#include <utility>

#include "core/hooks/HookSlot.h"
#include "core/text/Str.h"

namespace {

// Its own tag: another slot of the same function type (the PDF check) must never
// answer for it.
struct SAccountTypeZeroTestTag;

}  // namespace

void SetAccountTypeZeroTest(AccountTypeZeroTest test)
{
    HookSlot<AccountTypeZeroTest, SAccountTypeZeroTestTag>() = std::move(test);
}

bool IsAccountTypeZeroTestInstalled()
{
    return static_cast<bool>(HookSlot<AccountTypeZeroTest, SAccountTypeZeroTestTag>());
}

bool IsAccountTypeZero()
{
    const AccountTypeZeroTest& test = HookSlot<AccountTypeZeroTest, SAccountTypeZeroTestTag>();
    // The test comes first because calling an empty std::function throws; without a callback the
    // answer is false.
    return test && test();
}

void SetRestrictedDataRootSource(RestrictedDataRootSource source)
{
    HookSlot<RestrictedDataRootSource, SRestrictedDataRootSourceTag>() = std::move(source);
}

bool IsRestrictedDataRootSourceInstalled()
{
    return static_cast<bool>(HookSlot<RestrictedDataRootSource, SRestrictedDataRootSourceTag>());
}

CStr GetRestrictedDataRoot()
{
    const RestrictedDataRootSource& source = HookSlot<RestrictedDataRootSource, SRestrictedDataRootSourceTag>();
    // The same guard as in IsAccountTypeZero, with an empty text as the answer.
    return source ? source() : CStr();
}
