#pragma once
// What the file subsystem asks of the parts above it: the options password, whose
// dialog belongs to the instrument-log side (logs/gui). Until it is installed the
// password is never confirmed, so the settings it guards stay as they are.

#include <functional>

// The options password dialog: mode 1 asks the user to confirm the stored password,
// mode 0 to set a new one. True when it was confirmed or set, false when cancelled.
inline constexpr int kConfirmOptionsPassword = 1;
inline constexpr int kSetOptionsPassword = 0;
using OptionsPasswordPrompt = std::function<bool(int mode)>;
struct SOptionsPasswordPromptTag;
// Upward hook: the password dialog is a window of the instrument-log side (logs/gui).
void SetOptionsPasswordPrompt(OptionsPasswordPrompt prompt);
bool PromptOptionsPassword(int mode);
