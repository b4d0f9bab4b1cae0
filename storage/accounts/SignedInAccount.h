#pragma once
// The account signed in to the program while a model keeps user accounts in force: its
// role, its user name and the root of the data area its users may reach. The sign-in
// (app/accounts) sets it once; the file selection and the document windows read it.
// Until a sign-in it is a user without a role and without a data root, which changes
// nothing.

#include <cstdint>

#include "core/text/Str.h"

// User types (roles).
inline constexpr int kAnalystUser = 0;    // account type 0: a restricted user
inline constexpr int kDeveloperUser = 1;  // an unrestricted user
inline constexpr int kNoRoleUser = 2;

struct SSignedInAccount {
    std::int32_t userType = kNoRoleUser;
    CStr user;
    // The root folder of the data area that users may reach while restricted accounts
    // (option flag 8) are on.
    CStr dataRoot;
};

void SetSignedInAccount(SSignedInAccount account);
const SSignedInAccount& GetSignedInAccount();

// Whether the signed-in account's type is 0 (an analyst).
bool IsAccountTypeZero();
CStr GetRestrictedDataRoot();
// Names the signed-in user in audit texts.
CStr GetUserDescription();
// The signed-in user may save a document of the block id under the audit rule.
bool IsAuditedSaveAllowed(std::uint16_t blockId);

// The rules behind the two answers above, for any user: developers save every document
// type, everybody else only samples (type 300); "<user> (developer)", "<user>
// (analyst)", the user's name, or "Unknown user" without one.
bool MayUserTypeSave(std::int32_t userType, std::int32_t documentType);
CStr DescribeUser(std::int32_t userType, const CStr& user);
