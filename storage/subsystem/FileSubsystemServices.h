#pragma once
// What the file subsystem would ask of the parts above it: the options password, whose
// dialog belongs to the instrument-log side and is not part of the program yet. It is
// never confirmed, so the settings it guards stay as they are.

// The options password dialog: mode 1 asks the user to confirm the stored password,
// mode 0 to set a new one. True when it was confirmed or set, false when cancelled.
inline constexpr int kConfirmOptionsPassword = 1;
inline constexpr int kSetOptionsPassword = 0;
bool PromptOptionsPassword(int mode);
