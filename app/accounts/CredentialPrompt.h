#pragma once
// The credential dialog as the account check sees it: the program's dialog
// (CCredentialDialog) in the program, a scripted fake in tests.

#include "app/accounts/AccountLimits.h"
#include "app/accounts/SecretBuffer.h"

class CStr;

// Why the previous attempt failed, shown by the dialog (0 on the first attempt).
inline constexpr int kPromptNoError = 0;
inline constexpr int kPromptWrongPassword = 1;
inline constexpr int kPromptAccountLocked = 2;

using CAccountNameBuffer = CSecretBuffer<kDomainSize + kUserNameSize>;  // "domain\user"

class ICredentialPrompt {
public:
    virtual ~ICredentialPrompt() = default;
    // Shows the dialog with the caption and message; the name field shows shownName and
    // cannot be changed. Fills name and password; false when the user cancelled.
    virtual bool Ask(const CStr& caption, const CStr& message, const CStr& shownName, int previousError,
                     CAccountNameBuffer& name, CSecretBuffer<kPasswordSize>& password) = 0;
};
