#pragma once
// What the file subsystem needs of the parts above it, installed at start-up: the
// options password of the instrument log, and the shell-library service. Without them
// no password is ever confirmed (the settings it guards stay as they are) and no
// category uses a library.

#include <cstdint>
#include <functional>

class CFileSelectorInfo;

// The options password dialog: mode 1 asks the user to confirm the stored password,
// mode 0 to set a new one. True when it was confirmed or set, false when cancelled.
inline constexpr int kConfirmOptionsPassword = 1;
inline constexpr int kSetOptionsPassword = 0;
using OptionsPasswordPrompt = std::function<bool(int mode)>;
// Upward hook: the password dialog is a window of the instrument-log side; not part of the program yet.
void SetOptionsPasswordPrompt(OptionsPasswordPrompt prompt);
bool PromptOptionsPassword(int mode);

// The shell-library service: whether a library category (0 to 8) has its library, and
// that library's directory record.
struct SLibraryServices {
    std::function<bool(std::int32_t category)> isLibraryCategory;
    std::function<CFileSelectorInfo&(std::int32_t category)> getLibrarySelectorInfo;
};
// Same-library link to storage/selection (Libraries.h), kept as a seam for the file
// subsystem's tests; the program installs the shell-library service at start-up.
void SetLibraryServices(SLibraryServices services);
bool IsLibraryServicesInstalled();
bool IsLibraryCategory(std::int32_t category);
// Only after IsLibraryCategory holds for the category.
CFileSelectorInfo& GetLibrarySelectorInfo(std::int32_t category);
