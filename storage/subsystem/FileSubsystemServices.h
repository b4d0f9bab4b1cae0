#pragma once
// What the file subsystem needs of the parts above it, installed at start-up: the
// options password of the instrument log. Without it no password is ever confirmed (the
// settings it guards stay as they are).

#include <functional>

// The options password dialog: mode 1 asks the user to confirm the stored password,
// mode 0 to set a new one. True when it was confirmed or set, false when cancelled.
inline constexpr int kConfirmOptionsPassword = 1;
inline constexpr int kSetOptionsPassword = 0;
using OptionsPasswordPrompt = std::function<bool(int mode)>;
// Upward hook: the password dialog is a window of the instrument-log side; not part of the program yet.
void SetOptionsPasswordPrompt(OptionsPasswordPrompt prompt);
bool PromptOptionsPassword(int mode);
