#pragma once
// The environment handed to the copy of the program that runs under the application
// account: the seven account variables in front of the account's own variables, then
// packed into one block of "name=value" texts each ending in a zero, with a final zero.

#include <string>
#include <vector>

class CStr;

enum class EEnvironmentStatus { Ok, VariableTooLong, BlockTooLong };

inline constexpr std::size_t kMaxVariableLength = 2048;  // one "name=value" text
inline constexpr std::size_t kMaxBlockLength = 5120;     // the whole block
inline constexpr std::size_t kMaxAccountEnvironmentCopy = 5000;  // of the account's own block

// Puts the account variables in front of the account's own list: each is inserted at
// the front in variable order 0, 1, 2, 3, 5, 4, 6, so the list begins with variables
// 6, 4, 5, 3, 2, 1, 0. texts holds the seven account texts by text index.
std::vector<std::string> PrependAccountVariables(const CStr (&texts)[7], std::vector<std::string> accountList);

// Packs the list; a text over 2,048 characters or a block over 5,120 (its zeros
// included) is refused, leaving block empty.
EEnvironmentStatus PackEnvironment(const std::vector<std::string>& list, std::string& block);

// Whether a password that expires the given number of seconds from now (negative:
// already expired) is due for a new one: when it expires less than 172,801 seconds ahead.
bool IsPasswordDueForChange(long long secondsUntilExpiry);
