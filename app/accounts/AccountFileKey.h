#pragma once
// The account file's key setting of the program's settings file.

#include <string>

inline constexpr const char* kAccountFileKeySetting = "AccountFileKey";  // section "private"

// The account file's key text from the program's settings file; empty when unset.
std::string ReadAccountFileKeySetting();
