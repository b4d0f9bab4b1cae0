#pragma once
// What the file subsystem needs of the parts above it, installed at start-up: the
// shell-library service; without it no category uses a library. The options password,
// whose dialog belongs to the instrument-log side, is never confirmed yet: the settings it
// guards stay as they are.

#include <cstdint>
#include <functional>

class CFileSelectorInfo;

// The options password dialog: mode 1 asks the user to confirm the stored password,
// mode 0 to set a new one. True when it was confirmed or set, false when cancelled.
inline constexpr int kConfirmOptionsPassword = 1;
inline constexpr int kSetOptionsPassword = 0;
bool PromptOptionsPassword(int mode);

// The shell-library service: whether a library category (0 to 8) has its library, and
// that library's directory record.
struct SLibraryServices {
    std::function<bool(std::int32_t category)> isLibraryCategory;
    std::function<CFileSelectorInfo&(std::int32_t category)> getLibrarySelectorInfo;
};
struct SLibraryServicesTag;
// Same-library link to storage/selection (Libraries.h), kept as a seam for the file
// subsystem's tests; the program installs the shell-library service at start-up.
void SetLibraryServices(SLibraryServices services);
bool IsLibraryServicesInstalled();
bool IsLibraryCategory(std::int32_t category);
// Only after IsLibraryCategory holds for the category.
CFileSelectorInfo& GetLibrarySelectorInfo(std::int32_t category);
