#pragma once
// The sizes of the account texts (characters including the terminator) and the
// environment variables that hand the identities to the copy running under the
// application account, by the index of the account texts.

#include <cstddef>

inline constexpr std::size_t kUserNameSize = 513;
inline constexpr std::size_t kDomainSize = 31;
inline constexpr std::size_t kPasswordSize = 256;
inline constexpr std::size_t kGroupNameSize = 100;
inline constexpr std::size_t kRepositoryDirSize = 260;

// The account texts, by index.
enum EAccountText {
    kSignedInUser = 0,
    kSignedInDomain = 1,
    kApplicationUser = 2,
    kApplicationDomain = 3,
    kDeveloperGroup = 4,
    kAnalystGroup = 5,
    kRepositoryDir = 6,
    kAccountTextCount = 7
};

// The variables, by variable index. Variable 4 carries the analyst group (text 5) and
// variable 5 the developer group (text 4); every other variable carries the text of its
// own index.
inline constexpr const char* kAccountVariables[kAccountTextCount] = {
    "ORX_LOGGEDIN_USER",          "ORX_LOGGEDIN_USERDOMAIN",     "ORX_APPLICATION_USER",
    "ORX_APPLICATION_USERDOMAIN", "ORX_CONFIRM_ANALYST_GROUP",   "ORX_CONFIRM_DEVELOPER_GROUP",
    "ORX_CUSTOM_REPO_DIR"};

// The text that a variable carries, by variable index.
inline constexpr int kVariableText[kAccountTextCount] = {0, 1, 2, 3, kAnalystGroup, kDeveloperGroup, 6};

// The buffer size of each text.
inline constexpr std::size_t kAccountTextSizes[kAccountTextCount] = {
    kUserNameSize, kDomainSize, kUserNameSize, kDomainSize, kGroupNameSize, kGroupNameSize, kRepositoryDirSize};
