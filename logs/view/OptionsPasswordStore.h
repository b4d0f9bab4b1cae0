#pragma once
// The option-presentation password as the settings file keeps it: "OptionPresentationPassword"
// in section "private", as a salted hash (Argon2id), never the password itself. A stored
// value that is not such a hash (an older version, a hand edit) is compared exactly
// once and, when it matches, replaced by its hash.

#include "platform/PasswordHash.h"

class CIniFile;
class CStr;

namespace NOptionsPassword {

// Stores the hash of the password; false (nothing stored) when it cannot be made.
bool Store(CIniFile& settings, const CStr& password, const platform::SPasswordHashLimits& limits);
// Whether the entry is the stored password; nothing stored counts as the empty one.
bool Check(CIniFile& settings, const CStr& entry, const platform::SPasswordHashLimits& limits);

}  // namespace NOptionsPassword
