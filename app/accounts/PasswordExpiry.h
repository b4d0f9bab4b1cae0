#pragma once
// When an account's password expires, from the system's shadow entry: the seconds from
// now (negative when past), or nothing when the password never expires or the entry
// cannot be read (reading it needs the shadow group).

#include <optional>
#include <string>

std::optional<long long> SecondsUntilPasswordExpiry(const std::string& account);
