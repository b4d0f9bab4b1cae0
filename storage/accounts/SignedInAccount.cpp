/*
 * Keeps one account for the whole process and answers questions about it. The questions about
 * saving and describing pass its fields to rules that take them as arguments, so those rules also
 * work for any other user.
 */
#include "storage/accounts/SignedInAccount.h"

#include <string>
#include <utility>

#include "core/text/Format.h"

namespace {

constexpr std::int32_t kSampleDocumentType = 300;
constexpr unsigned int kDeveloperDescription = 3708;  // user
constexpr unsigned int kAnalystDescription = 3709;    // user
constexpr unsigned int kUnnamedDescription = 3710;    // (takes the empty user name)

SSignedInAccount& Account()
{
    // Made on first use, so a call made during static initialisation also finds a complete account
    // with the default role.
    static SSignedInAccount account;
    return account;
}

}  // namespace

void SetSignedInAccount(SSignedInAccount account)
{
    Account() = std::move(account);
}

const SSignedInAccount& GetSignedInAccount()
{
    return Account();
}

bool IsAccountTypeZero()
{
    return Account().userType == kAnalystUser;
}

CStr GetRestrictedDataRoot()
{
    return Account().dataRoot;
}

CStr GetUserDescription()
{
    return DescribeUser(Account().userType, Account().user);
}

bool IsAuditedSaveAllowed(std::uint16_t blockId)
{
    return MayUserTypeSave(Account().userType, blockId);
}

bool MayUserTypeSave(std::int32_t userType, std::int32_t documentType)
{
    // An analyst or a user without a role may save type 300 but not 575; a developer may save
    // both.
    return userType == kDeveloperUser || documentType == kSampleDocumentType;
}

CStr DescribeUser(std::int32_t userType, const CStr& user)
{
    const std::wstring name = user.ToWide();
    if (userType == kDeveloperUser)
        return LoadFormat(kDeveloperDescription) % name;
    if (userType == kAnalystUser)
        return LoadFormat(kAnalystDescription) % name;
    // Reached only without a developer or analyst role, as those keep their role text even when
    // the name is empty.
    if (!user.IsEmpty())
        return user;
    return LoadFormat(kUnnamedDescription) % name;
}
