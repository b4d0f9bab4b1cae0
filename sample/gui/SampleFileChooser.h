#pragma once
// The file selector over existing sample files ("*.SMP") of one directory category, one
// file at a time, with the caller's title and accept button.

#include <cstdint>

class CFileSpec;

// False when the user cancels or chooses nothing.
bool ChooseExistingSampleFile(std::int32_t directoryCategory, unsigned int titleId, unsigned int buttonId,
                              CFileSpec& chosen);
