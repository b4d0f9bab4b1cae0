#pragma once
// Connects the account check to the rest of the program: the role answers that the
// file layer asks for (account type 0, the restricted data root), the user's description
// and the save rule of audited documents, and the account file's key setting. The entry
// point calls InstallAccountHooks once at start-up, with the program's other hooks, before
// the file subsystem is made; with accounts not in force the answers are those of a user
// without a role (not type 0, no data root), which change nothing.

#include <string>

class CAccountInfo;

inline constexpr const char* kAccountFileKeySetting = "AccountFileKey";  // section "private"

void InstallAccountHooks(CAccountInfo& info);

// The account file's key text from the program's settings file; empty when unset.
std::string ReadAccountFileKeySetting();
