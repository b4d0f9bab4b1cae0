#pragma once
// The string ids of the account check's messages (resources/app_accounts.rc).

inline constexpr unsigned int kMsgPasswordChanged = 3670;        // account name
inline constexpr unsigned int kMsgCredentialPrompt = 3671;
inline constexpr unsigned int kMsgDeveloperSignedIn = 3672;      // domain, user
inline constexpr unsigned int kMsgAnalystSignedIn = 3673;        // domain, user
inline constexpr unsigned int kMsgNoRole = 3693;                 // user
inline constexpr unsigned int kMsgAccountLocked = 3694;          // user
inline constexpr unsigned int kMsgPasswordChangeRefused = 3695;  // account name
inline constexpr unsigned int kMsgEnvironmentTooLong = 3700;
inline constexpr unsigned int kMsgVariableTooLong = 3701;
inline constexpr unsigned int kMsgNoAccountEnvironment = 3702;
inline constexpr unsigned int kMsgNamesMissing = 3706;
inline constexpr unsigned int kMsgVerificationFailed = 3707;     // user
// Ids 3696 to 3698 are taken by the main menu's texts, so these have ids of their own.
inline constexpr unsigned int kMsgAccountFileMissing = 3712;     // account name
inline constexpr unsigned int kMsgLogonRefused = 3713;           // domain, account name
inline constexpr unsigned int kMsgCopyNotStarted = 3714;
inline constexpr unsigned int kMsgNoAccountSwitch = 3715;        // account name
inline constexpr unsigned int kMsgAccountFileUnreadable = 3716;  // file
inline constexpr unsigned int kMsgTooManyAttempts = 3717;
inline constexpr unsigned int kMsgWrongPassword = 3719;
inline constexpr unsigned int kMsgAccountLockedShort = 3720;
inline constexpr unsigned int kCredentialDialog = 3718;
